/*
 * Reinforces one item, or the item in its socket, again and again until it reaches a chosen target
 * level, the materials run out, the server can't be reached or the player cancels. Show resets the
 * window and sets the target to the highest level allowed; the start button then launches
 * coDoReinforce, which makes one try per round and writes each into the log. startedReinforce
 * tells a start press from a cancel press and locks the target buttons. checkedConnection is how
 * the server's answer reaches the waiting coroutine. UpdateCount brings the button in line with
 * the materials after each change.
 */
#include "itemui/ContinuityReinforce.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/ContinuityReinforceLogItem.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {
// The outcome words are looked up with a trailing blank, which would stand before the closing
// bracket in the log line: "실패 " becomes "실패".
std::string NoBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
}  // namespace

void ContinuityReinforce::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ContinuityReinforce",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ContinuityReinforce");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ContinuityReinforce>();
        engine::Ref<ContinuityReinforce> self(w);
        // Wraps a member function as a tap handler that looks the window up through its Ref and
        // does nothing if that is null.
        auto tap = [self](void (ContinuityReinforce::*handler)()) {
            return [self, handler] {
                if (ContinuityReinforce* s = self.get()) (s->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        engine::GameObject* normal =
            w->MakeViewParts(body, tap(&ContinuityReinforce::OnClick_UpgradeLimitReinforceLevel));
        w->MakeMaterialParts(normal, tap(&ContinuityReinforce::OnClick_MaterialPlus1),
                             tap(&ContinuityReinforce::OnClick_MaterialPlus2), &w->plusButton);
        w->button = P::Button(normal, "Button", tap(&ContinuityReinforce::OnClick_Button));
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        w->reinforceMinusButton = P::Button(normal, "Minus", tap(&ContinuityReinforce::OnClick_MinusButton));
        w->reinforcePlusButton = P::Button(normal, "Plus", tap(&ContinuityReinforce::OnClick_PlusButton));
        w->maxReinforceLevelTitleLabel = P::Label(normal, "MaxLevelTitle");
        w->maxReinforceLevelLabel = P::Label(normal, "MaxLevel");
        w->logInfo = P::Label(body, "LogInfo");
        w->log = P::MakeList(body, "Log", 1);
        // Under the items and materials: the target level with its buttons, the start button, then the log
        // (its rows follow their panel, its view the 189 under the panel's home).
        P::PlaceAll(body, {{"Title", {0, 560}, {400, 60}}, {"Info", {0, 480}, {640, 80}}, {"LogInfo", {0, -150}, {600, 40}}});
        P::PlaceAll(normal, {{"MaxLevelTitle", {-150, 40}, {220, 40}},
                             {"Minus", {30, 40}, {60, 50}},
                             {"MaxLevel", {110, 40}, {80, 40}},
                             {"Plus", {190, 40}, {60, 50}},
                             {"Button", {0, -40}, {260, 64}}});
        // The region is centred half its 189 height below the panel's origin, so its top edge lies
        // on the origin, where the first row starts.
        if (widgets::Panel* logView = w->log.panel.get()) logView->baseClipRegion = {0, -94.5f, 640, LOG_VIEW_HEIGHT};
        widgets::Layout::Place(w->log.panel->gameObject(), {0, LOG_PANEL_Y});
        return go;
    });
}

// The single place that decides between the item and its socket item. The result is null with no
// item or with an empty socket, so callers test it before use.
std::shared_ptr<ItemInfo> ContinuityReinforce::GetReinforceItem() const {
    if (!item) return nullptr;
    return reinforceSocket ? item->socketItem : item;
}

// Holds for S quality from +4 up. The coroutine asks twice, before and after the try is applied,
// and the answer can differ: a try that lifts an S item from +3 to +4 starts without a connection
// check but is saved at once.
bool ContinuityReinforce::NeedToCheckItem() const {
    ItemInfo::Ptr r = GetReinforceItem();
    return r && r->itemQuality == eItemQuality::S && r->reinforceLevel > 3;
}

bool ContinuityReinforce::IsEnoughMaterial() const {
    ItemInfo::Ptr r = GetReinforceItem();
    return r && ItemReinforce::IsEnoughMaterial(*r);
}

