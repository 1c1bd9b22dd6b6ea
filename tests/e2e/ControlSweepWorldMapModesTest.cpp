// The sweep over the world map's dungeon and island windows (see the fixture's head): each opened from the
// map, and every control inside it touched as a finger would.
#include "e2e/ControlSweepFixture.h"
#include "core/UtilTime.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "support/Missions.h"
#include "worldmap/WorldMapIceKingdom.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

// Row builders for windows that are reached from the map. Dungeon and Island each make a Window
// row whose opener goes to the right region and touches one control, then let Through add the
// touches made inside the window. The openers look their objects up when they run, since the map
// may be in another region while the rows are built.
class ControlSweepWorldMapModes : public ControlSweep {
protected:
    static WorldMap* map() { return WorldMap::Instance(); }
    // Check comes before Tap so that a failure can name the object that took the touch instead of
    // the control. A null control ends the function here, before it is used.
    static void Touch(GameObject* control) {
        ASSERT_TRUE(control);
        // Stays null unless Check reports an object, and the message adds its " by" part only when
        // there is one.
        GameObject* reached = nullptr;
        const eTouchOutcome outcome = Finger::Check(control, &reached);
        EXPECT_EQ(outcome, eTouchOutcome::Reached) << Finger::PathOf(control) << ": " << widgets::Describe(outcome)
                                                   << (reached ? " by " + Finger::PathOf(reached) : "");
        // The outcome was already judged above with EXPECT, which does not return, so the tap is
        // made even after a mismatch.
        Finger::Tap(control);
    }

    // The first dungeon monster's window, then the touches at `paths` inside it.
    ScreenRow Dungeon(const char* name, std::vector<std::string> paths, std::set<std::string> unreached = {}) {
        // An empty `paths` leaves the window as it opens, as the preparation row does; one tab
        // path, as in the monsters row, moves on to that tab.
        ScreenRow row = Window(name, [this] {
            OpenWorldMapTab();
            // The list is read after the map tab is open and must hold at least one monster.
            Touch(map()->enemyList[0]->touchArea.get());
        }, std::move(unreached));
        return Through(std::move(row), std::move(paths));
    }
    // `control` is a path below the island's own object, such as "Island1/Button". The opener
    // keeps only the pointer, so the text must live as long as the row; the string literals passed
    // below do.
    ScreenRow Island(const char* name, const char* control, std::vector<std::string> paths = {}) {
        ScreenRow row = Window(name, [this, control] {
            // Must come before Current(), which is asked for the island the map has just moved to.
            ToRegion("Island");
            Touch(Finger::Find(Finger::PathOf(WorldMapIsland::Current()->gameObject()) + "/" + control));
        });
        return Through(std::move(row), std::move(paths));
    }
};

TEST_F(ControlSweepWorldMapModes, EveryDungeonAndIslandWindowTakesItsOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    const int realBest = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 3000);  // the ice kingdom opens from stage 3000 on
    // A copy of the list, taken before SetCurrentMission changes the mission state, and assigned
    // back after the sweep.
    const auto missions = user->missionData.missionList;
    testsupport::SetCurrentMission(eMissionID::Max);  // the islands open once the beginner missions are done
    const std::vector<ScreenRow> screens = {
        Dungeon("map dungeon, preparation", {}),
        Dungeon("map dungeon, monsters", {InWindow("WorldMapDungeon", "Tab2")}),
        Dungeon("map dungeon, rewards", {InWindow("WorldMapDungeon", "Tab3")}),
        Dungeon("map dungeon, conversion", {InWindow("WorldMapDungeon", "Tab4")}),
        Window("infinity dungeon", [this] {
            OpenWorldMapTab();
            Touch(Finger::Find("(singleton) WorldMap/Main/WorldMapContainer/ForestPanel/Forest/InfinityDungeon"));
        }),
        Window("basement dungeon", [this] {
            // The mine belongs to the ice kingdom, so the region is entered first and the path is
            // then built from the current ice kingdom object.
            ToRegion("IceLand");
            Touch(Finger::Find(Finger::PathOf(WorldMapIceKingdom::Current()->gameObject()) + "/Grid/Mine"));
        }),
        {"island screen", [this] { ToRegion("Island"); }, [] { return WorldMapIsland::Current()->gameObject(); }, {}},
        Island("island battle log", "BattleLog"),
        Island("island storage", "Storage"),
        Island("island help", "Help"),
        Island("island formation", "Participant"),
        Island("island information", "Island1/Button"),
        Island("island information, occupation", "Island1/Button", {InWindow("WorldMapIslandInformation", "Tab2")}),
    };
    // Stage and missions are put back only after this, as the openers depend on both.
    SweepAll(screens);
    user->missionData.missionList = missions;
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);
}

