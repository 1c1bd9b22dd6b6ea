// The sweep over the world map's town windows (see the fixture's head): the NPC upgrade window, the region
// mine windows, the temporary material storage and its box, the other players' armies on the forest map;
// each opened from the loaded game by touches only, and every control inside it touched as a finger would.
// Also the two towns' buildings, each touched and answered by its own window, and each town built once.
#include "e2e/ControlSweepFixture.h"
#include "core/GameOption.h"
#include "core/UtilTime.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "player/UserData.h"
#include "server/SaveRecords.h"
#include "ui/ToolTip.h"
#include "widgets/Grid.h"
#include "worldmap/IceKingdomMineInfo.h"
#include "worldmap/MapArmy.h"
#include "worldmap/WorldMapHellfire.h"
#include "worldmap/WorldMapIceKingdom.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmapmodes/DungeonMonsterInfoItem.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

WorldMap* TownsMap() { return WorldMap::Instance(); }

class ControlSweepWorldMapTowns : public ControlSweep {
protected:
    void SetUp() override {
        ControlSweep::SetUp();
        LaunchToGame();
        UserData* user = DataManager::Instance()->userData.get();
        realBest_ = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, 7000);  // both towns open
    }
    void TearDown() override {
        stack()->CloseAll();
        if (WorldMap::currentMapMode != eWorldMapMode::Forest) TownsMap()->SetWorldMapMode(eWorldMapMode::Forest);
        DataManager::Instance()->userData->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest_);
        ControlSweep::TearDown();
    }
    void Settle(double seconds = 0.3) { PlayUntil([] { return false; }, seconds, 0.05); }
    static std::string Town(int mode, const std::string& path) {
        const char* name = mode == 2 ? "IceKingdomTown" : "HellfireTown";
        return Finger::PathOf(TownsMap()->mapObjects[static_cast<size_t>(mode)]->FindChild(name)) + "/" + path;
    }

    // A window of a town, opened by the region picker and the town's control at `path`, then the touches
    // at `paths` inside it.
    ScreenRow TownWindow(const char* name, int mode, std::string path, std::vector<std::string> paths = {},
                         std::set<std::string> unreached = {}) {
        ScreenRow row = Window(
            name,
            [this, mode, path] {
                ToRegion(mode == 2 ? "IceLand" : "Volcano");
                EXPECT_EQ(Finger::Tap(Town(mode, path)), eTouchOutcome::Reached) << path;
            },
            std::move(unreached));
        return Through(std::move(row), std::move(paths));
    }

    // A finger's press and release on the NPC `npc` of the forest map: the NPCs take touches through the
    // map's unit camera, not as controls.
    void TouchNPC(eNPCID npc) {
        ToRegion("Kingdom");
        WorldMapNPC* found = nullptr;
        for (const auto& ref : TownsMap()->npcList)
            if (ref && ref->GetNPCID() == npc) found = ref.get();
        ASSERT_NE(found, nullptr);
        const engine::Vector3 at = TownsMap()->unitCamera->WorldToScreenPoint(found->transform().position());
        engine::Input::InjectPointerDown({at.x, at.y});
        Settle(0.05);
        engine::Input::InjectPointerUp({at.x, at.y});
        Settle(0.05);
    }

    // The row, which must have opened the window `kind`.
    ScreenRow Opens(ScreenRow row, eMessageBoxType kind) {
        row.open = [this, open = row.open, kind, name = row.name] {
            open();
            PlayUntil([kind] { return stack()->currentMessageBoxType == kind; }, 5, 0.05);
            EXPECT_EQ(stack()->currentMessageBoxType, kind) << name;
        };
        return row;
    }

    int realBest_ = 0;
};

