/*
 * Runs the quest tab: it builds a row for each saved quest, keeps one of them as the automation
 * offer and sells that automation for jewels or silver. nextAutoQuestItem is the centre:
 * UpdateAutoQuestInfo sets it together with the panel's texts and the rows' next flags,
 * DoUpdateButton derives the buttons from it, and DoSetAutoQuest spends it and moves it on.
 * Outside calls pass through statics that look up the live tab. The rows come a short while after
 * Init, so until then the list is empty and there is no offer.
 */
#include "quests/QuestUI.h"

#include <cmath>

#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/WindowManager.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/QuestInfo.h"
#include "quests/QuestItem.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"

namespace P = ItemWindowParts;

namespace {

bool IsAutomationMission(eMissionID m) { return m == eMissionID::SetQuestAuto || m == eMissionID::ReSetQuestAuto; }

// Null for an empty reference as well as for a row bound to no quest, so callers test one pointer.
const QuestInfo* QuestOf(const engine::Ref<QuestItem>& row) {
    const QuestItem* r = row.get();
    return r ? r->GetQuestInfo() : nullptr;
}

}  // namespace

void QuestUI::Awake() { live_ = this; }

// ---- statics

void QuestUI::Init() {
    if (QuestUI* ui = Current()) ui->DoInit();
}

// Expects a call every frame and acts on frames 0, 60, 120 and so on; it lets the buttons follow a
// balance that changes without a call to UpdateButton.
void QuestUI::BattleUpdate() {
    if (engine::Time::frameCount() % BUTTON_REFRESH_FRAMES != 0) return;
    if (QuestUI* ui = Current()) ui->DoUpdateButton();
}

void QuestUI::ShowQuestArrow() {
    if (QuestUI* ui = Current()) ui->DoShowQuestArrow();
}

void QuestUI::UpdateButton() {
    if (QuestUI* ui = Current()) ui->DoUpdateButton();
}

void QuestUI::UpdateAll() {
    if (QuestUI* ui = Current())
        for (const auto& row : ui->questItemList)
            if (QuestItem* r = row.get()) r->UpdateInfo();
}

void QuestUI::HideOtherButton(QuestItem* excludeItem) {
    if (QuestUI* ui = Current())
        for (const auto& row : ui->questItemList)
            if (QuestItem* r = row.get(); r && r != excludeItem) r->HideOtherButton();
}

void QuestUI::ResetQuest() {
    QuestUI* ui = Current();
    if (!ui) return;
    UpdateAll();
    const UserData* user = DataManager::Instance()->userData.get();
    const float needle = user ? user->userArtifactData.GetAbilityValue(eArtifactAbilityType::GoldenFishingNeedle) : 0.0f;
    // The needle keeps the first quest open and automated: the offer moves on to the second.
    const size_t target = static_cast<int>(std::floor(needle * 100.0f)) != 0 ? 1 : 0;
    // An ability value of 0.25 gives floor(25), which is not 0, and so row 1; 0.004 gives
    // floor(0.4) = 0 and row 0. Before the rows are built the offer is left as it is.
    if (target < ui->questItemList.size()) ui->UpdateAutoQuestInfo(ui->questItemList[target].get());
}

// ---- the tab

void QuestUI::DoInit() {
    P::SetText(questInfo, Locale::Text("퀘스트 자동 실행"));
    for (const auto& label : assetLabel) P::SetText(label, Locale::Text("자동 퀘스트"));
    P::SetText(questTitle, Locale::Text("열쇠 만들기"));
    if (!inited) {
        inited = true;
        FitPanel();
        panel.Clear();
        questItemList.clear();
        engine::Ref<QuestUI> self(this);
        Invoke("AddQuest", ROW_BUILD_DELAY, [self] {
            if (QuestUI* ui = self.get()) ui->AddQuest();
        });
    }
    // On the first call the rows are still to come, so with no offer this disables both buttons.
    DoUpdateButton();
    FitPanel();
    // Without this guard each further Init would add another callback to the shared event.
    if (subscribed_) return;
    subscribed_ = true;
    engine::Ref<QuestUI> self(this);
    WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
        if (QuestUI* ui = self.get()) ui->FitPanel();
    });
}

