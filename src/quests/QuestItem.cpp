/*
 * Shows one quest as a row and turns its touches into opening, levelling and collecting. The row
 * keeps only an index and asks GetQuestInfo() for the quest each time, so Init must set that index
 * before anything else works. A touch checks the silver, pays through DataManager, changes the
 * quest and redraws; opening also reports to the missions and the daily quests. FixedUpdate
 * refreshes the time at each step and the whole row at intervals, which picks up changes made
 * elsewhere.
 */
#include "quests/QuestItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/QuestInfo.h"
#include "quests/QuestUI.h"
#include "quests/SelectArrow.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

const engine::Color kAmountColor = Util::ToColor(225, 210, 162);
const engine::Color kClosedIconColor = Util::ToColor(83, 83, 83);
const engine::Color kClosedTextColor = Util::ToColor(126, 126, 126);

// Only compares; the silver is taken separately by the action that follows.
bool Covers(int64_t silver) { return DataManager::Instance()->IsEnoughAsset(eAssetType::Silver, silver); }

// Accepts null, so callers can pass a Ref's get() without a test of their own.
void SetShown(widgets::Widget* w, bool shown) {
    if (w) w->gameObject()->SetActive(shown);
}

// A row 700 x 130: the row's own touch (collecting the waiting silver) over the icon, name and progress at
// the left; the main button, the drag area standing in for it while it is disabled; the extra buttons at the
// right end, shown after a level-up.
void LayOut(QuestItem& row, engine::GameObject* go) {
    namespace L = widgets::Layout;
    L::Place(go->FindChild("Row"), {-170, 0}, {360, 120});
    L::Place(row.icon->gameObject(), {-300, 0}, {90, 90});
    L::Place(row.title->gameObject(), {-140, 35}, {200, 36});
    L::Place(row.level->gameObject(), {-20, 35}, {80, 36});
    L::Place(row.toGetAmount->gameObject(), {-140, 0}, {200, 30});
    L::Place(row.progressFrame->gameObject(), {-140, -35}, {240, 30});
    L::Place(row.touchHere->gameObject(), {-140, 0}, {200, 30});
    L::Place(row.activeFrame->gameObject(), {0, 0}, {700, 130});
    L::Place(row.button[0]->gameObject(), {85, 0}, {140, 110});
    // Same centre and size as button 0, whose place it takes while that is disabled, so the two
    // must be changed together.
    if (widgets::TouchBox* drag = row.dragCollider.get()) {
        L::Place(drag->gameObject(), {85, 0});
        drag->size = {140, 110, 0};
    }
    L::Place(row.button[1]->gameObject(), {215, 0}, {110, 110});
    L::Place(row.button[2]->gameObject(), {310, 25}, {70, 60});
    L::Place(row.otherButton->FindChild("Close"), {310, -35}, {70, 50});
}

}  // namespace

void QuestItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A second call finds the path registered and leaves the first template in place.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        // A touch on the row collects; the open button sits in the row's frame, which the guide arrow points at.
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<QuestItem>();
        engine::Ref<QuestItem> self(row);
        // Wraps a handler so that a touch reaches it through a Ref and does nothing once the row
        // is gone.
        auto tap = [self](void (QuestItem::*handler)()) {
            return [self, handler] {
                if (QuestItem* r = self.get()) (r->*handler)();
            };
        };
        P::Button(go, "Row", tap(&QuestItem::OnClick_GetReward));
        row->icon = P::Sprite(go, "Icon");
        row->title = P::Label(go, "Title");
        row->level = P::Label(go, "Level");
        row->toGetAmount = P::Label(go, "Amount");
        row->progressFrame = P::Sprite(go, "ProgressFrame");
        row->progressBar = P::Sprite(row->progressFrame->gameObject(), "ProgressBar");
        row->progressBar->type = widgets::Sprite::Type::Filled;
        row->progressAssetIcon = P::Sprite(row->progressFrame->gameObject(), "Silver");
        row->leftTIme = P::Label(row->progressFrame->gameObject(), "Time");
        row->touchHere = P::Label(go, "TouchHere");
        row->activeFrame = P::Sprite(go, "ActiveFrame");
        widgets::Button* main = P::Button(row->activeFrame->gameObject(), "Button0", tap(&QuestItem::OnClick_LevelUp1));
        row->button[0] = main;
        row->buttonLabel[0] = P::Label(main->gameObject(), "Label");
        row->buttonAmount[0] = P::Label(main->gameObject(), "Amount");
        row->goldIcon = P::Sprite(main->gameObject(), "Silver");
        row->otherButton = P::Object(go, "OtherButton");
        widgets::Button* ten = P::Button(row->otherButton.get(), "Button1", tap(&QuestItem::OnClick_LevelUp2));
        row->button[1] = ten;
        row->buttonLabel[1] = P::Label(ten->gameObject(), "Label");
        row->buttonAmount[1] = P::Label(ten->gameObject(), "Amount");
        // Gets no amount label, unlike the other two: how many levels it buys is worked out only
        // in OnClick_LevelUp3.
        widgets::Button* most = P::Button(row->otherButton.get(), "Button2", tap(&QuestItem::OnClick_LevelUp3));
        row->button[2] = most;
        row->buttonLabel[2] = P::Label(most->gameObject(), "Label");
        P::Button(row->otherButton.get(), "Close", tap(&QuestItem::OnClick_HideOtherButton2));
        row->dragCollider = P::Object(go, "Drag")->AddComponent<widgets::TouchBox>();
        row->otherButton->SetActive(false);
        // LayOut dereferences the icon, the labels and the buttons without a null test, so it must
        // come after they are all set.
        LayOut(*row, go);
        return go;
    });
}