TEST_F(ControlSweepWorldMapTowns, EveryTownWindowTakesItsOwnTouch) {
    UserData* user = DataManager::Instance()->userData.get();
    // Two materials wait in the first ice-kingdom mine; a box of lumber and flowers waits in the storage.
    IceKingdomMineInfo& mine1 = *user->iceKingdomMineData.GetMine(1);
    const IceKingdomMineInfo before = mine1;
    auto box = std::make_shared<UserMaterialStorageInfoClass>();
    box->remainTime = Util::GetAddDayTime(7);
    box->assets = {Util::MakeReward(eAssetType::Item, 3), Util::MakeReward(eAssetType::Item, 2)};
    box->assets[0].itemID = eItemID::Lumber1;
    box->assets[1].itemID = eItemID::Flower1;
    const auto mails = user->mailData.mailList;
    // The region mines as main servers 1 and 20 offer them (this server hides them).
    WorldMapIceKingdom* ice = WorldMapIceKingdom::Instance();
    ice->map->SetActive(true);
    ice->grid->Reposition();
    const std::vector<ScreenRow> screens = {
        Opens(Window("NPC upgrade", [this] { TouchNPC(eNPCID::Logger); }), K::WorldMapNPCUpgrade),
        Opens(TownWindow("ice-kingdom storage, empty", 2, "Grid/Storage"), K::MaterialTempStorage),
        Opens(TownWindow("hellfire storage, empty", 3, "Grid/Storage"), K::MaterialTempStorage),
        [&] {
            ScreenRow row = TownWindow("storage, one box", 2, "Grid/Storage");
            row.open = [&, open = row.open] {
                user->materialStorageData.storageInfoList.push_back(box);
                open();
            };
            return Opens(row, K::MaterialTempStorage);
        }(),
        Opens(TownWindow("stored box", 2, "Grid/Storage", {InWindow("MaterialTempStorage", "Scroll/Grid/MaterialStorageBoxItem")}), K::MaterialTempBox),
        [&] {
            ScreenRow row = TownWindow("region mine, information", 2, "Grid/Map/Mine1/Shadow");
            row.open = [&, open = row.open] {
                mine1.lastGetDate = Util::GetSubtractTime(121 * 60);
                open();
            };
            return Opens(row, K::IceKingdomMineWindow);
        }(),
        Opens(TownWindow("region mine, mining items", 2, "Grid/Map/Mine1/Shadow", {InWindow("IceKingdomMineWindow", "Tab2")}), K::IceKingdomMineWindow),
        Opens(TownWindow("add miner", 2, "Grid/Map/Mine1/Shadow", {InWindow("IceKingdomMineWindow", "TabMenu1/Open/Add")}), K::AddIceKingdomMiner),
        // The collect button asks the server first; the result window follows its answer.
        Opens(TownWindow("collected materials", 2, "Grid/Map/Mine1/Shadow",
                                    {InWindow("IceKingdomMineWindow", "TabMenu1/Open/Get")}),
              K::GetIceKingdomMine),
    };
    SweepAll(screens);
    ice->Init();
    user->mailData.mailList = mails;
    auto& boxes = user->materialStorageData.storageInfoList;
    boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
    mine1 = before;
}

// The other players' armies on the forest road, each with its name plate and, once its gauge is full, its
// gold icon; and the player's own army.
TEST_F(ControlSweepWorldMapTowns, TheArmiesOnTheForestRoadTakeTheirOwnTouch) {
    WorldMap* map = TownsMap();
    std::vector<ArmyUserInfoClass> rows(2);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].userNo = 900001 + static_cast<int>(i);
        rows[i].nickname = i == 0 ? "하나" : "둘";
        rows[i].stage = i == 0 ? 100 : 500;  // far apart on the road
        rows[i].realMaxStage = rows[i].stage;
    }
    const std::vector<ScreenRow> screens = {
        {"other players' armies",
         [&] {
             ToRegion("Kingdom");
             map->UpdateStageUser(rows);  // the list as the server's reply gives it (no control asks for it)
             Settle();
             ASSERT_EQ(map->stageOtherUserList.size(), 2u);
             MapArmy* army = map->stageOtherUserList[0].get();
             army->IncreaseCount(army->GetMaxCount());  // a full gauge shows the gold icon
             EXPECT_TRUE(army->IsShowGold());
         },
         [&] { return map->stageOtherUserContainer.get(); },
         {}},
        {"own army", [&] { ToRegion("Kingdom"); }, [&] { return map->myArmy->gameObject(); }, {}},
    };
    SweepAll(screens);
}

