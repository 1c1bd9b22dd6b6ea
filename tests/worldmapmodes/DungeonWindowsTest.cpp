// The windows that start the world-map dungeons: the team-mate candidates around the player's best stage,
// the potion slots (auto-select, exclusion of a chosen kind, the rates a battle start sums), the world-map
// dungeon window's start, refusals and paid reset, the equipment conversion's price and timing, and the
// infinity, material and basement windows' open and closed days and their ways into the battle.
#include <vector>

#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemUIScene.h"
#include "itemui/StorageUI.h"
#include "items/InventoryManager.h"
#include "player/StorageManager.h"
#include "player/UserCharacterData.h"
#include "server/PvPRecords.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/DungeonFriendItem.h"
#include "worldmapmodes/SelectPotionUI.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapDungeonScene.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapItemConvertItem.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

using I = eItemID;

ArmyUserInfoClass Player(int userNo, int stage) {
    ArmyUserInfoClass p;
    p.userNo = userNo;
    p.nickname = "P";
    p.nickname += std::to_string(userNo);
    p.realMaxStage = stage;
    return p;
}

// Reduces a candidate list to its best stages without sorting them, so comparing the result checks
// the order of the pick as well as who was picked.
std::vector<int> Stages(const std::vector<ArmyUserInfoClass>& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p.realMaxStage);
    return out;
}