// Gives null for missing user data or an index outside the list; the negative test comes before
// the cast to size_t, which would turn -1 into a huge number. The pointer leads into the list
// itself, so use it briefly and do not store it.
QuestInfo* QuestItem::GetQuestInfo() const {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user || questIndex_ < 0 || questIndex_ >= static_cast<int>(user->questData.questList.size())) return nullptr;
    return &user->questData.questList[static_cast<size_t>(questIndex_)];
}

void QuestItem::Init(int questIndex) {
    // Stored first because GetQuestInfo() reads it. With an index outside the list the widgets
    // keep their state and later calls return early.
    questIndex_ = questIndex;
    const QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(quest->icon);
    P::SetText(touchHere, Locale::Text("터치 하세요"));
    P::SetText(title, quest->title);
    P::SetText(buttonLabel[1], Format::Str("+10 {0}", Locale::Text("레벨업")));
    P::SetText(buttonLabel[2], Format::Str("{0} {1}", Locale::Text("최대"), Locale::Text("레벨업")));
    P::SetText(leftTIme, quest->GetRemainTimeString());
    if (widgets::Sprite* bar = progressBar.get()) bar->SetFillAmount(0);
    // UpdateInfo never shows this label, it only hides it for a closed quest, so a reward already
    // waiting is made visible here.
    SetShown(touchHere.get(), quest->canGetReward);
    UpdateInfo();
}