// Each building of both towns answers a touch with its own window; the ice kingdom's material dungeon asks
// for a guild first, and the hellfire dungeon opens nothing.
TEST_F(ControlSweepWorldMapTowns, EachTownBuildingOpensItsWindowByTouch) {
    struct Case {
        int mode;
        const char* building;
        eMessageBoxType opens;
    };
    const Case cases[] = {
        {2, "Grid/Alchemist", K::AlchemistCamp},
        {2, "Grid/Forge", K::Smithy},
        {2, "Grid/SpecialMarket", K::SpecialMarket},
        {2, "Grid/Storage", K::MaterialTempStorage},
        {2, "Grid/Mine", K::WorldMapBasementDungeon},
        {2, "Grid/Dungeon", K::None},  // no guild: a toast
        {3, "Grid/Alchemist", K::AlchemistCamp},
        {3, "Grid/Forge", K::Smithy},
        {3, "Grid/Enchantress", K::Enchantress},
        {3, "Grid/SpecialMarket", K::SpecialMarket},
        {3, "Grid/Storage", K::MaterialTempStorage},
        {3, "Grid/Dungeon", K::None},
    };
    for (const Case& c : cases) {
        ToRegion(c.mode == 2 ? "IceLand" : "Volcano");
        EXPECT_EQ(Finger::Tap(Town(c.mode, c.building)), eTouchOutcome::Reached) << c.mode << " " << c.building;
        Settle();
        EXPECT_EQ(stack()->IsActiveMessageBox() ? stack()->currentMessageBoxType : K::None, c.opens)
            << c.mode << " " << c.building;
        stack()->CloseAll();
        Settle(0.2);
    }
}

// Each town is built once, under its own map, and the towns' singletons are those: a second town made at
// the scene's root would take the calls meant for the one the player sees.
TEST_F(ControlSweepWorldMapTowns, EachTownIsBuiltOnceUnderItsMap) {
    EXPECT_EQ(engine::FindObjectsOfType<WorldMapIceKingdom>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<WorldMapHellfire>(true).size(), 1u);
    EXPECT_TRUE(WorldMapIceKingdom::Instance()->gameObject()->IsChildOf(TownsMap()->mapObjects[2].get()));
    EXPECT_TRUE(WorldMapHellfire::Instance()->gameObject()->IsChildOf(TownsMap()->mapObjects[3].get()));
}


// A monster row of the world-map dungeon window shows its four real stats abbreviated; a touch on each tells
// that stat's name and its whole number, grouped in thousands.
TEST_F(ControlSweepWorldMapTowns, AMonsterRowsStatsTellTheirWholeNumbersByTouch) {
    const int language = GameOption::GetOptionValue(eOptionType::GameLanguage);
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
    ToRegion("Kingdom");
    ASSERT_EQ(Finger::Tap(TownsMap()->enemyList[0]->touchArea.get()), eTouchOutcome::Reached);
    Settle();
    ASSERT_EQ(Finger::Tap(InWindow("WorldMapDungeon", "Tab2")), eTouchOutcome::Reached);
    Settle(0.5);
    const auto rows = stack()->currentMessageBox->GetComponentsInChildren<DungeonMonsterInfoItem>();
    ASSERT_FALSE(rows.empty());
    DungeonMonsterInfoItem* row = rows[0];
    const char* names[4] = {"공격력(주문력)", "체력", "물리 방어력", "마법 방어력"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_GT(row->realStats[i], 0) << i;
        ASSERT_EQ(Finger::Tap(row->stats[i]->gameObject()->parent()), eTouchOutcome::Reached) << i;
        Settle(0.1);  // the tooltip fills on its next frame
        ASSERT_TRUE(ToolTip::shown) << i;
        const std::string text = ToolTip::Instance()->text->text();
        const std::string head = std::string(names[i]) + "\r\n";
        ASSERT_EQ(text.substr(0, head.size()), head) << i;
        std::string digits = text.substr(head.size());
        if (row->realStats[i] >= 1000) {
            EXPECT_NE(digits.find(','), std::string::npos) << digits;
        }
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        EXPECT_EQ(digits, std::to_string(row->realStats[i])) << i;
        ToolTip::Hide();
    }
    GameOption::SetOptionValue(eOptionType::GameLanguage, language);
}

}  // namespace