// Table test of the pick alone, with no window involved. Odd passes raise the threshold above the
// cleared stage and even passes lower it, ten stages further each time. A player is taken once
// their stage is at or under the threshold, and passes stop when five or more are held. The last
// pass is kept whole, so a result can be longer than five.
TEST(TeamMateCandidates, PassesWidenAroundTheBestStageUntilFiveAreTakenHighestFirst) {
    struct Case {
        const char* what;
        int cleared;
        std::vector<int> stages;
        std::vector<int> expected;
    };
    // First row traced: 1010 lets in 1005, 990, 150 and 980. 980 adds nobody. 1030 adds 1015 and
    // 1030, which makes six and ends the search, so 3000 stays out. In the row with two billion,
    // widening by ten a pass would need about 200 million passes, so a pick that really looped
    // there would show up as a hanging test.
    const Case cases[] = {
        // Pass 1 (1010) takes four, pass 2 (980) none new, pass 3 (1030) two more: six, past the five.
        {"three passes", 1000, {1005, 990, 1015, 150, 3000, 980, 1030}, {1030, 1015, 1005, 990, 980, 150}},
        {"fewer than five: all at once", 5000, {4990, 300}, {4990, 300}},
        // A new player: nobody is taken before an odd pass's threshold reaches 200 (pass 21, 210).
        {"the 200 floor", 0, {50, 100}, {100, 50}},
        {"a far stage is reached, not looped to", 0, {2'000'000'000}, {2'000'000'000}},
        {"nobody on the map", 1000, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ArmyUserInfoClass> list;
        // Numbers run from 1 in list order, so each player in a case is distinct even if two
        // stages were equal.
        for (size_t i = 0; i < c.stages.size(); ++i) list.push_back(Player(static_cast<int>(i + 1), c.stages[i]));
        EXPECT_EQ(Stages(WorldMapDungeon::PickTeamMateCandidates(list, c.cleared)), c.expected);
    }
}

// Fixture for the window tests. It registers the templates, builds the game and item screens under
// one root, and then drives the windows through the message box stack. The helpers open a window,
// store potions, fill the player list and read widgets back, so a test can act by calling click
// handlers and then look at labels, assets and stored counts.
class DungeonWindowsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        WorldMapDungeonScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        stack = MessageBoxManager::Instance();
        InventoryUI::Init();
        StorageUI::Init();
        storage = StorageManager::Instance();
    }
    // These are static values and outlive the fixture object. Several tests end with a window
    // still open, so without the reset the next test would start with a stack depth and show flags
    // left over from this one.
    void TearDown() override {
        CharacterInventoryUI::show = false;
        WorldMap::SetShow(false);
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    // Gives the time string for a moment counted from the fixture's fixed now: At(-60) is a minute
    // ago, At(6 * 3600) six hours ahead.
    static std::string At(int64_t sec) { return Util::GetAddTime(kNow, sec); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    template <class W>
    W* Window(eMessageBoxType kind) {
        // Yields null both when the stack has no object of this kind and when the object lacks the
        // component, so assert on the result before using it where the window might not be there.
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // The quality comes from the item's own data rather than from the caller, so a rare and a
    // normal potion each carry their proper grade. The stack goes straight into the kingdom
    // storage, which is where the potion windows look.
    ItemInfo::Ptr Potion(I id, int count) {
        ItemInfo::Ptr p = Make(id, ItemData::Instance()->GetItem(id)->itemQuality, count);
        storage->AddItem(p);
        return p;
    }
    // The readers below accept a missing widget and answer "" or false. An expected "" or
    // EXPECT_FALSE therefore passes for an absent widget too; pair it with a positive check where
    // presence matters, as the tests do by also checking the enabled or shown state.
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : ""; }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    std::string NormalToast() { return Text(Toast::Instance()->normalLabel); }
    std::string WorldMapToast() { return Text(Toast::Instance()->worldLabel); }
    // One entry per slot in slot order, with 0 for an empty one, so a comparison shows the
    // position as well as the choice. The ids met below are 10029 for the rare defence potion,
    // 10024 for the normal one and 10023 for the normal attack and stamina one.
    static std::vector<int> SlotIds(const PotionSlotWindow& w) {
        std::vector<int> ids;
        for (const SelectPotionItem& s : w.SelectPotionItems) ids.push_back(s.IsEmpty() ? 0 : static_cast<int>(s.item->itemID));
        return ids;
    }

    // The monster of dungeon `level` on the map, with the window opened on it as a touch opens it.
    WorldMapDungeon* OpenDungeon(int level) {
        // Levels count from 1 and the list from 0, so level 5 is entry 4. Anything the window
        // should show on opening, such as a cleared record or the other players, has to be set
        // before this call.
        unit = WorldMapUnit::Create(nullptr);
        unit->Init(user->worldMapDungeonData.dungeonList.at(static_cast<size_t>(level - 1)));
        stack->Show(unit, eMessageBoxType::WorldMapDungeon, unit);
        Frames(8);  // the rows come 0.1 s later
        return Window<WorldMapDungeon>(eMessageBoxType::WorldMapDungeon);
    }
    // The world map's list of other players.
    void OtherPlayers(const std::vector<int>& stages) {
        // Replaces the list instead of adding to it. Numbers start at 101, so three stages give
        // players 101 to 103.
        WorldMap* map = WorldMap::Instance();
        map->friendList.clear();
        for (size_t i = 0; i < stages.size(); ++i) map->friendList.push_back(Player(static_cast<int>(101 + i), stages[i]));
    }

    MessageBoxManager* stack = nullptr;
    StorageManager* storage = nullptr;
    // Null until OpenDungeon runs; each call puts a new unit here.
    WorldMapUnit* unit = nullptr;
};

// ---- potion slots

TEST_F(DungeonWindowsTest, AutoSelectTakesTheRareGradeOfEachKindAndThePickerThenOffersNeitherGrade) {
    WorldMapInfinityDungeon* window = WorldMapInfinityDungeon::Instance();
    stack->Show(nullptr, eMessageBoxType::WorldMapInfinityDungeon);
    window->OnClick_AutoSelectPotion();  // nothing stored
    EXPECT_EQ(WorldMapToast(), "왕국 창고에 포션이 없습니다.");
    EXPECT_EQ(SlotIds(*window), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(Enabled(window->emptyAllButton));

    // Three normal defence potions against a single rare one: the rare grade must win although it
    // is the smaller stack. The attack and stamina kind exists only in its normal grade, so that
    // grade is taken. Slots fill from the first, giving 10029, 10023 and three zeros.
    Potion(I::PortionDefence, 3);
    Potion(I::RarePortionDefence, 1);
    Potion(I::PortionAttackStamina, 2);
    window->OnClick_AutoSelectPotion();
    EXPECT_EQ(SlotIds(*window), (std::vector<int>{10029, 10023, 0, 0, 0}));
    EXPECT_TRUE(Enabled(window->emptyAllButton));

    // The picker for the third slot: both chosen kinds are off the offer, both grades of each.
    window->SelectPotionItems[2].OnClick_ItemInfo();
    ASSERT_TRUE(SelectPotionUI::IsShow());
    Frames(8);
    // The storage still holds all three stacks at this point, since choosing a potion does not
    // take it out. The empty list therefore comes from excluding the chosen kinds, and the same
    // text is shown as for an empty storage.
    EXPECT_TRUE(Window<SelectPotionUI>(eMessageBoxType::SelectPotionUI)->itemList.empty());
    EXPECT_EQ(Text(Window<SelectPotionUI>(eMessageBoxType::SelectPotionUI)->info), "왕국 창고에 포션이 없습니다.");
    stack->CloseMessageBox();
    Frames(30);  // the closing animation

    // A tap on a filled slot shows its tool tip and never opens the picker; emptying the last filled slot
    // by hand leaves empty-all enabled until empty-all runs.
    window->SelectPotionItems[0].OnClick_ItemInfo();
    EXPECT_FALSE(SelectPotionUI::IsShow());
    window->SelectPotionItems[0].OnClick_Remove();
    window->SelectPotionItems[1].OnClick_Remove();
    EXPECT_TRUE(Enabled(window->emptyAllButton));
    window->OnClick_SetEmptyAllPotion();
    EXPECT_FALSE(Enabled(window->emptyAllButton));

    // By hand: the picker lists rare before normal; its select button fills the remembered slot.
    window->SelectPotionItems[3].OnClick_ItemInfo();
    Frames(8);
    SelectPotionUI* picker = Window<SelectPotionUI>(eMessageBoxType::SelectPotionUI);
    // With every slot empty again nothing is excluded, so all three stacks are offered, both
    // defence grades among them.
    ASSERT_EQ(picker->itemList.size(), 3u);
    EXPECT_EQ(picker->itemList[0]->itemInfo->itemID, I::RarePortionDefence);
    EXPECT_EQ(picker->itemList[1]->itemInfo->itemID, I::PortionDefence);
    EXPECT_EQ(picker->itemList[2]->itemInfo->itemID, I::PortionAttackStamina);
    // Row 1 is the normal defence potion. It has to land in the fourth slot, the one that was
    // tapped, and not in the first free slot: 10024 at index 3.
    picker->itemList[1]->OnClick_Select();
    Frames(30);
    EXPECT_FALSE(SelectPotionUI::IsShow());
    EXPECT_EQ(SlotIds(*window), (std::vector<int>{0, 0, 0, 10024, 0}));
}

TEST_F(DungeonWindowsTest, ABattleStartSumsTheRatesPerStatAndTakesOnePieceOfEachPotion) {
    WorldMapInfinityDungeon* window = WorldMapInfinityDungeon::Instance();
    stack->Show(nullptr, eMessageBoxType::WorldMapInfinityDungeon);
    window->UsePortion();  // empty slots
    for (float v : window->statValue) EXPECT_EQ(v, 0.0f);

    stack->Show(nullptr, eMessageBoxType::WorldMapInfinityDungeon);
    Potion(I::RarePortionDefence, 2);
    Potion(I::PortionCriticalTough, 1);
    window->SetAutoSelectPotion();
    window->UsePortion();
    // The index is the numeric value of the stat. Two potions raise two stats each, and the ten
    // zeros matter as much as the rates, because a rate booked on the wrong stat fails there.
    const float expected[14] = {0, 0, 1.5f, 1.5f, 0, 0, 0.2f, 0, 0, 0, 0, 0.2f, 0, 0};
    for (int s = 0; s < 14; ++s) EXPECT_FLOAT_EQ(window->GetCalcPotionStatPlusRate(static_cast<eStatType>(s)), expected[s]) << s;
    // One piece goes from each stack, not the whole stack: 2 becomes 1 and 1 becomes 0.
    EXPECT_EQ(storage->GetItemCount(I::RarePortionDefence), 1);
    EXPECT_EQ(storage->GetItemCount(I::PortionCriticalTough), 0);
    // The emptied stack's rate stays for the battle; the slots ignore taps until the window is shown again.
    EXPECT_FLOAT_EQ(window->GetPotionStatPlusRate(eStatType::Tough), 0.2f);
    for (const SelectPotionItem& slot : window->SelectPotionItems) EXPECT_TRUE(slot.isDisable);
    window->SelectPotionItems[4].OnClick_ItemInfo();
    EXPECT_FALSE(SelectPotionUI::IsShow());
}

// ---- the world-map dungeon window

TEST_F(DungeonWindowsTest, WithFourPlayersTheFirstThreeStartChosenAndAWrongTeamSizeIsToldWithoutStopping) {
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1000);
    // Four players are fewer than five, so all of them become candidates, even 1200, which is well
    // above the cleared stage of 1000. The input is unsorted on purpose to show that the rows are
    // ordered highest first.
    OtherPlayers({1200, 900, 1100, 1000});
    // UpdateAsset adds a difference, so passing the target minus the current amount sets exactly
    // five tickets whatever the fixture starts with.
    data->UpdateAsset(eAssetType::DungeonTicket, 5 - data->GetAssetAmount(eAssetType::DungeonTicket));
    WorldMapDungeon* window = OpenDungeon(1);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->dungeonFriendList.size(), 4u);
    const int order[] = {1200, 1100, 1000, 900};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(window->dungeonFriendList[i]->userData.realMaxStage, order[i]);
        EXPECT_EQ(window->dungeonFriendList[i]->IsSelected(), i < 3);
    }
    // The toggle itself accepts a fourth choice; the team size is judged only when the battle is
    // started.
    window->dungeonFriendList[3]->toggle->OnClick();
    ASSERT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 5);
    ASSERT_TRUE(window->dungeonFriendList[3]->IsSelected());
    window->OnClick_BattleStart();
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), eMessageBoxType::WorldMapDungeon);
    EXPECT_EQ(NormalToast(), "3명만 선택 가능합니다.");
    EXPECT_FALSE(window->enterDungeon);  // the countdown keeps refreshing
    // Switching off the fourth and third rows leaves two chosen, the case on the other side of
    // three, which has its own message.
    window->dungeonFriendList[3]->toggle->OnClick();
    window->dungeonFriendList[2]->toggle->OnClick();
    window->OnClick_BattleStart();
    EXPECT_EQ(NormalToast(), "전투를 함께할 플레이어 3명을 선택해 주세요.");
    EXPECT_FALSE(window->enterDungeon);
    EXPECT_TRUE(Enabled(window->startButton));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 5);

    // Three chosen and no connection: told, and everything takes touches again.
    window->dungeonFriendList[2]->toggle->OnClick();
    window->OnClick_BattleStart();
    Frames(2);
    EXPECT_EQ(WorldMapToast(), Toast::GetMessage(eToastMessage::NeedToConnect));
    EXPECT_TRUE(Enabled(window->startButton));
    EXPECT_FALSE(window->dungeonFriendList[0]->isDisable);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 5);
}