void QuestItem::UpdateInfo() {
    const QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    P::SetText(level, Format::Str("Lv {0}", ExtensionMethods::ToAbbFormat(static_cast<int64_t>(quest->level))));
    P::SetText(toGetAmount, ExtensionMethods::ToAbbFormat(quest->GetRewardAmount(0)));
    if (widgets::Label* l = toGetAmount.get()) l->SetColor(kAmountColor);
    // Ends up true if the main button's action can be paid for: the next level of an open quest,
    // or the opening of a closed one whose turn it is.
    bool mainEnabled = false;
    if (quest->isOpen) {
        if (widgets::Sprite* s = icon.get()) s->SetColor(engine::Color::white());
        if (widgets::Label* l = leftTIme.get()) l->SetColor(engine::Color::white());
        if (widgets::Sprite* s = progressAssetIcon.get()) s->SetColor(engine::Color::white());
        if (widgets::Label* l = title.get()) l->SetColor(kAmountColor);
        SetShown(progressBar.get(), true);
        SetShown(progressFrame.get(), true);
        SetShown(level.get(), true);
        P::SetText(buttonLabel[0], Format::Str("+1 {0}", Locale::Text("레벨업")));
        const int64_t price = quest->GetLevlUpNeedAmount(1);
        P::SetText(buttonAmount[0], ExtensionMethods::ToAbbFormat(price));
        mainEnabled = Covers(price);
    } else {
        if (widgets::Sprite* s = icon.get()) s->SetColor(kClosedIconColor);
        if (widgets::Label* l = leftTIme.get()) l->SetColor(kClosedTextColor);
        if (widgets::Label* l = title.get()) l->SetColor(kClosedTextColor);
        if (widgets::Sprite* s = progressAssetIcon.get()) s->SetColor({1, 1, 1, 85 / 255.0f});
        SetShown(progressBar.get(), false);
        SetShown(progressFrame.get(), false);
        SetShown(level.get(), false);
        P::SetText(buttonLabel[0], Locale::Text("퀘스트 오픈"));
        const int64_t price = quest->GetQuestOpenAmount();
        P::SetText(buttonAmount[0], ExtensionMethods::ToAbbFormat(price));
        // Silver alone is not enough: a closed quest that is not next keeps its button disabled
        // however much the player has.
        mainEnabled = isNextQuest && Covers(price);
        SetShown(touchHere.get(), false);
    }
    OnEnableButton(mainEnabled);
    P::SetText(buttonAmount[1], ExtensionMethods::ToAbbFormat(quest->GetLevlUpNeedAmount(10)));
    // Needs the price of all ten levels, as OnClick_LevelUp2 buys ten or nothing.
    P::SetEnabled(button[1], Covers(quest->GetLevlUpNeedAmount(10)));
    // One affordable level is enough here, because OnClick_LevelUp3 buys as many as the silver
    // covers.
    P::SetEnabled(button[2], Covers(quest->GetLevlUpNeedAmount(1)));
    // Exactly one of the main button and the drag area takes touches at that spot.
    if (widgets::TouchBox* drag = dragCollider.get()) drag->gameObject()->SetActive(!mainEnabled);
}

void QuestItem::UpdateTime() { UpdateTime(GetQuestInfo()); }

// Takes the quest from the caller, so FixedUpdate need not look it up twice. A closed quest is
// left alone, since UpdateInfo has hidden its progress.
void QuestItem::UpdateTime(const QuestInfo* quest) {
    if (!quest || !quest->isOpen) return;
    widgets::Sprite* bar = progressBar.get();
    // A waiting reward shows a full bar and 00:00 until DoGet clears the flag.
    if (quest->canGetReward) {
        SetShown(touchHere.get(), true);
        if (bar) bar->SetFillAmount(1);
        P::SetText(leftTIme, "00:00");
        return;
    }
    if (bar) bar->SetFillAmount(quest->GetProgress());
    P::SetText(leftTIme, quest->GetRemainTimeString());
}

void QuestItem::FixedUpdate() {
    const QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    // This sumTime belongs to the row and times the extra buttons; it is not the quest's cycle
    // time. It counts only while they are shown, and a further level-up starts it again through
    // ShowOtherButton(true).
    if (P::IsActive(otherButton)) {
        if (sumTime >= OTHER_BUTTON_TIME) {
            sumTime = 0;
            ShowOtherButton(false);
            quest = GetQuestInfo();  // hiding may run callbacks that change the list
        } else {
            sumTime += engine::Time::deltaTime();
        }
    }
    UpdateTime(quest);
    // Silver can change without this row being told, so prices and enabled buttons are worked out
    // again every REDRAW_FRAMES frames.
    if (engine::Time::frameCount() % REDRAW_FRAMES == 0) UpdateInfo();
}

// ---- buttons

void QuestItem::OnClick_LevelUp1() {
    SoundManager::PlayButtonClick();
    const QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    if (quest->isOpen) {
        // Checked again on the touch, because the button's state dates from the last redraw and
        // the silver may have been spent since.
        if (Covers(quest->GetLevlUpNeedAmount(1))) DoLevelUp(1);
        return;
    }
    // Quests open in list order: only the one after the open ones (or the automation target).
    const int64_t price = quest->GetQuestOpenAmount();
    if (!isNextQuest || !Covers(price)) return;
    DataManager::Instance()->UpdateAsset(eAssetType::Silver, -price);
    DoOpen();
}

void QuestItem::OnClick_LevelUp2() {
    SoundManager::PlayButtonClick();
    const QuestInfo* quest = GetQuestInfo();
    if (quest && quest->isOpen && Covers(quest->GetLevlUpNeedAmount(10))) DoLevelUp(10);
}

