/*
 * Runs the world-map dungeon window from building its template to handing a started battle to the
 * map figure. Show binds the window to a WorldMapUnit and resets its state, and ShowTab fills a
 * tab's rows a moment later from the figure's dungeon record. A start goes from
 * OnClick_BattleStart through a connection check to DungeonStart, which asks the server for the
 * chosen players. OnResult then spends the ticket and closes the window, or calls RestoreStart.
 * The flags enterDungeon and startBattle mark how far a start has come and hold back the periodic
 * refresh and stray answers.
 */
#include "worldmapmodes/WorldMapDungeon.h"

#include "widgets/TouchBox.h"

#include <algorithm>
#include <limits>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/EventRequests.h"
#include "server/SaveDataClass.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/DungeonFriendItem.h"
#include "worldmapmodes/DungeonMonsterInfoItem.h"
#include "worldmapmodes/DungeonWindowInstance.h"
#include "worldmapmodes/WorldMapDungeonRewardItem.h"
#include "worldmapmodes/WorldMapItemConvertItem.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace P = ItemWindowParts;
using T = eServerAPIType;

namespace {

// A target and not a cap: the pass that reaches five is taken whole, so more than five players can
// be listed.
constexpr int MAX_CANDIDATE_TARGET = 5;
constexpr int64_t MIN_THRESHOLD = 200;
constexpr const char* ADD_ITEM = "AddItem";

// The scroll position and clip offset of each tab's list. LayOut places the lists with these
// values and ResetView returns to them, so a list scrolls back to exactly where it was laid out.
struct TabView {
    float y, clip;
};
constexpr TabView kTabViews[WorldMapDungeon::TAB_COUNT] = {{-52.83981f, 32.8f}, {-56.2f, 29}, {-56.2f, 29}, {-102.8f, 29}};

UserData* User() { return DataManager::Instance()->userData.get(); }

// The first pass that takes a candidate whose stage, or the 200 floor, is `need`: odd passes r reach
// c + 10r, even passes c - 10r (the first even pass reaches furthest).
int64_t FirstPass(int64_t need, int64_t c) {
    // Dividing with + 9 rounds up, and an even result moves on to the next odd pass, as only odd
    // passes reach upwards. With c = 180 and need = 200 the gap of 20 gives 2, then 3, and 180 +
    // 30 covers 200.
    int64_t r = need - c <= 10 ? 1 : (need - c + 9) / 10;
    if (r % 2 == 0) ++r;
    if (c - 20 >= need) r = std::min<int64_t>(r, 2);
    return r;
}

}  // namespace

WorldMapDungeon* WorldMapDungeon::Instance() { return DungeonWindowInstance(live_, "WorldMapDungeon"); }

// Computes for each candidate the pass that would take it, finds the pass at which enough are in,
// and keeps everyone up to that pass. With clearedStage 300 and best stages 150, 290, 305, 320,
// 340 and 400 the passes are 1, 1, 1, 3, 5 and 11. The fifth smallest is 5, so the player at 400
// is left out and the rows run 340, 320, 305, 290, 150.
std::vector<ArmyUserInfoClass> WorldMapDungeon::PickTeamMateCandidates(std::vector<ArmyUserInfoClass> candidates,
                                                                        int clearedStage) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ArmyUserInfoClass& a, const ArmyUserInfoClass& b) { return a.realMaxStage < b.realMaxStage; });
    const size_t target = std::min<size_t>(candidates.size(), MAX_CANDIDATE_TARGET);
    // Without this return an empty list would make target - 1 wrap around below.
    if (target == 0) return {};
    std::vector<int64_t> pass(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i)
        pass[i] = FirstPass(std::max<int64_t>(MIN_THRESHOLD, candidates[i].realMaxStage), clearedStage);
    std::vector<int64_t> sorted = pass;
    // Works on a copy because nth_element reorders its input, while pass[i] must keep matching
    // candidates[i].
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(target - 1), sorted.end());
    const int64_t lastPass = sorted[target - 1];  // the pass after which the list first holds enough
    // Within a pass the walk runs from the last candidate to the first.
    std::vector<std::pair<int64_t, size_t>> order;
    for (size_t i = candidates.size(); i-- > 0;)
        if (pass[i] <= lastPass) order.emplace_back(pass[i], candidates.size() - 1 - i);
    // The sort has to be stable to keep the backward walk within a pass. The second value of each
    // pair counts from the end of the list, so the next loop turns it back into an index.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ArmyUserInfoClass> picked;
    for (const auto& [p, back] : order) picked.push_back(candidates[candidates.size() - 1 - back]);
    // Players with the same best stage share a pass and were walked backwards, so this stable sort
    // leaves them in the reverse of the order they came in.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const ArmyUserInfoClass& a, const ArmyUserInfoClass& b) { return a.realMaxStage > b.realMaxStage; });
    return picked;
}