TEST_F(DungeonWindowsTest, AFailedTeamMateReplyCostsNoTicketOrPotionAndGivesTheButtonsBack) {
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1000);
    OtherPlayers({1200, 1100, 1000});
    data->UpdateAsset(eAssetType::DungeonTicket, 2 - data->GetAssetAmount(eAssetType::DungeonTicket));
    Potion(I::PortionDefence, 1);
    WorldMapDungeon* window = OpenDungeon(1);
    window->OnClick_AutoSelectPotion();
    ASSERT_EQ(SlotIds(*window)[0], 10024);

    // While the start button is held (a start under way) the potion buttons keep the slots as they are.
    window->startButton->SetIsEnabled(false);
    window->OnClick_SetEmptyAllPotion();
    window->SelectPotionItems[0].OnClick_Remove();
    EXPECT_EQ(SlotIds(*window)[0], 10024);
    // Back to the idle state, because the starts below are checked for giving this button back.
    window->startButton->SetIsEnabled(true);

    // The team-mate request fails (no connection), and a reply naming nobody asked for is no team either.
    WorldMapBattleFriendListClass stranger;
    stranger.userSaveDataList.emplace_back();
    for (bool failed : {true, false}) {
        SCOPED_TRACE(failed);
        // Without a connection this call fails by itself and clears startBattle, which is the
        // whole of the first round. The second round sets the flag again by hand so that OnResult
        // meets a request that seems to be waiting for its answer.
        window->DungeonStart();
        if (!failed) {
            window->startBattle = true;  // the request under way, as with a connection
            window->OnResult(eServerAPIType::RequestWorldMapBattleFriendList, eServerResult::OK, std::any(stranger));
        }
        EXPECT_FALSE(window->startBattle);
        EXPECT_EQ(Text(window->buttonLabels[0]), "전투 시작");
        EXPECT_EQ(WorldMapToast(), Toast::GetMessage(eToastMessage::OccurError));
        for (const auto& b : {window->buttons[0], window->closeButton, window->autoSelectButton, window->startButton})
            EXPECT_TRUE(Enabled(b));
        EXPECT_FALSE(window->dungeonFriendList[0]->isDisable);
        // The ticket and the potion are compared with their starting amounts after both kinds of
        // failure, so neither may be charged before a usable team has arrived.
        EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 2);
        EXPECT_EQ(storage->GetItemCount(I::PortionDefence), 1);
        EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
        Toast::Hide(true);
    }
}