void ContinuityReinforce::SetStartLabel() { P::SetText(buttonLabel, Locale::Text("연속 강화 시작")); }

void ContinuityReinforce::Show(std::shared_ptr<ItemInfo> opened, bool socket) {
    GameManager::Instance()->pause = true;
    item = std::move(opened);
    reinforceSocket = socket;
    // Ends a run left over from an earlier opening before its state is reset, so it can't write
    // into the new log or work on the new item.
    StopAllCoroutines();
    logList.clear();
    checkedConnection = false;
    startedReinforce = false;
    lastLogItem.reset();
    log.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 연속 강화"));
    // One literal: the table generator reads each text as written.
    P::SetText(info, Locale::Text("아이템의 최대 강화 레벨까지 계속 강화를 시도합니다.\r\n시작 시 필요 재료가 자동 소모되고, 더 이상 재료가 없을 경우 연속 강화가 중단됩니다.(축복의 보석은 사용되지 않습니다.)"));
    SetStartLabel();
    SetLimitButtonText();
    P::SetText(logInfo, Locale::Text("로그가 없습니다."));
    P::SetText(maxReinforceLevelTitleLabel, Format::Str("{0}:", Locale::Text("최대 강화 레벨")));
    UpdateMaxReinforceLevel();
    // The target has just been set to the highest level allowed, so it can only go down at first.
    P::SetEnabled(reinforceMinusButton, true);
    P::SetEnabled(reinforcePlusButton, false);
    if (logInfo) logInfo->gameObject()->SetActive(true);
    ItemInfo::Ptr reinforced = GetReinforceItem();
    // The rest needs an item; without one the window shows its texts only.
    if (!reinforced) return;
    ShowItems(reinforced);
    P::SetEnabled(button, !reinforced->IsMaxReinforceLevel() && IsEnoughMaterial());
    SetEnablePlusButton(true);
    ShowContent();
    // logList is already empty at this point, so ResetPanel finds no height and returns early.
    // ResetView is what brings a panel scrolled by an earlier run back to its home position.
    log.Clear();
    ResetPanel();
    ResetView();
    // Cancels a call pending from an earlier Show, which would otherwise log its message a second
    // time.
    CancelInvoke("InitLog");
    engine::Ref<ContinuityReinforce> self(this);
    Invoke("InitLog", 0.1f, [self] {
        if (ContinuityReinforce* s = self.get()) s->InitLog();
    });
    SetMaterialType();
}

// Explains in the log why the start button is disabled when the item is at its maximum or the
// materials are short. If a run is possible the log stays empty and the notice remains.
void ContinuityReinforce::InitLog() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    if (reinforced->IsMaxReinforceLevel()) {
        AddLog();
        SetLastLog(Locale::Text("최대 강화 레벨 도달"));
    } else if (!IsEnoughMaterial()) {
        AddLog();
        SetLastLog(Locale::Text("연속 강화 불가능(재료 부족)"));
    }
}

// Puts the target at the highest level the item may reach, or at 0 without an item. Besides Show,
// it runs after the limit has been raised, so the target then jumps to the new limit.
void ContinuityReinforce::UpdateMaxReinforceLevel() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    maxReinforceLevel = reinforced ? reinforced->GetReinforceMaxLevelForUpgrade(true) : 0;
    P::SetText(maxReinforceLevelLabel, Format::Str("+{0}", maxReinforceLevel));
}

void ContinuityReinforce::UpdateMaxReinforceLevel(bool increase) {
    SoundManager::PlayButtonClick();
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    const int low = reinforced->reinforceLevel + 1;
    const int high = reinforced->GetReinforceMaxLevelForUpgrade(true);
    // Moves the target one step but keeps it between the next level and the limit. For an item at
    // +5 with a limit of 10 the range is 6 to 10: minus at 6 stays at 6, plus at 10 stays at 10.
    maxReinforceLevel = std::max(low, std::min(maxReinforceLevel + (increase ? 1 : -1), high));
    P::SetText(maxReinforceLevelLabel, Format::Str("+{0}", maxReinforceLevel));
    UpdateMaxReinforceSettingButton();
}