void WorldMapDungeon::RegisterTemplate() {
    DungeonFriendItem::RegisterTemplate();
    DungeonMonsterInfoItem::RegisterTemplate();
    WorldMapDungeonRewardItem::RegisterTemplate();
    WorldMapItemConvertItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapDungeon", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapDungeon");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<WorldMapDungeon>();
        // The button handlers hold this Ref instead of the raw pointer and look it up at each
        // press, so a press that finds no window does nothing.
        engine::Ref<WorldMapDungeon> self(w);
        auto tap = [self](void (WorldMapDungeon::*fn)()) {
            return [self, fn] {
                if (WorldMapDungeon* s = self.get()) (s->*fn)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        // Labels, borders, contents and lists are appended together, so one tab index is good for
        // all four vectors. ShowTab and ResetView do nothing unless there are TAB_COUNT lists.
        for (int i = 0; i < TAB_COUNT; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), [self, i] {
                if (WorldMapDungeon* s = self.get()) s->OnClick_Tab(i);
            });
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
            w->tabBorder.emplace_back(P::Sprite(tab->gameObject(), "Border"));
            engine::GameObject* content = P::Object(body, "TabContent" + std::to_string(i + 1));
            w->tabContent.emplace_back(content);
            w->tabList.push_back(P::MakeList(content, "ScrollView", 1));
        }
        engine::GameObject* prepare = w->tabContent[0].get();
        w->BuildPotionParts(prepare);
        w->closeButton = P::Button(body, "Close", [] { MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close); });
        // The groups are children of the preparation tab's content, so they vanish with it on the
        // other tabs. Group 0 holds the start button, group 1 the reset button with its ticket,
        // group 2 the time left. UpdateInfo relies on this numbering.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* group = P::Object(prepare, "Buttons" + std::to_string(i));
            w->buttonsContainer[i] = group;
            void (WorldMapDungeon::*click)() = i == 0 ? &WorldMapDungeon::OnClick_BattleStart
                                                      : (i == 1 ? &WorldMapDungeon::OnClick_DungeonReset : nullptr);
            widgets::Button* b = P::Button(group, "Button", click ? std::function<void()>(tap(click)) : std::function<void()>());
            // The third shows the time left for the day and runs nothing: it takes no touch.
            if (!click) engine::DestroyImmediate(b->gameObject()->GetComponent<widgets::TouchBox>());
            w->buttons[i] = b;
            w->buttonLabels[i] = P::Label(b->gameObject(), "Label");
        }
        // startButton and buttons[0] are the same button, so enabling or disabling either one acts
        // on both.
        w->startButton = w->buttons[0];
        w->timeProgress = P::Sprite(w->buttonsContainer[2].get(), "TimeProgress");
        w->timeProgress->type = widgets::Sprite::Type::Filled;
        widgets::Button* ticket = P::Button(w->buttonsContainer[1].get(), "Ticket", tap(&WorldMapDungeon::OnClick_TicketInfo));
        w->ticketFrame = ticket->gameObject();
        w->resetTicketCount = P::Label(ticket->gameObject(), "Count");
        engine::GameObject* convert = w->tabContent[3].get();
        w->itemConvertInfo = P::Object(convert, "ItemConvertInfo");
        w->itemConvertInfoLabel = P::Label(w->itemConvertInfo.get(), "Label");
        w->leftConvertTimeInfo = P::Label(convert, "LeftConvertTimeInfo");
        // Comes last because LayOut uses the refs filled in above.
        w->LayOut(body);
        return go;
    });
}