TEST_F(DungeonWindowsTest, AWonDungeonShowsItsCountdownAndResetTicketsReopenIt) {
    user->worldMapDungeonData.dungeonList.at(4)->SetCleared();  // level 5: two tickets
    WorldMapDungeon* window = OpenDungeon(5);
    EXPECT_FALSE(Shown(window->buttonsContainer[0]));
    EXPECT_TRUE(Shown(window->buttonsContainer[1]));
    EXPECT_EQ(Text(window->resetTicketCount), "x2");
    // Only the beginning of the label is compared, since the rest is the time left.
    EXPECT_EQ(Text(window->buttonLabels[2]).rfind("남은 시간: ", 0), 0u);
    // One ticket against a price of two: the question about missing assets opens and the single
    // ticket stays.
    data->UpdateAsset(eAssetType::ResetTicket, 1 - data->GetAssetAmount(eAssetType::ResetTicket));
    window->OnClick_DungeonReset();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::ResetTicket), 1);
    stack->CloseMessageBox();
    // Adds two to the one left over, making three; the reset takes two and leaves one.
    data->UpdateAsset(eAssetType::ResetTicket, 2);
    window->OnClick_DungeonReset();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::ResetTicket), 1);
    EXPECT_TRUE(Shown(window->buttonsContainer[0]));
    EXPECT_FALSE(Shown(window->buttonsContainer[1]));
}