void QuestUI::FitPanel() {
    if (widgets::Panel* p = panel.panel.get()) Util::SetPanelSize(p, UIManager::Instance()->commonContentFrame.get());
}

void QuestUI::AddQuest() {
    questItemList.clear();
    const UserData* user = DataManager::Instance()->userData.get();
    const size_t count = user ? user->questData.questList.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* go = P::MakeRow(panel, QuestItem::TEMPLATE_NAME);
        QuestItem* row = go ? go->GetComponent<QuestItem>() : nullptr;
        if (!row) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        // Bound by the place in questList, not in questItemList, so a row that could not be made
        // does not shift the quests of the later ones.
        row->Init(static_cast<int>(i));
        questItemList.emplace_back(row);
    }
    // The offer: the first open quest not automated, else the first closed one.
    QuestItem* target = nullptr;
    // With quest 0 automated, 1 open but not automated and 2 closed, the offer is 1; were 1
    // automated too and the rest closed, this loop would find nothing and the next one would pick
    // 2.
    for (const auto& row : questItemList)
        if (const QuestInfo* q = QuestOf(row); q && q->isOpen && !q->isAuto) {
            target = row.get();
            break;
        }
    if (!target)
        for (const auto& row : questItemList)
            if (const QuestInfo* q = QuestOf(row); q && !q->isOpen) {
                target = row.get();
                break;
            }
    if (target) UpdateAutoQuestInfo(target);
    ResetView();
}

void QuestUI::ResetView() {
    if (widgets::Grid* g = panel.grid.get()) g->Reposition();
    if (widgets::Panel* p = panel.panel.get()) Util::ResetView(p);
}

bool QuestUI::IsShow() const { return P::IsActive(main); }

void QuestUI::Show(bool /*reload*/) {
    // This comes first because DoShowQuestArrow does nothing while main is off.
    P::SetActive(main, true);
    if (AssetUI* bar = AssetUI::Current()) {
        bar->ClearAddedAsset();
        bar->AddAsset(std::vector<eAssetType>{eAssetType::Silver});
    }
    HideAllButton();
    DoShowQuestArrow();
    DoUpdateButton();
    UpdateAll();
    FitPanel();
}

void QuestUI::Hide() { P::SetActive(main, false); }

void QuestUI::HideAllButton() {
    for (const auto& row : questItemList)
        if (QuestItem* r = row.get()) r->HideOtherButton();
}

// A null row clears the offer and all next flags but leaves the panel's texts. The flags are
// cleared before DoUpdateButton, which sets those of rows behind open quests again; the other way
// round they would be lost.
void QuestUI::UpdateAutoQuestInfo(QuestItem* row) {
    nextAutoQuestItem = row;
    for (const auto& r : questItemList)
        if (QuestItem* item = r.get()) item->SetIsNextQuest(item == row);
    if (const QuestInfo* quest = row ? row->GetQuestInfo() : nullptr) {
        if (widgets::Sprite* s = questIcon.get()) s->SetSpriteName(quest->icon);
        P::SetText(questTitle, quest->title);
        P::SetText(assetAmount[0], ExtensionMethods::ToAbbFormat(quest->GetAutoQuestJewelAmount()));
        P::SetText(assetAmount[1], ExtensionMethods::ToAbbFormat(quest->GetAutoQuestSilverAmount()));
    }
    DoUpdateButton();
}

void QuestUI::DoUpdateButton() {
    const QuestInfo* target = QuestOf(nextAutoQuestItem);
    if (!target) {
        for (const auto& b : assetButton) P::SetEnabled(b, false);
        return;
    }
    const DataManager* data = DataManager::Instance();
    P::SetEnabled(assetButton[0], data->IsEnoughAsset(eAssetType::Jewel, target->GetAutoQuestJewelAmount()));
    P::SetEnabled(assetButton[1], data->IsEnoughAsset(eAssetType::Silver, target->GetAutoQuestSilverAmount()));
    // A row whose predecessor is open may be opened; flags are cleared only by UpdateAutoQuestInfo.
    for (size_t i = 1; i < questItemList.size(); ++i) {
        // With quests 0 and 1 open and 2 closed, rows 1 and 2 get the flag and row 3 does not. Row
        // 0 has no predecessor, so the loop starts at 1.
        const QuestInfo* previous = QuestOf(questItemList[i - 1]);
        if (previous && previous->isOpen)
            if (QuestItem* row = questItemList[i].get()) row->SetIsNextQuest(true);
    }
}