// The frame and tabs at the top, the info line under them; on the preparation tab the team-mate list, the
// potion slots and the start button (or the reset button with its ticket beside the time left); each other
// tab's list fills the window under the tabs.
void WorldMapDungeon::LayOut(engine::GameObject* body) {
    namespace L = widgets::Layout;
    LayOutFrame(body, TAB_COUNT);
    L::Place(info->gameObject(), {0, 405});
    constexpr engine::Vector2 row{640, 110};
    const float tops[TAB_COUNT] = {370, 420, 420, 370};
    const float bottoms[TAB_COUNT] = {-100, -560, -560, -560};
    for (size_t i = 0; i < TAB_COUNT && i < tabList.size(); ++i)
        tabList[i].LayOut(kTabViews[i].y, kTabViews[i].clip, tops[i], bottoms[i], row);
    L::Place(buttons[0]->gameObject(), {0, -470}, {260, 80});
    L::Place(buttons[1]->gameObject(), {-150, -470}, {260, 80});
    L::Place(ticketFrame.get(), {-150, -550}, {160, 50});
    L::Place(buttons[2]->gameObject(), {150, -470}, {260, 80});
    L::Place(timeProgress->gameObject(), {150, -550}, {260, 20});
    L::Place(leftConvertTimeInfo->gameObject(), {0, 405});
    L::Place(itemConvertInfo.get(), {0, 0});
}

// ---- showing

void WorldMapDungeon::Show(WorldMapUnit* unit) {
    // The unit may be null: UpdateInfo then hides all button groups and the tabs get no rows from
    // a record.
    dungeon = unit;
    // Clearing startBattle also makes OnResult drop a team-mate answer still on its way from an
    // earlier showing, as long as no new request has been sent.
    enterDungeon = startBattle = false;
    waitCnt = 0;
    askedUserNos_.clear();
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("월드맵 던전"));
    const std::string tabs[TAB_COUNT] = {Locale::Text("전투 준비"), Locale::Text("몬스터 정보"), Locale::Text("보상 정보"),
                                         Locale::Text("장비 아이템 변환")};
    for (size_t i = 0; i < tabLabel.size() && i < TAB_COUNT; ++i) P::SetText(tabLabel[i], tabs[i]);
    P::SetText(buttonLabels[0], Locale::Text("전투 시작"));
    P::SetText(buttonLabels[1], Locale::Text("던전 리셋"));
    P::SetText(info, Format::Str("* {0}", Locale::Text("전투를 함께할 플레이어 3명을 선택해 주세요.")));
    dungeonFriendList.clear();
    // Must come before ShowTab, which empties a list only while its flag is false. Rows of the
    // previously shown dungeon would otherwise stay.
    initedTab1 = initedTab2 = initedTab3 = initedTab4 = false;
    P::SetEnabled(buttons[0], true);
    P::SetEnabled(closeButton, true);
    ShowPotions();
    P::SetActive(itemConvertInfo, false);
    P::SetText(itemConvertInfoLabel, Locale::Text("해당 던전을 한 번 이상 클리어해야 아이템 변환 기능 사용이 가능합니다."));
    P::SetEnabled(startButton, true);
    ShowTab(0);
    UpdateInfo();
}