// ---- equipment conversion

TEST_F(DungeonWindowsTest, AConversionCostsItsPriceAndSwapsBooksAndSavesTogetherAfterTwoSeconds) {
    WorldMapDungeonInfo& record = *user->worldMapDungeonData.dungeonList.at(10);  // level 11: Excalibur, two armours
    record.clearedCount = 1;
    // A conversion needs a dungeon that was cleared and a waiting time that has passed, so the
    // record gets one clear and a time a minute ago. Both are set before the window opens. The
    // reference also lets the test read the new time after the exchange.
    record.canConvertTime = At(-60);
    WorldMapDungeon* window = OpenDungeon(11);
    window->OnClick_Tab(3);
    Frames(8);
    ASSERT_EQ(window->convertItemList.size(), 3u);
    WorldMapItemConvertItem* sword = window->convertItemList[0].get();
    EXPECT_EQ(sword->GetNeedAssetAmount(), 10000);
    EXPECT_EQ(window->convertItemList[1]->GetNeedAssetAmount(), 5000);
    EXPECT_EQ(Text(sword->assetAmount), "10,000");
    EXPECT_FALSE(Enabled(sword->buttonConvert));  // nothing chosen

    ItemInfo::Ptr source = Make(I::Sword, eItemQuality::S, 1, 30);
    // The sword has to be in the inventory, not merely chosen in the row, because the exchange
    // removes it from there.
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(source));
    sword->SetSourceItem(source);
    EXPECT_EQ(Text(sword->reinforce), "+30");
    ASSERT_TRUE(Enabled(sword->buttonConvert));
    // Exactly 12,000 jewels less the price of 10,000 leaves 2,000. The price is taken on the
    // click, while the swap waits for the progress bar.
    data->UpdateAsset(eAssetType::Jewel, 12000 - data->GetAssetAmount(eAssetType::Jewel));
    sword->OnClick_Button();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 2000);
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapItemConvertProgress));
    Seconds(1.0);
    stack->CloseMessageBox();  // the back key while the bar runs
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapItemConvertProgress));
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(I::Excalibur), 0);
    // Together with the second above this makes 2.1 seconds, just past the two the bar runs. At
    // 1.0 the old sword was still unexchanged.
    Seconds(1.1);
    // Exchanged and booked before the window closes: 30 days on this main server.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(I::Sword), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(I::Excalibur), 1);
    // 30 days of 86,400 seconds are 2,592,000; the tolerance of five absorbs the time that passes
    // while the test runs.
    EXPECT_NEAR(static_cast<double>(Util::GetDiffSec(record.canConvertTime, Util::Now())), 2592000.0, 5.0);
    stack->CloseMessageBox();
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::WorldMapItemConvertProgress));
    // The waiting time belongs to the dungeon's record, so one conversion locks all three rows,
    // not just the sword's.
    for (const auto& row : window->convertItemList) EXPECT_FALSE(Enabled(row->buttonConvert));
    EXPECT_EQ(sword->sourceItem, nullptr);
}

