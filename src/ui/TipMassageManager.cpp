/*
 * Runs one text bar in two modes, and CanShowTip picks the mode from the player's cleared stage.
 * In tip mode ShowNext starts coShowNext, which raises, scrolls and blanks one tip and then calls
 * ShowNext again, so the chain ends by itself once the mode changes. In chat mode ShowChatMessage
 * fills the label, SetBarShow slides the bar in, and Update counts down until it slides out. Both
 * modes share the label and its touch area, and a bar y of exactly 0 means fully shown. Init fills
 * the tip lists before it starts the chain.
 */
#include "ui/TipMassageManager.h"

#include <algorithm>
#include <random>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilText.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/ChatManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/TouchBox.h"

namespace {

constexpr float MIN_START_X = -348.99f;
constexpr float MAX_START_X = 999.0f;
constexpr float RISE_TIME = 1.0f;     // seconds a new tip rises
constexpr float FIRST_WAIT = 2.0f;    // seconds a tip stands before it scrolls
constexpr float SLIDE_TIME = 1.0f;    // seconds of a bar slide

// The driver's frame time without game speed: nothing while the game is paused, never above 0.2 s.
float UnscaledGameDelta() {
    if (GameManager::Instance()->IsPause()) return 0;
    // The cap keeps one long frame from finishing the rise at once: a hitch of 3 s counts as 0.2
    // s.
    return std::clamp(engine::Time::deltaTime(), 0.0f, 0.2f);
}

// A tip index below `range`, from a stream of the ticker's own. A tip scrolls as long as its text is wide,
// which the device's language decides: draws from the game's stream at those times would move every later
// battle and drop draw, and the language would change how the game plays.
int DrawTip(int range) {
    // The seed is fixed and the stream lives as long as the program, so each run draws the same
    // sequence. A range of 0 or less returns 0 without a draw, which also avoids a division by
    // zero.
    static std::minstd_rand draws(0x7195u);
    return range > 0 ? static_cast<int>(draws() % static_cast<unsigned>(range)) : 0;
}

// Drops the last UTF-8 character of `text`.
void PopLastCharacter(std::string& text) {
    if (text.empty()) return;
    // Continuation bytes have the form 10xxxxxx, so the loop walks back to the lead byte. For a
    // text ending in the bytes ED 95 9C it passes 9C and 95, stops at ED and erases all three;
    // cutting one byte would leave a broken character.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, because an empty one matches everywhere
    // and the loop would not end.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

// ------------------------------------------------------------------------------------------- set-up

void TipMassageManager::MakeMissingParts() {
    // The order matters: the bar parts hang under main, and the text and its touch area hang under
    // the first bar part, so they move with it when SetBarY slides the bar.
    if (!main) {
        engine::GameObject* go = engine::GameObject::Create("Main", gameObject());
        main = go;
    }
    if (moveObject.empty()) {
        for (const char* name : {"Bar", "BarBack"}) moveObject.emplace_back(engine::GameObject::Create(name, main.get()));
    }
    if (!message) {
        engine::GameObject* go = engine::GameObject::Create("Message", moveObject.front().get());
        auto* label = go->AddComponent<widgets::Label>();
        // The label has to grow with its text, since coShowNext takes its start position from the
        // width and ShowChatMessage cuts by the printed size.
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        label->SetPivot(widgets::Pivot::Left);
        message = label;
    }
    if (!colliderObject) {
        // The touch area travels with the text and spans the bar's longest line.
        engine::GameObject* go = engine::GameObject::Create("Collider", moveObject.front().get());
        go->AddComponent<widgets::TouchBox>()->size = {maxTextLength, 30, 1};
        // The callback holds a reference that it tests at the click, so a button that outlives the
        // ticker does nothing.
        go->AddComponent<widgets::Button>()->onClick.push_back([self = engine::Ref<TipMassageManager>(this)] {
            if (TipMassageManager* t = self.get()) t->OnClick_Item();
        });
        colliderObject = go;
    }
    if (!arrow) {
        engine::GameObject* go = engine::GameObject::Create("Arrow", main.get());
        go->SetActive(false);
        arrow = go;
    }
}

void TipMassageManager::Init() {
    MakeMissingParts();
    // Each Init starts with the setting at 0, which hides the arrow and leaves event messages to
    // the toast's own bar.
    engine::Settings::SetInt("ShowEventMessage", 0);
    ShowArrow();

    messageList.clear();
    messageDetailList.clear();
    // Both lists must stay equal in length and order, because one index stands for a tip and its
    // detail. The detail is built first, as the move afterwards gives the tip's text away.
    const auto add = [this](std::string tip, const std::string& extra) {
        messageDetailList.push_back(extra.empty() ? tip : Format::Str("{0}\r\n{1}", tip, extra));
        messageList.push_back(std::move(tip));
    };
    add(Locale::Text("환생을 하면 영웅 레벨과 퀘스트, 그리고 보유 실버가 초기화 됩니다."),
        Locale::Text("하지만 이외의 데이터는 그대로 유지되며, 특히 환생 후 얻는 환생 포인트로 영웅을 영구적으로 강화 할 수 있습니다."));
    add(Locale::Text("축약 단위로 표시되는 값들중 a는 1,000 단위, b는 1,000,000 단위, c는 1,000,000,000 단위등으로 축약되어 표시됩니다."),
        Locale::Text("예를 들어 10.2a는 10,200, 50.0b는 50,000,000값을 축약해서 나타냅니다."));
    add(Locale::Text("퀘스트를 통해 실버를 얻고 영웅 레벨업을 시켜 보세요."), "");
    add(Format::Str(Locale::Text("환생은 {0} 스테이지 이상에서 무료로 환생 할 수 있습니다."), 20), "");
    add(Locale::Text("스테이지에서 모든 영웅이 전멸하면 이전 스테이지로 돌아가고 모든 영웅이 부활합니다."), "");
    add(Locale::Text("스테이지에서 죽은 영웅은 다음 스테이지에서 체력 10%를 회복한 상태로 부활합니다."),
        Locale::Text("부활 시 체력 회복량은 유물 아이템으로 증가시킬 수 있습니다."));
    add(Locale::Text("환생 시 클리어한 스테이지 레벨에 따라 환생 포인트를 더 많이 얻을 수 있습니다."), "");
    add(Locale::Text("아이템의 종류는 룬 아이템, 장비 아이템, 재료 아이템이 있습니다."),
        Locale::Text("룬 아이템은 룬 슬롯에 장착하면 모든 영웅에게 효과가 적용되며, 장비 아이템은 영웅별로 장착할 수 있습니다. 그리고 재료 아이템은 영웅 승급, 아이템 제작 및 업그레이드 등에 사용됩니다."));
    add(Locale::Text("아이템의 등급 순서는 [FFFFFF]C등급[-] → [00FF00]B등급[-] → [FFDB00]A등급[-] → [BD00FF]S등급[-]이 있습니다."),
        Locale::Text("아이템 등급 업그레이드는 합성 및 승급을 통해 가능합니다."));
    {
        std::string tip = Locale::Text("방어구의 종류는 천, 가죽, 사슬, 판금이 있고 머리, 가슴, 다리, 손, 발 부위별로 착용 가능합니다.");
        messageDetailList.push_back(Format::Str("{0}\r\n{1}\r\n{2}\r\n{3}\r\n{4}", tip,
                                                Locale::Text("- 마법사, 힐러: 천 계열 방어구 착용 가능"),
                                                Locale::Text("- 사냥꾼, 버퍼: 천, 가죽 계열 착용 가능"),
                                                Locale::Text("- 전사, 어쌔신: 천, 가죽, 사슬 계열 착용 가능"),
                                                Locale::Text("- 탱커, 나이트: 모든 계열 착용 가능")));
        messageList.push_back(std::move(tip));
    }
    add(Locale::Text("월드맵의 유저 목록은 24시간 이후 자동 변경되며, 최근 5분내에 접속한 20명의 유저들 목록으로 갱신됩니다."), "");
    add(Locale::Text("월드맵의 유저들이 스테이지를 클리어하면 스테이지 클리어 횟수에 비례해 골드 선물을 받을 수 있습니다."), "");
    add(Locale::Text("월드맵의 던전 진입 시 팀 구성은 나와 최고 스테이지 클리어 레벨이 비슷한 월드맵 유저로 구성됩니다."), "");
    ShowNext();
}

// ------------------------------------------------------------------------------------------- modes

bool TipMassageManager::CanShowTip() const {
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data the cleared stage counts as 1, which is tip mode.
    const int cleared = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 1;
    return cleared < TIP_STAGE;
}

void TipMassageManager::SetShow(bool show) {
    if (engine::GameObject* go = main.get()) go->SetActive(show);
}

float TipMassageManager::BarY() const {
    const engine::GameObject* go = moveObject.empty() ? nullptr : moveObject.front().get();
    return go ? go->transform().localPosition().y : 0.0f;
}

void TipMassageManager::SetBarY(float y) {
    for (const auto& ref : moveObject) {
        if (engine::GameObject* go = ref.get()) {
            engine::Vector3 p = go->transform().localPosition();
            p.y = y;
            go->transform().SetLocalPosition(p);
        }
    }
}

// The text and its touch area get the same x, so a touch lands on the text while it scrolls;
// coShowNext also reads the touch area's x to see when the scroll is over.
void TipMassageManager::SetMessageX(float x) {
    for (engine::GameObject* go : {message ? message->gameObject() : nullptr, colliderObject.get()}) {
        if (!go) continue;
        engine::Vector3 p = go->transform().localPosition();
        p.x = x;
        go->transform().SetLocalPosition(p);
    }
}

// ------------------------------------------------------------------------------------------- tips

void TipMassageManager::ShowNext() {
    // A tip still running is stopped first, otherwise two routines would move the same label.
    if (ieNext) StopCoroutine(ieNext);
    ieNext = {};
    if (!CanShowTip()) {
        SetBarShow(false, false);
        return;
    }
    // While the object is inactive the chain ends here, and the ticker stays still until ShowNext
    // is called again.
    if (messageList.size() < 2 || !gameObject()->activeInHierarchy()) return;
    ieNext = StartCoroutine(coShowNext(this));
}

engine::Routine TipMassageManager::coShowNext(TipMassageManager* self) {
    // The draw leaves the last tip out; it is reached by paging in the tip detail window.
    const int range = static_cast<int>(self->messageList.size()) - 1;
    // The 13 tips from Init give a range of 12, so the draw yields 0 to 11.
    int index = DrawTip(range);
    // After the first tip, a draw equal to the tip just shown is repeated, so the same tip does
    // not come twice in a row.
    if (self->inited)
        while (index == self->curMessageIndex) index = DrawTip(range);
    self->curMessageIndex = index;
    widgets::Label* label = self->message.get();
    if (!label) co_return;
    label->SetText(self->messageList[static_cast<size_t>(index)]);

    // With the left pivot, minus half the width centres the text: 400 wide starts at -200. At 800
    // wide that would be -400, so the limit of -348.99 applies and the rest runs out to the right.
    const float startX = std::clamp(-static_cast<float>(label->width()) / 2.0f, MIN_START_X, MAX_START_X);
    const auto placeY = [self](float y) {
        if (widgets::Label* l = self->message.get()) {
            engine::Vector3 p = l->gameObject()->transform().localPosition();
            p.y = y;
            l->gameObject()->transform().SetLocalPosition(p);
        }
    };
    self->SetMessageX(startX);
    // The first tip stands in place at once and later ones rise into it. Halfway along the curve's
    // values, y is -36.44 + 0.5 * 30.44 = -21.22.
    if (!self->inited) {
        placeY(self->initPosY);
    } else {
        placeY(self->startPosY);
        float elapsed = 0;
        while (true) {
            elapsed = std::clamp(elapsed + UnscaledGameDelta(), 0.0f, RISE_TIME);
            placeY(self->startPosY + self->curve.Evaluate(elapsed / RISE_TIME) * (self->initPosY - self->startPosY));
            if (elapsed >= RISE_TIME) break;
            co_await engine::NextFrame{};
        }
    }
    self->inited = true;
    co_await engine::WaitForSeconds{FIRST_WAIT};

    // On a screen 1080 wide the end is -560. A text that starts at -200 has 360 units to go, which
    // takes 7.2 s at 50 units a second, not counting pauses.
    const float endX = -(static_cast<float>(engine::Screen::width()) / 2.0f + 20.0f);
    float scrolled = 0;
    while (true) {
        const engine::GameObject* collider = self->colliderObject.get();
        if (!collider || collider->transform().localPosition().x < endX) break;
        if (!GameManager::Instance()->IsPause()) {
            scrolled += engine::Time::deltaTime();
            self->SetMessageX(startX - scrolled * SCROLL_SPEED);
        }
        co_await engine::NextFrame{};
    }
    while (MessageBoxManager::Instance()->IsActiveMessageBox()) co_await engine::NextFrame{};

    // Reached once no message box is open, so the chain does not move curMessageIndex on beneath
    // an open tip detail.
    if (widgets::Label* l = self->message.get()) l->SetText("");
    // The handle is cleared before the call because ShowNext stops whatever ieNext holds, which
    // would be this very routine.
    self->ieNext = {};
    self->ShowNext();
}

// ------------------------------------------------------------------------------------------- chat lines

std::string TipMassageManager::ToPlainText(const std::string& text) {
    std::string plain = Util::ToPlainText(text);
    ReplaceAll(plain, "<br>", " ");
    ReplaceAll(plain, "  ", "");
    return plain;
}

void TipMassageManager::ShowChatMessage(eChatType chatType, const std::string& nickname, const std::string& msg) {
    // The line is remembered before the mode test, so shownChat and lastChatType also follow the
    // chat while tips are running.
    shownChat.push_back({chatType, nickname, msg});
    if (shownChat.size() > CHAT_HISTORY) shownChat.pop_front();
    lastChatType = chatType;
    if (CanShowTip() || nickname.empty() || msg.empty()) return;
    MakeMissingParts();
    SetBarShow(true, true);
    SetMessageX(messageXPos);
    widgets::Label* label = message.get();
    if (!label) return;
    // Both come from another player: shown as typed, no markup of theirs.
    std::string line = Format::Str("{0}: {1}", ChatText::NoMarkup(nickname), ChatText::NoMarkup(ToPlainText(msg)));
    label->SetText(line);
    bool cut = false;
    // The width is known only after the label has the text, so each shortened line is set and
    // measured again. An empty line ends the loop even if nothing fits.
    while (!line.empty() && label->printedSize().x > maxTextLength) {
        PopLastCharacter(line);
        label->SetText(line);
        cut = true;
    }
    if (cut) {
        label->SetText(line + "..");
        remainTimeForHideBar = APPEAR_MESSAGE_TIME;
    }
}

void TipMassageManager::SetBarShow(bool show, bool playAni) {
    const engine::GameObject* whole = main.get();
    if (!whole || !whole->activeInHierarchy() || CanShowTip()) return;
    const float goal = show ? 0.0f : hideYPos;
    if (!playAni) {
        SetBarY(goal);
        return;
    }
    if (show) remainTimeForHideBar = APPEAR_MESSAGE_TIME;
    // A slide under way is stopped, and the new one starts from the y the bar has reached, so a
    // reversal does not jump.
    if (ieShowBar) StopCoroutine(ieShowBar);
    ieShowBar = StartCoroutine(ShowBarAni(this, goal));
}

engine::Routine TipMassageManager::ShowBarAni(TipMassageManager* self, float goal) {
    const float from = self->BarY();
    float elapsed = 0;
    while (true) {
        elapsed = std::clamp(elapsed + engine::Time::deltaTime(), 0.0f, SLIDE_TIME);
        // Hiding from 0 to -39.78 puts the bar at -19.89 when the curve gives 0.5. The curve has
        // to end at 1 for the bar to land on its goal.
        self->SetBarY(from + self->curve.Evaluate(elapsed / SLIDE_TIME) * (goal - from));
        if (elapsed >= SLIDE_TIME) break;
        co_await engine::NextFrame{};
    }
    // The time is filled again on arrival, so the 180 s count from the moment the bar is fully in.
    if (goal == 0.0f) self->remainTimeForHideBar = APPEAR_MESSAGE_TIME;
    self->ieShowBar = {};
}

void TipMassageManager::Update() {
    // The comparison is exact and works because the last slide step gives from + (0 - from) = 0. A
    // bar that stopped just beside 0 would never count down.
    if (!GameManager::inited || CanShowTip() || BarY() != 0.0f) return;
    if (remainTimeForHideBar > 0) {
        remainTimeForHideBar -= engine::Time::deltaTime();
        return;
    }
    // The large value stops the next updates from starting the slide again before the bar has left
    // 0.
    remainTimeForHideBar = 999;
    SetBarShow(false, true);
}

void TipMassageManager::OnClick_Item() {
    if (CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    // In chat mode a touch puts the bar away and opens the chat on the channel of the last line
    // received.
    if (!CanShowTip()) {
        remainTimeForHideBar = 0;
        SetBarShow(false, true);
        ChatManager::SetShow(true, static_cast<int>(lastChatType));
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::TipDetailInfo, curMessageIndex, static_cast<eTipType>(0));  // Normal
}

// ------------------------------------------------------------------------------------------- event messages

void TipMassageManager::ShowArrow() {
    // The arrow follows the setting and not the queue, so a queued message alone does not show it.
    if (engine::GameObject* go = arrow.get()) go->SetActive(engine::Settings::GetInt("ShowEventMessage", 0) != 0);
}

void TipMassageManager::AddEventMessage(const EventMessage& em) {
    eventMessageList.push_back(em);
    ShowArrow();
}

void TipMassageManager::OnClick_ShowEventMessage() {
    eventMessageList.clear();
    if (!currentEventMessage) ShowNext();
}