// Takes the first quest not automated even if it is closed, where AddQuest prefers an open one;
// DoSetAutoQuest refuses a closed offer until it is opened.
QuestItem* QuestUI::GetNextAutoQuest() const {
    for (const auto& row : questItemList)
        if (const QuestInfo* q = QuestOf(row); q && !q->isAuto) return row.get();
    return nullptr;
}

void QuestUI::DoSetAutoQuest(eAssetType asset, int64_t amount) {
    HideAllButton();
    QuestItem* target = nextAutoQuestItem.get();
    const QuestInfo* quest = target ? target->GetQuestInfo() : nullptr;
    if (!quest) return;
    if (!quest->isOpen) {
        Toast::Show(eToastType::NormalMessage, Locale::Text("퀘스트를 먼저 오픈해주세요."), 0, 2.3f);
        return;
    }
    DataManager* data = DataManager::Instance();
    // Checked again here because the buttons are refreshed only now and then and the balance may
    // have fallen since.
    if (!data->IsEnoughAsset(asset, amount)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, asset, amount, true);
        return;
    }
    data->UpdateAsset(asset, -amount);
    target->SetAuto();
    // Searched after SetAuto, as GetNextAutoQuest goes by isAuto and could otherwise return the
    // quest just bought.
    QuestItem* next = GetNextAutoQuest();
    if (IsAutomationMission(MissionManager::GetCurrentMissionID())) {
        MissionManager::SetCompleteCurrentMission(true);
        SelectArrow::DoHide();
    }
    if (next) {
        UpdateAutoQuestInfo(next);
        return;
    }
    // With the offer empty, later DoUpdateButton calls keep the buttons disabled too.
    nextAutoQuestItem.reset();
    for (const auto& b : button) P::SetEnabled(b, false);
}

void QuestUI::OnClick_AutoQuestJewel() {
    SoundManager::PlayButtonClick();
    if (const QuestInfo* quest = QuestOf(nextAutoQuestItem))
        DoSetAutoQuest(eAssetType::Jewel, quest->GetAutoQuestJewelAmount());
}

// Unlike the jewel button's handler, this one can still finish an automation mission when there is
// no offer.
void QuestUI::OnClick_AutoQuestGold() {
    SoundManager::PlayButtonClick();
    if (const QuestInfo* quest = QuestOf(nextAutoQuestItem)) {
        DoSetAutoQuest(eAssetType::Silver, quest->GetAutoQuestSilverAmount());
        return;
    }
    // Nothing is left to automate: the mission is done all the same.
    if (IsAutomationMission(MissionManager::GetCurrentMissionID())) {
        MissionManager::SetCompleteCurrentMission(true);
        SelectArrow::DoHide();
    }
}

void QuestUI::DoShowQuestArrow() {
    if (!IsShow()) return;
    const eMissionID mission = MissionManager::GetCurrentMissionID();
    if (IsAutomationMission(mission)) {
        if (widgets::Sprite* frame = activeFrame.get()) SelectArrow::DoShow(frame->gameObject(), GUIDE_ARROW_DEPTH);
        return;
    }
    if (mission != eMissionID::QuestOpen && mission != eMissionID::ReQuestOpen) return;
    for (const auto& row : questItemList) {
        const QuestInfo* q = QuestOf(row);
        // Past this test the row is not null, since QuestOf found its quest, so it is used
        // directly below.
        if (!q || q->isOpen) continue;
        if (widgets::Sprite* frame = row->activeFrame.get()) SelectArrow::DoShow(frame->gameObject(), GUIDE_ARROW_DEPTH);
        return;
    }
}