// ---- the floor dungeon windows

TEST_F(DungeonWindowsTest, TheFloorWindowsShowStartOnOpenDaysAndTheTimeLeftOnClosedOnes) {
    struct Kind {
        eMessageBoxType type;
        std::string UserSaveData::*date;
        // A function rather than a pointer, so the window is fetched only when the loop reaches
        // it. The casts to the shared base give the three lambdas one return type, which lets them
        // fit this field.
        FloorDungeonWindow* (*window)();
    };
    const Kind kinds[] = {
        {eMessageBoxType::WorldMapInfinityDungeon, &UserSaveData::dailyInfinityDungeonDate, [] { return static_cast<FloorDungeonWindow*>(WorldMapInfinityDungeon::Instance()); }},
        {eMessageBoxType::WorldMapMaterialDungeon, &UserSaveData::dailyMaterialDungeonDate, [] { return static_cast<FloorDungeonWindow*>(WorldMapMaterialDungeon::Instance()); }},
        {eMessageBoxType::WorldMapBasementDungeon, &UserSaveData::dailyBasementDungeonDate, [] { return static_cast<FloorDungeonWindow*>(WorldMapBasementDungeon::Instance()); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.type));
        user->userSaveData.*k.date = At(-1);  // passed: cleared on showing
        stack->Show(nullptr, k.type);
        // This pointer is used again after the window has been closed and shown a second time, so
        // the test relies on the instance surviving a close.
        FloorDungeonWindow* w = k.window();
        EXPECT_TRUE((user->userSaveData.*k.date).empty());
        EXPECT_TRUE(Shown(w->buttonsContainer[0]));
        EXPECT_FALSE(Shown(w->buttonsContainer[1]));
        stack->CloseMessageBox();

        // A date in the future means closed until then. Six hours of a 24-hour day give a bar of 6
        // / 24 = 0.25.
        user->userSaveData.*k.date = At(6 * 3600);
        stack->Show(nullptr, k.type);
        EXPECT_FALSE(Shown(w->buttonsContainer[0]));
        EXPECT_TRUE(Shown(w->buttonsContainer[1]));
        EXPECT_EQ(Text(w->buttonLabels[1]), "남은 시간: 6시");
        EXPECT_FLOAT_EQ(w->timeProgress->fillAmount(), 0.25f);
        stack->CloseMessageBox();
        (user->userSaveData.*k.date).clear();
    }
}