// Switches the visible tab at once and builds its rows 0.1 seconds later. The first three tabs are
// built once per showing, while the exchange tab is cleared and rebuilt at each visit.
void WorldMapDungeon::ShowTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TAB_COUNT || tabList.size() != TAB_COUNT) return;
    currentTabIndex = tabIndex;
    tabList[static_cast<size_t>(tabIndex)].SetDepthAbove(gameObject());
    for (int i = 0; i < TAB_COUNT; ++i) P::SetActive(tabContent[static_cast<size_t>(i)], i == tabIndex);
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    // Three entries are enough, because the branch for tab 3 is tested first and this array is
    // never read with that index.
    const bool built[3] = {initedTab1, initedTab2, initedTab3};
    const P::List& list = tabList[static_cast<size_t>(tabIndex)];
    if (tabIndex == 3) {
        const WorldMapDungeonInfo* record = dungeon ? dungeon->GetDungeonInfo() : nullptr;
        // The notice that the dungeon must be won first stays up while there is no record or no
        // win on it.
        P::SetActive(itemConvertInfo, !record || !record->IsCleared());
        UpdateInfo();
        list.Clear();
    } else if (!built[tabIndex]) {
        list.Clear();
    }
    engine::Ref<WorldMapDungeon> self(this);
    // Drops the build still pending from a quick earlier tap. Otherwise it would run with
    // currentTabIndex already on another tab, and ResetView would move the wrong list. The skipped
    // tab's flag is still false, so it is built on the next visit.
    CancelInvoke(ADD_ITEM);
    Invoke(ADD_ITEM, 0.1f, [self, tabIndex] {
        WorldMapDungeon* s = self.get();
        if (!s) return;
        switch (tabIndex) {
            case 0: s->AddItem1(); break;
            case 1: s->AddItem2(); break;
            case 2: s->AddItem3(); break;
            default: s->AddItem4(); break;
        }
    });
}

// Brings the buttons in line with the dungeon record: either the start button, or the reset button
// together with the time left. It hides everything first, so without a record nothing remains on
// show.
void WorldMapDungeon::UpdateInfo() {
    for (const auto& group : buttonsContainer) P::SetActive(group, false);
    const WorldMapDungeonInfo* record = dungeon ? dungeon->GetDungeonInfo() : nullptr;
    if (!record) return;
    if (record->CanEnter()) {
        P::SetActive(buttonsContainer[0], true);
        P::SetEnabled(buttons[0], true);
    } else {
        P::SetActive(buttonsContainer[1], true);
        P::SetActive(buttonsContainer[2], true);
        P::SetEnabled(buttons[2], true);
        P::SetText(resetTicketCount, Format::Str("x{0}", record->GetNeedTicketAmountForReset()));
        P::SetText(buttonLabels[2], Format::Str("{0}: {1}", Locale::Text("남은 시간"), record->GetRemainTime()));
        // GetRemainProgress grows from 0 to 1 as the wait passes, so the bar shows what is left.
        // With a quarter of the reset time to go the progress is 0.75 and the bar is filled to
        // 0.25.
        if (widgets::Sprite* bar = timeProgress.get()) bar->SetFillAmount(1 - record->GetRemainProgress());
    }
    if (currentTabIndex == 3) {
        P::SetText(leftConvertTimeInfo,
                   Format::Str("{0}: {1}", Locale::Text("1개 아이템 변환 가능 남은 시간"), record->GetRemainTimeForConvert()));
        // The exchange rows are refreshed from here so that they react when the waiting time runs
        // out while the tab is open.
        if (record->CanConvert()) UpdateConvertEnableButton();
    }
}

void WorldMapDungeon::UpdateConvertEnableButton() {
    for (const auto& row : convertItemList)
        if (WorldMapItemConvertItem* r = row.get()) r->UpdateEnableButton();
}

void WorldMapDungeon::FixedUpdate() {
    if (!GameManager::IsInited()) return;
    UpdateBattleStart();
    // UpdateInfo enables the start button whenever the dungeon can be entered. Running it during a
    // start would give the button back before the server has answered, hence the test of
    // enterDungeon.
    if (engine::Time::frameCount() % 60 == 0 && !enterDungeon) UpdateInfo();
}