// The states that show the rest: a dungeon closed for the day (its reset button, ticket and time left), a
// box in the island storage (its row and the box's window), and a player taking part in the season (the
// participation-cancel window).
TEST_F(ControlSweepWorldMapModes, TheClosedDungeonTheStoredBoxAndTheCancelTakeTheirOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    const int realBest = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    // No row of this test enters the ice kingdom, so the stage can stay below the 3000 that opens
    // it.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 500);
    const auto missions = user->missionData.missionList;
    testsupport::SetCurrentMission(eMissionID::Max);
    // The dungeon is read directly below, outside any row's opener, so the map is opened here
    // first.
    OpenWorldMapTab();
    WorldMapDungeonInfo* dungeon = map()->enemyList[0]->GetDungeonInfo();
    ASSERT_TRUE(dungeon);
    const std::string cleared = dungeon->lastClearedTime;
    // Dungeon() touches this same first monster, so both dungeon rows, the potion picker included,
    // see the closed state.
    dungeon->lastClearedTime = Util::Now();
    auto box = std::make_shared<IslandStorageInfoClass>();
    box->season = user->islandData.GetCurrentSeason();
    box->islandLevel = 1;
    box->assets = {Util::MakeReward(eAssetType::Silver, 50000), Util::MakeReward(eAssetType::Gold, 25000)};
    // The list and `box` share one object, which lets the cleanup remove exactly this box and
    // leave others alone.
    user->islandStorageData.storageInfoList.push_back(box);
    const bool taking = user->userSaveData.participateIsland;
    // A copy with a count of 1, put in the kingdom storage and not in the bag; the same pointer
    // takes it out again at the end.
    ItemInfo::Ptr potion = ItemData::Instance()->GetItem(eItemID::PortionDefence)->ShallowCopy(true);
    potion->SetItemCount(1);
    StorageManager::Instance()->AddItem(potion);
    const std::vector<ScreenRow> screens = {
        Dungeon("map dungeon, closed for the day", {}),
        [&] {
            ScreenRow picker = Dungeon("potion picker", {InWindow("WorldMapDungeon", "TabContent1/Potion0")});
            // The picker is a window of its own beside WorldMapDungeon under MessageBoxManager, so
            // it is found by its path.
            picker.root = [] { return Finger::Find("UI Root/MessageBoxManager/SelectPotionUI"); };
            return picker;
        }(),
        Island("island storage, one box", "Storage"),
        Island("island box", "Storage", {InWindow("IslandTempStorage", "Scroll/Grid/IslandTempStorageBoxItem")}),
        [&] {
            ScreenRow cancel = Island("participation cancel", "Participant");
            // The old opener is copied into the new lambda before `cancel.open` is replaced;
            // calling `cancel.open` from inside would not reach it. The flag is set only when this
            // row opens, so the island rows before it run with the player's own value.
            cancel.open = [&, open = cancel.open] {
                user->userSaveData.participateIsland = true;
                open();
            };
            return cancel;
        }(),
    };
    SweepAll(screens);
    // From here on the changes are undone, which must wait until the last row has used them.
    StorageManager::Instance()->RemoveItem(potion);
    user->userSaveData.participateIsland = taking;
    user->islandStorageData.RemoveItem(box);
    dungeon->lastClearedTime = cleared;
    user->missionData.missionList = missions;
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);
}

}  // namespace