// Buys as many levels as the silver covers, up to MAX_LEVEL_UP. touched turns away a second call
// that arrives while the first is still buying.
void QuestItem::OnClick_LevelUp3() {
    if (touched) return;
    SoundManager::PlayButtonClick();
    const QuestInfo* quest = GetQuestInfo();
    if (!quest || !quest->isOpen) return;
    // Set only after the early returns; a return between here and the reset below would leave the
    // button dead.
    touched = true;
    // The price of n levels grows by the n-th step's own rounded price.
    const int64_t silver = DataManager::Instance()->GetAssetAmount(eAssetType::Silver);
    // Tries one more level until the total is too high. For a grade 1, 1 s quest at level 2 the
    // totals are 7, 16 and 27, so 20 silver stops at n = 2. With too little for one level n stays
    // 0 and nothing is bought.
    int n = 0;
    while (n < MAX_LEVEL_UP && quest->GetLevlUpNeedAmount(n + 1) <= silver) ++n;
    if (n >= 1) DoLevelUp(n);
    touched = false;
}

// The sound comes after the check, so touching a row with nothing to collect stays silent.
void QuestItem::OnClick_GetReward() {
    const QuestInfo* quest = GetQuestInfo();
    if (!quest || !quest->canGetReward) return;
    SoundManager::PlayButtonClick();
    DoGet();
}

void QuestItem::OnClick_HideOtherButton() {
    QuestUI::HideOtherButton(this);
    HideOtherButton();
}

void QuestItem::OnClick_HideOtherButton2() {
    SoundManager::PlayButtonClick();
    HideOtherButton();
}

void QuestItem::HideOtherButton() { ShowOtherButton(false); }

// Showing restarts the timer, so each level-up gives the extra buttons their full time again.
void QuestItem::ShowOtherButton(bool show) {
    P::SetActive(otherButton, show);
    if (show) sumTime = 0;
}

// ---- actions

void QuestItem::DoOpen() {
    QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    // Takes no silver: OnClick_LevelUp1 has already paid, and another caller would have to do so
    // itself.
    quest->DoOpen();
    UpdateInfo();
    QuestUI::UpdateButton();
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    // GetCurrentMissionID() gives these ids only while the mission is in progress, so opening more
    // quests before the claim does not complete it again. The daily count below rises at each
    // opening, mission or not.
    if (mission == eMissionID::QuestOpen || mission == eMissionID::ReQuestOpen) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    if (UserData* user = DataManager::Instance()->userData.get())
        user->dailyQuestData.IncreaseCount(eDailyQuestID::UnlockQuests, 1);
}

// Does not check the silver; the three level-up handlers do that for the same n before calling.
void QuestItem::DoLevelUp(int n) {
    QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, icon.get(), 0.5f);
    ShowOtherButton(true);
    QuestUI::HideOtherButton(this);
    const int64_t price = quest->GetLevlUpNeedAmount(n);  // priced before the level changes
    DataManager::Instance()->UpdateAsset(eAssetType::Silver, -price);
    quest->IncreaseLevel(n);
    // The silver spent here can also put other rows' prices out of reach, so more than this row is
    // redrawn.
    QuestUI::UpdateAll();
}

// Does not test canGetReward, which both OnClick_GetReward and SetAuto do first.
void QuestItem::DoGet() {
    QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    quest->DoGet();
    SetShown(touchHere.get(), false);
    UpdateInfo();
    // Puts the bar and the time back to the start of the new cycle, which UpdateInfo does not
    // touch.
    UpdateTime();
}

void QuestItem::SetAuto() {
    QuestInfo* quest = GetQuestInfo();
    if (!quest) return;
    quest->isAuto = true;
    // A reward already waiting must be collected now: QuestInfo::Update returns early while
    // canGetReward is set, so the automated quest would otherwise stand still until touched.
    if (quest->canGetReward) DoGet();
}

// Matters only for a closed quest; the redraw applies it to the main button and the drag area at
// once.
void QuestItem::SetIsNextQuest(bool isNext) {
    isNextQuest = isNext;
    UpdateInfo();
}

void QuestItem::OnEnableButton(bool enable) {
    P::SetEnabled(button[0], enable);
    if (enable)
        if (widgets::Sprite* s = goldIcon.get()) s->SetColor(engine::Color::white());
}