void WorldMapDungeon::UpdateBattleStart() {
    if (!startBattle || engine::Time::frameCount() % 30 != 0) return;
    P::SetText(buttonLabels[0], Format::Str("{0}{1}", Locale::Text("로딩중"), std::string(static_cast<size_t>(waitCnt), '.')));
    // The count runs 0, 1, 2 and back to 0, so the text carries no dot, one dot or two, changing
    // on every thirtieth frame.
    waitCnt = waitCnt + 1 >= 3 ? 0 : waitCnt + 1;
}

// ---- the tabs' rows

void WorldMapDungeon::AddItem1() {
    if (initedTab1 || tabList.empty()) return;
    const std::vector<ArmyUserInfoClass> candidates = WorldMap::Instance()->GetBattleFriendList();
    // Returns before the flag is set, so a tab opened while the map has no players yet tries again
    // on the next visit.
    if (candidates.empty()) return;
    initedTab1 = true;
    UserData* user = User();
    // Without user data the stage counts as 0. A player at or below 200 then falls in pass 21,
    // since 0 + 210 is the first odd reach that covers 200.
    const int cleared = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
    const std::vector<ArmyUserInfoClass> picked = PickTeamMateCandidates(candidates, cleared);
    for (size_t i = 0; i < picked.size(); ++i) {
        engine::GameObject* go = P::MakeRow(tabList[0], DungeonFriendItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<DungeonFriendItem>() : nullptr;
        if (!row) continue;
        // The last argument is true for the first three rows, which are the players with the
        // highest best stages, as picked is sorted downwards.
        row->Init(this, picked[i], i < TEAM_MEMBER_COUNT);
        dungeonFriendList.emplace_back(row);
    }
    ResetView();
}

void WorldMapDungeon::AddItem2() {
    const WorldMapDungeonInfo* record = dungeon ? dungeon->GetDungeonInfo() : nullptr;
    // The flag is set only once a record is there, so opening the tab without one does not mark it
    // as built.
    if (initedTab2 || !record || tabList.size() < 2) return;
    initedTab2 = true;
    for (eUnitID unit : record->unitList) {
        engine::GameObject* go = P::MakeRow(tabList[1], DungeonMonsterInfoItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<DungeonMonsterInfoItem>() : nullptr) row->Init(unit);
    }
    ResetView();
}

void WorldMapDungeon::AddItem3() {
    const WorldMapDungeonInfo* record = dungeon ? dungeon->GetDungeonInfo() : nullptr;
    if (initedTab3 || !record || tabList.size() < 3) return;
    initedTab3 = true;
    for (const WorldMapDungeonRewardInfo& reward : record->worldMapDungeonRewardList) {
        engine::GameObject* go = P::MakeRow(tabList[2], WorldMapDungeonRewardItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<WorldMapDungeonRewardItem>() : nullptr) row->Init(reward);
    }
    ResetView();
}

void WorldMapDungeon::AddItem4() {
    WorldMapUnit* unit = dungeon.get();
    const WorldMapDungeonInfo* record = unit ? unit->GetDungeonInfo() : nullptr;
    if (!record || tabList.size() < 4) return;
    // This tab has no built flag: ShowTab has just emptied the list, so the old row refs are
    // dropped here and collected anew for UpdateConvertEnableButton.
    convertItemList.clear();
    for (const WorldMapDungeonItemConvertInfo& row : record->worldMapDungeonConvertItemList) {
        engine::GameObject* go = P::MakeRow(tabList[3], WorldMapItemConvertItem::TEMPLATE_NAME);
        auto* item = go ? go->GetComponent<WorldMapItemConvertItem>() : nullptr;
        if (!item) continue;
        item->Init(this, unit, row);
        convertItemList.emplace_back(item);
    }
    ResetView();
}

// Acts on currentTabIndex and not on the list just filled, so the AddItem methods rely on their
// tab still being the current one.
void WorldMapDungeon::ResetView() {
    if (tabList.size() != TAB_COUNT) return;
    const TabView& view = kTabViews[currentTabIndex];
    tabList[static_cast<size_t>(currentTabIndex)].ResetView({0, view.y, 0}, {0, view.clip});
}

// ---- buttons

bool WorldMapDungeon::IsStartButtonEnable() const {
    const widgets::Button* b = startButton.get();
    return !b || b->isEnabled();
}

// Tabs do not react while the start button is disabled, that is during a start. ShowTab can call
// UpdateInfo, which would enable the start button again.
void WorldMapDungeon::OnClick_Tab(int tabIndex) {
    const widgets::Button* first = buttons[0].get();
    if ((first && !first->isEnabled()) || !IsStartButtonEnable()) return;
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex);
}