TEST_F(DungeonWindowsTest, EachFloorWindowEntersItsRunItsOwnWay) {
    // Infinity: at once, with the potions used up and the window closed.
    Potion(I::RarePortionAttackStamina, 1);
    stack->Show(nullptr, eMessageBoxType::WorldMapInfinityDungeon);
    WorldMapInfinityDungeon* infinity = WorldMapInfinityDungeon::Instance();
    infinity->SetAutoSelectPotion();
    infinity->OnClick_BattleStart();
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::InfinityDungeon);
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::WorldMapInfinityDungeon));
    EXPECT_TRUE(infinity->enterDungeon);
    EXPECT_FLOAT_EQ(infinity->GetCalcPotionStatPlusRate(eStatType::Attack), 1.5f);
    EXPECT_EQ(storage->GetItemCount(I::RarePortionAttackStamina), 0);
    // Put back so that the next game type check cannot pass on the value this run left behind.
    GameManager::Instance()->currentGameType = eGameType::Stage;

    // Material: the formation window first; only its Confirm enters.
    stack->Show(nullptr, eMessageBoxType::WorldMapMaterialDungeon);
    WorldMapMaterialDungeon* material = WorldMapMaterialDungeon::Instance();
    material->OnClick_BattleStart();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::GuildBattleSearch));
    // Closing the formation window without confirming must lead back to the material window with
    // no run begun; the second try differs only in its result, Confirm.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapMaterialDungeon));
    EXPECT_FALSE(material->enterDungeon);
    material->OnClick_BattleStart();
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::MaterialDungeon);
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::WorldMapMaterialDungeon));
    GameManager::Instance()->currentGameType = eGameType::Stage;

    // Basement: five placed heroes or no start; a failed opponent request is told and uses nothing.
    Potion(I::PortionDefence, 1);
    // Read from the fixture's player instead of fixed, so the expected text and button state
    // follow whatever team it places.
    const int placed = user->GetAllocatedHeroCount();
    stack->Show(nullptr, eMessageBoxType::WorldMapBasementDungeon);
    WorldMapBasementDungeon* basement = WorldMapBasementDungeon::Instance();
    EXPECT_EQ(Text(basement->info1), "* 현재 배치된 영웅 수: " + std::to_string(placed) + "/5");
    EXPECT_EQ(Enabled(basement->startButton), placed >= 5);
    if (placed < 5) {
        EXPECT_EQ(Text(basement->info2), "* 배치된 영웅수가 5~9명일 경우만 전투가 가능합니다.");
    }
    basement->SetAutoSelectPotion();
    basement->OnClick_BattleStart();  // no connection: the request fails
    Frames(2);
    EXPECT_EQ(WorldMapToast(), Toast::GetMessage(eToastMessage::OccurError));
    EXPECT_TRUE(Enabled(basement->startButton));
    EXPECT_EQ(storage->GetItemCount(I::PortionDefence), 1);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapBasementDungeon));
    // A successful answer is handed in directly in place of the server's. Only now is the potion
    // used, 1 to 0, whereas the infinity window uses its potions on the click.
    SearchPvPResultClass opponent;
    opponent.pvpNo = 7;
    basement->OnResult(eServerAPIType::RequestBasementDungeonEnemy, eServerResult::OK, std::any(opponent));
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::BasementDungeon);
    EXPECT_EQ(storage->GetItemCount(I::PortionDefence), 0);
    EXPECT_FLOAT_EQ(basement->GetCalcPotionStatPlusRate(eStatType::Defence), 0.7f);
}

}  // namespace
