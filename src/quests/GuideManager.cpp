/*
 * Runs the guide's dialogue, one page at a time, with the game paused behind it. The static calls
 * forward to the current instance and do nothing without one. DoShow puts up a page and schedules
 * its typing effect; when the text is complete the hand appears, and a touch leads to the next
 * page or, after a last page, back to the game. The flags readyToEffect and finishedTypEffect
 * decide what a touch or an end signal means at each moment.
 */
#include "quests/GuideManager.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/Time.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/ShownEventMask.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/TypewriterEffect.h"

namespace {
// A reference that is not set counts as inactive, and SetActive below skips it, so the dialogue
// works with parts missing.
bool IsActive(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

// The Korean text is itself the key handed to Locale::Text, so editing a sentence here also
// changes the key it is looked up by. Steps without a page give an empty text.
std::string GuideManager::GetText(eGuideStep step) {
    using S = eGuideStep;
    // The keys carry the toolkit's colour marks; the two pages without a closing mark are so in the table.
    switch (step) {
        case S::Welcome1: return Locale::Text("[5D3429FF]안녕~ 게임에 접속한걸 환영해. 이제부터 게임을 쉽게 진행할 수 있도록 알려줄께.[-]");
        case S::Welcome2: return Locale::Text("[5D3429FF]처음 시작하는 초보자라면 [E17643FF]초보자 미션[-]을 단계별로 완료하는게 좋아.[-]");
        case S::Welcome3: return Locale::Text("[5D3429FF][E17643FF]초보자 미션[-]중 [E17643FF]느낌표[-]는 미션을 진행중인 상태, [E17643FF]물음표[-]는 미션을 완료한 상태를 나타내.[-]");
        case S::Welcome4: return Locale::Text("[5D3429FF][E17643FF]초보자 미션[-]을 완료하면 [E17643FF]물음표[-]를 터치해서 보상을 받고 다음 미션을 수행할 수 있어.[-]");
        case S::Welcome5: return Locale::Text("[5D3429FF][E17643FF]초보자 미션[-]은 게임 화면에서 [E17643FF]화살표[-]만 잘보고 진행하면 편하게 완료할 수 있을거야.[-]");
        case S::Welcome6: return Locale::Text("[5D3429FF]자 그럼 첫 [E17643FF]초보자 미션[-]을 진행해 볼까?[-]");
        case S::QuestOpen1: return Locale::Text("[5D3429FF]먼저 영웅 레벨업에 사용하는 [E17643FF]실버[-]는 퀘스트를 통해 얻을 수 있어. 우선 퀘스트 오픈을 해볼까?");
        case S::QuestOpen2: return Locale::Text("[5D3429FF]게임 화면 하단의 [E17643FF]화살표[-]를 따라 퀘스트 메뉴를 선택하고 퀘스트를 오픈해볼래.[-]");
        case S::QuestOpenComplete1: return Locale::Text("[5D3429FF]좋았어~! 첫 [E17643FF]초보자 미션[-]을 완료했네. 축하해~[-]");
        case S::QuestOpenComplete2: return Locale::Text("[5D3429FF]보상은 게임 화면 우측 상단의 [E17643FF]초보자 미션[-] 항목 중 [E17643FF]물음표[-]를 선택하면 받을 수 있어.[-]");
        case S::QuestOpenComplete3: return Locale::Text("[5D3429FF]그럼 보상을 받고 다음 [E17643FF]초보자 미션[-]을 진행해 볼까?[-]");
        case S::AutoQuest1: return Locale::Text("[5D3429FF]이번 [E17643FF]초보자 미션[-]은 퀘스트 완료를 자동화하는거야. 자동화하면 퀘스트가 완료될때마다 [E17643FF]실버[-]를 자동으로 받을 수 있어.");
        case S::AutoQuest2: return Locale::Text("[5D3429FF]이번에도 화살표를 따라서 미션을 완료해 볼래?[-]");
        case S::AutoQuestComplete1: return Locale::Text("[5D3429FF]좋아~ 어때? 어렵지 않지? 그럼 보상을 받고 다음 [E17643FF]초보자 미션[-]도 마져해볼까?[-]");
        case S::HeroLevelUp1: return Locale::Text("[5D3429FF]이번 미션은 [E17643FF]영웅 레벨업[-]이야. 자동 퀘스트를 해놓고 획득하는 [E17643FF]실버[-]로 영웅들을 레벨업 시키는거야.[-]");
        case S::HeroLevelUp2: return Locale::Text("[5D3429FF]숙련자가 되기까지는 [E17643FF]퀘스트 레벨업[-]과 [E17643FF]영웅들 레벨업[-]만 잘해도 빨리 성장할 수 있어.[-]");
        case S::HeroLevelUp3: return Locale::Text("[5D3429FF]이번에도 화살표를 잘보고 이번 미션을 완료해 볼래?[-]");
        case S::HeroLevelUpComplete1: return Locale::Text("[5D3429FF]잘했어~ 이번에도 깔끔하게 미션을 완료했네. 이제 조금은 적응 할 수 있겠지?[-]");
        case S::HeroLevelUpComplete2: return Locale::Text("[5D3429FF]혹시라도 설명이 더 필요하면 언제든지 [E17643FF]초보자 미션[-]의 [E17643FF]느낌표[-] 아이콘을 눌러봐. 그럼 내가 자세히 설명해줄께.[-]");
        case S::HeroLevelUpComplete3: return Locale::Text("[5D3429FF]그럼 즐거운 시간 되길 바래~ 화이팅![-]");
        case S::StageClear1: return Locale::Text("[5D3429FF]20스테이지까지 클리어해야돼. [E17643FF]퀘스트 레벨[-]을 올려서 [E17643FF]실버[-] 획득량을 올리고 획득한 [E17643FF]실버[-]로 [E17643FF]영웅 레벨[-]도 올리는게 좋을거야.[-]");
        case S::StageClear2: return Locale::Text("[5D3429FF]그리고 새로운 장비를 획득하면 [E17643FF]인벤토리 메뉴[-]를 통해서 영웅들에게 새 장비를 장착해주는것도 중요해.[-]");
        default: return "";
    }
}

// OnClick_Guide reaches the next page by adding one to the step, so a talk is a run of
// neighbouring values that ends at a step listed here. StageClear1 leads to StageClear2, which
// closes the dialogue. A new closing page has to be added, or the touch would run on into the next
// talk. No Welcome page is listed, so Welcome6 continues with the value after it.
bool GuideManager::IsLastPage(eGuideStep step) {
    using S = eGuideStep;
    switch (step) {
        case S::QuestOpen2:
        case S::QuestOpenComplete3:
        case S::AutoQuest2:
        case S::AutoQuestComplete1:
        case S::HeroLevelUp3:
        case S::HeroLevelUpComplete3:
        case S::StageClear2: return true;
        default: return false;
    }
}

void GuideManager::Awake() {
    live_ = this;
    Hook();
}

// Called from Awake and again from each DoShow, so an effect that is set late is still picked up.
// hooked_ is set once an effect is found and keeps the callback from being added twice.
void GuideManager::Hook() {
    widgets::TypewriterEffect* effect = typeEffect.get();
    if (hooked_ || !effect) return;
    hooked_ = true;
    engine::Ref<GuideManager> self(this);
    effect->onFinished.push_back([self] {
        if (GuideManager* g = self.get()) g->OnFinishTypeEffect();
    });
}

// ---- statics

void GuideManager::Show(eGuideStep step) {
    if (GuideManager* g = Current()) g->DoShow(step);
}

bool GuideManager::IsShow() {
    const GuideManager* g = Current();
    return g && IsActive(g->main);
}

void GuideManager::SetFocus() {
    if (GuideManager* g = Current()) g->DoSetFocus();
}

void GuideManager::SetHide() {
    if (GuideManager* g = Current()) g->DoHide();
}

// ---- the dialogue

void GuideManager::DoShow(eGuideStep step) {
    // Max is no page, and before the game is initialised there is no game to pause, so both
    // requests are dropped.
    if (!GameManager::inited || step == eGuideStep::Max) return;
    Hook();
    // Both flags are cleared before the new text is set. An end signal that arrives while
    // readyToEffect is false is ignored by OnFinishTypeEffect, so it cannot bring up the hand
    // early.
    readyToEffect = false;
    finishedTypEffect = false;
    SetActive(main, true);
    SetActive(hand, false);
    DoSetFocus();
    GameManager::Instance()->pause = true;
    SetActive(shadow, true);
    currentStep = step;
    sumTime = 0;
    inverseEffect = false;
    // The pulse may have stopped at any size on the previous page, so the hand starts again at its
    // normal scale.
    if (engine::GameObject* h = hand.get()) h->transform().SetLocalScale({1, 1, 1});
    if (widgets::Label* label = text.get()) label->SetText(GetText(step));
    // A start still waiting from the previous page is dropped; otherwise quick touches could begin
    // this page's effect before its own delay is over.
    CancelInvoke("SetBeginTypeEffect");
    engine::Ref<GuideManager> self(this);
    Invoke("SetBeginTypeEffect", BEGIN_EFFECT_DELAY, [self] {
        if (GuideManager* g = self.get()) g->SetBeginTypeEffect();
    });
    if (widgets::TypewriterEffect* effect = typeEffect.get()) effect->ResetToBeginning();
}

void GuideManager::OnFinishTypeEffect() {
    if (!readyToEffect) return;
    SetActive(hand, true);
    finishedTypEffect = true;
}

// The first touch during typing completes the text and the next one leaves the page, so a player
// in a hurry needs two touches for each page.
void GuideManager::OnClick_Guide() {
    SoundManager::PlayButtonClick();
    if (!finishedTypEffect) {
        if (widgets::TypewriterEffect* effect = typeEffect.get()) effect->Finish();
        // Set here as well as in OnFinishTypeEffect, because that handler ignores the signal while
        // readyToEffect is false. The next touch then moves on in either case.
        finishedTypEffect = true;
        return;
    }
    SetActive(main, false);
    readyToEffect = false;
    // The pause is lifted for every page that closes; if another page follows, DoShow sets it
    // again within the same call.
    GameManager::Instance()->pause = false;
    if (IsLastPage(currentStep)) {
        // A window the dialogue came up over keeps its touches; the main screen takes them only when none is open.
        const bool window = MessageBoxManager::Instance()->IsActiveMessageBox();
        UIManager::Instance()->SetUICameraEventMask(window ? eLayerType::MessageBox : ScreenLayer());
        return;
    }
    DoShow(static_cast<eGuideStep>(static_cast<int>(currentStep) + 1));
}

// The two settings belong together: the dialogue is moved to the message box layer, and the camera
// then passes touches to that layer alone. Changing one without the other would leave the dialogue
// untouchable.
void GuideManager::DoSetFocus() {
    if (engine::GameObject* m = main.get()) Util::SetLayer(&m->transform(), eLayerType::MessageBox, true);
    UIManager::Instance()->SetUICameraEventMask(eLayerType::MessageBox);
}

void GuideManager::DoHide() {
    SetActive(main, false);
    SetActive(hand, false);
}

// Makes the hand swell and shrink while it waits for a touch. There is no test of the pause, since
// DoShow pauses the game for as long as a page is up.
void GuideManager::FixedUpdate() {
    if (!IsActive(main) || !IsActive(hand) || !GameManager::inited || MissionManager::CompletedAllMission()) return;
    sumTime = engine::Mathf::Clamp(sumTime + engine::Time::deltaTime(), 0, ANI_TIME);
    // The way back reads the curve from its end: a quarter into the half, the forward run
    // evaluates it at 0.25 and the return at 0.75. A curve value of 1 gives a scale of 1.1.
    v = curve.Evaluate(inverseEffect ? (ANI_TIME - sumTime) / ANI_TIME : sumTime / ANI_TIME);
    const float s = 1 + 0.1f * v;
    if (engine::GameObject* h = hand.get()) h->transform().SetLocalScale({s, s, s});
    // The clamp above makes sumTime stop exactly at ANI_TIME, so the curve is read at its end
    // before the direction turns. The next half starts from that same point, and the scale does
    // not jump.
    if (sumTime >= ANI_TIME) {
        sumTime = 0;
        inverseEffect = !inverseEffect;
    }
}