void WorldMapDungeon::OnClick_TicketInfo() {
    SoundManager::PlayButtonClick();
    ToolTip::Show(ticketFrame.get(), Util::GetAssetString(eAssetType::DungeonTicket), ePosDirection::Auto, false);
}

void WorldMapDungeon::OnClick_DungeonReset() {
    SoundManager::PlayButtonClick();
    WorldMapDungeonInfo* record = dungeon ? dungeon->GetDungeonInfo() : nullptr;
    if (!record) return;
    const int need = record->GetNeedTicketAmountForReset();
    DataManager* data = DataManager::Instance();
    // The amount is checked before it is taken off, and UpdateInfo follows at once so that the
    // buttons match the reset record without waiting for the periodic refresh.
    if (data->IsEnoughAsset(eAssetType::ResetTicket, need)) {
        data->UpdateAsset(eAssetType::ResetTicket, -need);
        record->DoReset();
        UpdateInfo();
        return;
    }
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::ResetTicket,
                                        static_cast<int64_t>(need), true);
}

void WorldMapDungeon::OnClick_BattleStart() {
    SoundManager::PlayButtonClick();
    // Both refusals, for a missing ticket and for a wrong team size, return before any flag or
    // button changes, so there is nothing to restore.
    if (!DataManager::Instance()->IsEnoughAsset(eAssetType::DungeonTicket, 1)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::DungeonTicket,
                                            int64_t{1}, true);
        return;
    }
    int chosen = 0;
    for (const auto& row : dungeonFriendList)
        if (const DungeonFriendItem* r = row.get(); r && r->IsSelected()) ++chosen;
    if (chosen != TEAM_MEMBER_COUNT) {
        // A refused team size leaves the countdown running: the start does not proceed.
        const std::string text = chosen < TEAM_MEMBER_COUNT ? Locale::Text("전투를 함께할 플레이어 3명을 선택해 주세요.")
                                                            : Locale::Text("3명만 선택 가능합니다.");
        Toast::Show(eToastType::NormalMessage, text, 0, 2.3f);
        return;
    }
    // From here on the start is under way. The connection check alone leads on to DungeonStart,
    // and a failed check leads to RestoreStart.
    enterDungeon = true;
    SetRowsDisabled(true);
    P::SetEnabled(startButton, false);
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, T::JustCheckConnect);
}

// Second step of a start, run once the connection check has succeeded. It stores the selected
// players on the unit, locks the remaining buttons and asks the server for those players' saved
// states.
void WorldMapDungeon::DungeonStart() {
    WorldMapUnit* unit = dungeon.get();
    if (!unit) return;
    unit->startBattleFriendList.clear();
    for (const auto& row : dungeonFriendList)
        if (const DungeonFriendItem* r = row.get(); r && r->IsSelected()) unit->startBattleFriendList.push_back(r->GetArmyData());
    P::SetEnabled(buttons[0], false);
    P::SetEnabled(closeButton, false);
    P::SetEnabled(autoSelectButton, false);
    P::SetEnabled(allEmptyButton, false);
    // Set before the request goes out, because OnResult ignores a team-mate answer while this is
    // false.
    startBattle = true;
    RequestWorldMapBattleFriendListClass request;
    // Kept in a member because OnResult needs the same numbers later to pick the matching records
    // and put them in this order.
    askedUserNos_.clear();
    for (size_t i = 0; i < unit->startBattleFriendList.size() && i < TEAM_MEMBER_COUNT; ++i)
        askedUserNos_.push_back(unit->startBattleFriendList[i].userNo);
    request.userNoList = askedUserNos_;
    // The ticket is taken once the team-mates have come back: a failed request costs nothing.
    WWWManager::Instance()->CallServerAPI(this, T::RequestWorldMapBattleFriendList, request.ToJson());
}