// Sets the two buttons by range alone, so that each is enabled only while a step in its direction
// would change the target. UpdateReinforceButton is the variant that also looks at whether a run
// is going on.
void ContinuityReinforce::UpdateMaxReinforceSettingButton() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    P::SetEnabled(reinforceMinusButton, reinforced->reinforceLevel + 1 < maxReinforceLevel);
    P::SetEnabled(reinforcePlusButton, maxReinforceLevel < reinforced->GetReinforceMaxLevelForUpgrade(true));
}

void ContinuityReinforce::UpdateReinforceButton() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    // Both buttons are locked during a run, since the coroutine compares the item's level with the
    // target in every round.
    P::SetEnabled(reinforceMinusButton, !startedReinforce);
    P::SetEnabled(reinforcePlusButton,
                  !startedReinforce && maxReinforceLevel != reinforced->GetReinforceMaxLevelForUpgrade(true));
}

void ContinuityReinforce::UpdateNextItem() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    ShowNextItem(*reinforced);
}

void ContinuityReinforce::SetMaterialType() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    SetMaterial();
}

void ContinuityReinforce::SetMaterial() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    ShowMaterials(*reinforced);
    UpdateCount(true);
}

// With justUpdate the start button can only be switched off and the run state is left alone, which
// is what calls from inside a run need. Without it, enough materials also bring the button back,
// reset its label and mark the run as over.
void ContinuityReinforce::UpdateCount(bool justUpdate) {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    if (!UpdateMaterialCounts(*reinforced)) P::SetEnabled(button, false);
    // Tested before the materials, so an item at its maximum keeps the button off however many
    // materials there are.
    if (reinforced->IsMaxReinforceLevel()) {
        P::SetEnabled(button, false);
        ShowContent();
    } else if (IsEnoughMaterial()) {
        if (!justUpdate) {
            P::SetEnabled(button, true);
            SetStartLabel();
            SetEnablePlusButton(true);
            startedReinforce = false;
        }
    } else {
        P::SetEnabled(button, false);
    }
}

void ContinuityReinforce::ShowContent() {
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    ReinforceView::ShowContent(*reinforced);
}

void ContinuityReinforce::SetEnablePlusButton(bool enable) {
    for (const auto& b : plusButton) P::SetEnabled(b, enable);
}

void ContinuityReinforce::ConsumeMaterial() {
    if (ItemInfo::Ptr reinforced = GetReinforceItem()) ItemReinforce::ConsumeMaterialOf(*reinforced);
}

// ---- the log

void ContinuityReinforce::AddLog() {
    ContinuityReinforceLogItem::RegisterTemplate();
    if (logInfo) logInfo->gameObject()->SetActive(false);
    engine::GameObject* go = P::MakeRow(log, ContinuityReinforceLogItem::TEMPLATE_NAME);
    auto* row = go ? go->GetComponent<ContinuityReinforceLogItem>() : nullptr;
    if (!row) return;
    // Starts the row blank; SetLastLog then writes into it through lastLogItem. Since the row is
    // rewritten rather than added to, one line can show a try's progress and later its outcome.
    row->Init("");
    logList.emplace_back(row);
    lastLogItem = row;
    ResetPanel();
}

void ContinuityReinforce::SetLastLog(const std::string& s) {
    if (ContinuityReinforceLogItem* row = lastLogItem.get()) row->Init(s);
    // A new text can change the row's height, so the places are worked out again.
    ResetPanel();
}

void ContinuityReinforce::ResetPanel() {
    // Rows top down, each below the ones above it; the view follows the newest row.
    float total = 0;
    // Each row starts where the ones above it end: heights of 30, 60 and 30 give the positions 0,
    // -30 and -90 and a total of 120. Rows whose object is gone take no space.
    for (const auto& ref : logList) {
        ContinuityReinforceLogItem* row = ref.get();
        if (!row) continue;
        row->gameObject()->transform().SetLocalPosition({0, -total, 0});
        total += row->Height();
    }
    // A log that still fits needs no scrolling, and the panel stays where it is.
    if (total <= LOG_VIEW_HEIGHT) return;
    // The rows keep their own places here: the panel moves, the grid is not laid out again.
    if (widgets::Panel* p = log.panel.get()) {
        // The panel goes up by the overflow and the clip window down by the same amount, so the
        // visible area stays put while the rows slide through it. A total of 250 over a view of
        // 189 moves both by 61, which brings the last row to the bottom edge.
        p->gameObject()->transform().SetLocalPosition({0, total - LOG_VIEW_HEIGHT + LOG_PANEL_Y, 0});
        p->clipOffset = {0, -(total - LOG_VIEW_HEIGHT)};
    }
    // A spring still pulling the panel towards an older position would undo the placement above.
    if (widgets::SpringPanel* spring = log.springPanel.get()) spring->SetEnabled(false);
}