// Freezes the selection during a start, so that DungeonStart reads the same three players that
// OnClick_BattleStart counted before the connection check.
void WorldMapDungeon::SetRowsDisabled(bool disabled) {
    for (const auto& row : dungeonFriendList)
        if (DungeonFriendItem* r = row.get()) r->SetToggleDisable(disabled);
}

// Undoes the changes of both OnClick_BattleStart and DungeonStart, so it serves a failure at
// either step. The label has to be written back because UpdateBattleStart has replaced it with the
// loading text.
void WorldMapDungeon::RestoreStart() {
    enterDungeon = startBattle = false;
    waitCnt = 0;
    P::SetText(buttonLabels[0], Locale::Text("전투 시작"));
    for (const auto& b : {buttons[0], closeButton, autoSelectButton, allEmptyButton, startButton}) P::SetEnabled(b, true);
    SetRowsDisabled(false);
}

void WorldMapDungeon::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == T::JustCheckConnect) {
        LoadingManager::Instance()->SetShowIndicator(false);
        if (result != eServerResult::OK) {
            Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, 2.3f);
            RestoreStart();
            return;
        }
        DungeonStart();
        return;
    }
    // A team-mate answer counts only while a request is under way; after a restore, a new Show or
    // a finished start it is dropped.
    if (apiType != T::RequestWorldMapBattleFriendList || !startBattle) return;
    WorldMapUnit* unit = dungeon.get();
    // A failed call leaves reply null and so friends empty, which ends in the same error path as
    // an answer without any of the asked players.
    const auto* reply = result == eServerResult::OK ? WWWRecord<WorldMapBattleFriendListClass>(data) : nullptr;
    // Read as every other player's record is; only the players asked for, each once, in the order asked.
    std::vector<std::shared_ptr<UserData>> friends;
    if (reply)
        for (int asked : askedUserNos_)
            for (const SaveDataClass& record : reply->userSaveDataList) {
                // The user number is read from the UserData built from the record, so each record
                // is converted before it can be compared. Records of players who were not asked
                // for are passed over.
                auto user = std::make_shared<UserData>(record);
                if (user->GetUserNo() != asked || asked <= 0) continue;
                friends.push_back(std::move(user));
                break;
            }
    // The ticket is checked a second time because the balance may have changed since the button
    // was pressed. One returned player is enough to go on, so the team can be smaller than three.
    DataManager* dataManager = DataManager::Instance();
    // A window closed meanwhile (the back key) starts nothing either.
    if (!unit || friends.empty() || !dataManager->IsEnoughAsset(eAssetType::DungeonTicket, 1) ||
        !gameObject()->activeInHierarchy()) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
        RestoreStart();
        return;
    }
    // Stored before the window closes with Confirm, so that whatever reacts to the close can
    // already read the team-mates from the unit.
    unit->startBattleFriendUserDataList = std::move(friends);
    UsePortion();
    dataManager->UpdateAsset(eAssetType::DungeonTicket, -1);
    // Saves after the ticket is taken, so the saved state includes the cost of the battle.
    dataManager->ForceSaveData(true, false, false);
    startBattle = false;
    CloseOwnMessageBox(eMessageBoxType::WorldMapDungeon, eMessageBoxResult::Confirm);
}

// Answers from message boxes, such as the one for missing tickets that is opened with this window
// as receiver, are left to the base class. Server answers arrive in the other overload.
void WorldMapDungeon::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) {
    PotionSlotWindow::OnResult(messageBoxType, result, go);
}