void ContinuityReinforce::ResetView() { log.ResetView({0, LOG_PANEL_Y, 0}, {0, 0}); }

// ---- the run

std::string ContinuityReinforce::TryText(const std::string& head) const {
    // Formats the line from the values stored at the start of the try, not from the item. For the
    // head 45%, level 6 and a chance of 30 it reads "[45%] +6 강화 시도: 성공 확률(30%)".
    std::string row = Format::Str(Locale::Text("[{0}] +{1} 강화 시도: 성공 확률({2}%)"), head, reinforceLevel_, successPercentage_);
    if (failedCount_ > 0) {
        const std::string successPer = Format::Str("({0}%)", successPercentage_);
        // After earlier failures the chance in brackets gives way to one with the bonus: "(30%)"
        // becomes " - 30%([FFC200]+2%[-])" for a bonus of 2. The search runs from the end, where
        // the chance stands in the source text. If a translation words it differently, nothing is
        // found and the line stays as it was.
        const size_t at = row.rfind(successPer);
        if (at != std::string::npos)
            row.replace(at, successPer.size(),
                        Format::Str(" - {0}%([FFC200]+{1}%[-])", successPercentage_, failedPlusPercentage_));
    }
    return row;
}

void ContinuityReinforce::OnClick_Button() {
    SoundManager::PlayButtonClick();
    if (button && !button->isEnabled()) return;
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) return;
    // A press during a run cancels it. Stopping the coroutine skips the code after its loop, so
    // the label and buttons are restored here.
    if (startedReinforce) {
        startedReinforce = false;
        StopCoroutine(ieDoReinforce);
        SetStartLabel();
        SetEnablePlusButton(true);
        UpdateReinforceButton();
        return;
    }
    // Nothing to do if the item can't rise or already stands at the target; the reason goes into
    // the log and no run starts.
    if (reinforced->IsMaxReinforceLevel() || maxReinforceLevel == reinforced->reinforceLevel) {
        AddLog();
        SetLastLog(Locale::Text("최대 강화 레벨 도달"));
        P::SetEnabled(button, false);
        return;
    }
    // Set before the coroutine starts and before UpdateReinforceButton, which reads it to lock the
    // target buttons.
    startedReinforce = true;
    P::SetText(buttonLabel, Locale::Text("연속 강화 취소"));
    // The handle is kept so that a second press can stop exactly this run.
    ieDoReinforce = StartCoroutine(coDoReinforce());
    SetEnablePlusButton(false);
    UpdateReinforceButton();
}

// Ends a run from within the coroutine. startedReinforce is cleared first, and UpdateCount(false)
// then decides from the level and the materials whether the start button is enabled.
void ContinuityReinforce::StopRun() {
    startedReinforce = false;
    SetStartLabel();
    SetEnablePlusButton(true);
    UpdateCount(false);
}

// The run itself, one round per try. Leaving the loop by break reaches the target adjustment at
// the end, while co_return and a cancel skip it.
engine::Routine ContinuityReinforce::coDoReinforce() {
    P::SetEnabled(reinforceMinusButton, false);
    P::SetEnabled(reinforcePlusButton, false);
    AddLog();
    SetLastLog(Locale::Text("연속 강화 시작"));
    co_await engine::NextFrame{};
    P::SetEnabled(button, true);
    co_await engine::NextFrame{};
    DataManager* data = DataManager::Instance();

    while (true) {
        // Fetched anew in each round, and the run ends quietly if the item is gone.
        ItemInfo::Ptr reinforced = GetReinforceItem();
        if (!reinforced) co_return;
        // The level is compared before each try: with a target of +7 an item at +6 gets another
        // try, and one at +7 ends the run.
        if (!reinforced->IsMaxReinforceLevel() && reinforced->reinforceLevel < maxReinforceLevel) {
            AddLog();
            // Asked in every round because each try uses up materials, so a run can start well
            // supplied and still stop here.
            if (!IsEnoughMaterial()) {
                SetLastLog(Locale::Text("연속 강화 중단(재료 부족)"));
                P::SetEnabled(button, false);
                SetStartLabel();
                startedReinforce = false;
                SetEnablePlusButton(true);
                break;
            }
            co_await engine::NextFrame{};
        } else {
            AddLog();
            SetLastLog(Locale::Text("연속 강화 중단(최대 레벨 강화 완료)"));
            if (reinforced->IsMaxReinforceLevel()) {
                P::SetEnabled(button, false);
                if (reinforced->reinforceLevel < reinforced->GetReinforceMaxLevelForUpgradeForItemBook()) UpdateCount(true);
            } else {
                startedReinforce = false;
                P::SetEnabled(button, true);
                SetStartLabel();
            }
            break;
        }

        // The try's set-up and, for a valuable item, the connection check.
        successPercentage_ = std::clamp(reinforced->GetSuccessPercentForReinforce(false), 0, 100);
        failedCount_ = reinforced->failedCount;
        failedPlusPercentage_ = reinforced->GetFailedPlusPercentForReinforce();
        reinforceLevel_ = reinforced->reinforceLevel + 1;
        SetLastLog(TryText("0%"));
        if (NeedToCheckItem()) {
            checkedConnection = false;  // before the call: an offline call answers before it returns
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
        } else {
            checkedConnection = true;
        }
        float sumTime = 0;
        // OnResult sets the flag when the server answers OK. A failed answer only shows a toast,
        // so the loop then runs out its full wait and the run stops below.
        while (!checkedConnection && sumTime <= CONNECTION_WAIT) {
            co_await engine::NextFrame{};
            sumTime += engine::Time::deltaTime();
        }
        if (!checkedConnection) {
            AddLog();
            SetLastLog(Locale::Text("연속 강화 중단(서버 연결 실패)"));
            StopRun();  // nothing was taken: the run ends and the start button comes back
            break;
        }

        // Length of the progress display in seconds: 3 for S quality, 1 for the others.
        const float aniTime = reinforced->itemQuality == eItemQuality::S ? 3.0f : 1.0f;
        bool saved = false, success = false;
        sumTime = 0;
        while (true) {
            // The sum is capped at the full time, so the last pass shows exactly 100% however long
            // the frame took.
            sumTime = std::clamp(sumTime + engine::Time::deltaTime(), 0.0f, aniTime);
            const float value = sumTime / aniTime;
            const int percent = static_cast<int>(std::nearbyint(value * 100.0f));
            SetLastLog(TryText(Format::Str("{0}%", percent)));
            // The try takes effect at 70% of the display, after 2.1 of the 3 seconds for S
            // quality, and saved makes sure it does so once. Until then a cancel costs nothing, as
            // no material has been taken.
            if (value >= 0.7f && !saved) {
                saved = true;
                // Disabled before the materials go, so the player can't cancel between paying and
                // seeing the outcome. It is enabled again once the outcome is in the log.
                P::SetEnabled(button, false);
                const int roll = engine::Random::Range(0, 100);
                ConsumeMaterial();
                success = successPercentage_ >= roll;
                ItemReinforce::ApplyTry(*reinforced, success);
                // Tested again because the level may have changed with the try. The coroutine
                // waits until the save has a result, so the outcome isn't shown before that.
                if (NeedToCheckItem()) {
                    data->ForceSaveData(true, false, true);
                    while (data->savedDataResult == eServerResult::NONE) co_await engine::NextFrame{};
                    // When this closes the window over a failed save the run ends at once, with no
                    // outcome line and no further try.
                    if (ItemReinforce::CloseOnFailedSave(gameObject())) co_return;
                }
            }
            co_await engine::NextFrame{};
            if (sumTime >= aniTime) break;
        }

        // The outcome.
        std::string word;
        // The codes in square brackets colour the word, red for a failure and green for a success,
        // and [-] ends the colour.
        if (!success) {
            word = Format::Str("[FF3A3A]{0}[-]", NoBlanks(Locale::Text("실패 ")));
        } else {
            ItemReinforce::CountReinforceArchivement(*reinforced);
            word = Format::Str("[00FF00]{0}[-]", NoBlanks(Locale::Text("성공 ")));
            if (Item* s = currentItem.get()) s->UpdateInfo();
            // Only the item itself sits in an inventory slot; for a socket item there is no slot
            // of its own to refresh here.
            if (!reinforceSocket)
                if (Item* slot = item->itemSlot.get()) slot->UpdateInfo();
            UpdateReinforceButton();
            // At the maximum there is no next level to preview and no material list to show.
            if (!reinforced->IsMaxReinforceLevel()) {
                UpdateNextItem();
                SetMaterialType();
            }
            InventoryUI::Instance()->UpdateItemInfo();
            // The hero's panel is refreshed only while that screen is open with a hero selected,
            // since it shows the same item's values.
            if (CharacterInventoryUI::show && CharacterInventoryUI::GetSelectedHero()) {
                if (CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem()) {
                    panel->UpdateItemSlot();
                    panel->UpdateInfo();
                }
            }
            // The next round reads the count again, so the failure bonus disappears from its line.
            // The outcome line below still shows it, because it uses the copy taken before the
            // try.
            reinforced->ResetFailedCount();
        }
        SetLastLog(TryText(word));
        P::SetEnabled(button, true);
        // Needed after a failure too, since the materials are used up either way and the counts
        // shown must follow.
        if (!reinforced->IsMaxReinforceLevel()) SetMaterial();
        co_await engine::NextFrame{};
        P::SetEnabled(button, true);
        co_await engine::NextFrame{};
    }

    // End of the run: the target moves on past a reached level.
    if (ItemInfo::Ptr reinforced = GetReinforceItem()) {
        // A target that has been reached moves to the next level: an item at +5 with a target of 5
        // gets 6, as far as the limit allows. After a stop at +2 with a target of 5 the condition
        // fails and the target is kept.
        if (reinforced->reinforceLevel + 1 >= maxReinforceLevel) {
            maxReinforceLevel = std::clamp(reinforced->reinforceLevel + 1, 1, reinforced->GetReinforceMaxLevelForUpgrade(true));
            P::SetEnabled(reinforceMinusButton, false);
        }
        P::SetText(maxReinforceLevelLabel, Format::Str("+{0}", maxReinforceLevel));
        // Has the last word on both target buttons and sets them from the range around the new
        // target.
        UpdateMaxReinforceSettingButton();
    }
}

void ContinuityReinforce::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    // Answers to other server calls don't concern the waiting coroutine.
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result == eServerResult::OK)
        checkedConnection = true;
    else
        Toast::Show(eToastType::CenterMessage, eToastMessage::NeedToConnect, 2.3f);
}

void ContinuityReinforce::OnClick_MaterialPlus1() {
    SoundManager::PlayButtonClick();
    // Opens the shop for the item in the first material slot. When the shop closes, the message
    // box OnResult counts the materials again.
    if (Item* slot = GetMaterialItem(0)) MessageBoxManager::Instance()->Show(this, K::ItemShop, slot->itemInfo);
}

void ContinuityReinforce::OnClick_MaterialPlus2() {
    SoundManager::PlayButtonClick();
    if (Item* slot = GetMaterialItem(1)) MessageBoxManager::Instance()->Show(this, K::ItemShop, slot->itemInfo);
}

void ContinuityReinforce::OnClick_UpgradeLimitReinforceLevel() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::UpgradeLimitReinforceLevel);
}

void ContinuityReinforce::OnResult(eMessageBoxType type, eMessageBoxResult, engine::GameObject*) {
    // A box may have changed the materials, so the counts are read again, and the start button
    // comes back if there are now enough.
    UpdateCount(false);
    // Sets the pause again because this window is still open after the box has closed.
    GameManager::Instance()->pause = true;
    // A raised limit changes the range of the target, so the limit text, the target, the preview
    // of the next level and the plus button are all worked out again, the target before the button
    // that depends on it.
    if (type == K::UpgradeLimitReinforceLevel) {
        ShowContent();
        UpdateMaxReinforceLevel();
        UpdateNextItem();
        UpdateReinforceButton();
    }
}
