// The NPC spots: the table, the level formulas, the save part, and the upgrade window on the window stack.
#include <gtest/gtest.h>

#include <string>

#include "player/PlayerFixture.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMapNPCData.h"
#include "worldmap/WorldMapNPCUpgrade.h"

namespace {

// Runs a player's six NPC spots through their lookups, level formulas and JSON, then drives the
// upgrade window that changes those same records. The tests set levels directly in the player's
// live data, and the window gets a pointer to one of those records, so a purchase shows up at once
// in the spot the test reads. Honor points pay for the levels: the window tests add them to the
// player's assets and press the window's button. The expected texts and prices in the window come
// from the same formulas that the level table checks.
class NPCSpotTest : public PlayerTest {
protected:
    WorldMapNPCData& spots() { return user->worldMapNPCData; }
    // Dereferences the lookup unchecked, so pass an NPC that has a spot: GetNPC gives null for
    // None.
    WorldMapNPCInfo& Spot(eNPCID npc) { return *spots().GetNPC(npc); }
};

TEST_F(NPCSpotTest, TheSixSpotsStartAtLevelOne) {
    // Rows are in spot index order, which is also the order of npcList and of the saved array;
    // moving one changes what an index means.
    const std::tuple<eNPCSpotID, ePosDirection, eNPCID> table[] = {
        {eNPCSpotID::WorkerBase, ePosDirection::Left, eNPCID::Worker},
        {eNPCSpotID::Garden, ePosDirection::Right, eNPCID::Gardener},
        {eNPCSpotID::Forest, ePosDirection::Left, eNPCID::Logger},
        {eNPCSpotID::AlchemistWorkshop, ePosDirection::Right, eNPCID::Alchemist},
        {eNPCSpotID::Smithy, ePosDirection::Left, eNPCID::Smith},
        {eNPCSpotID::SpecialShop, ePosDirection::Left, eNPCID::Merchant},
    };
    ASSERT_EQ(spots().npcList.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const WorldMapNPCInfo* spot = spots().GetSpotLevelNPC(k);
        // Comparing addresses shows that the lookup hands out the list's own record, not a copy.
        ASSERT_EQ(spot, &spots().npcList[k]);
        EXPECT_EQ(spot->spotID, std::get<0>(table[k]));
        EXPECT_EQ(spot->direction, std::get<1>(table[k]));
        EXPECT_EQ(spot->allocatedNPC, std::get<2>(table[k]));
        EXPECT_EQ(spot->level, 1);
        EXPECT_FALSE(spot->IsEmpty());
    }
    EXPECT_EQ(spots().GetSpotLevelNPC(6), nullptr);
    EXPECT_EQ(spots().GetNPC(eNPCID::None), nullptr);
    EXPECT_EQ(Spot(eNPCID::Logger).GetUnitAniName(), "Logger");
    EXPECT_EQ(Spot(eNPCID::Logger).GetUnitSprite(), "logger");
}

TEST_F(NPCSpotTest, SpeedsCostsAndBarsByLevel) {
    struct Case {
        eNPCID npc;
        int level;
        int64_t seconds, next;
        const char* text;
        int64_t honor;
        float bar;
    };
    // The argument of the formulas is an offset added to the level. A logger takes 110 - 2 ×
    // (level - 1) seconds, so level 4 gives 104 and offset 1 gives 102; a gardener starts from 90.
    // The offset may pass the top level: 100 is the logger's figure for a sixth. The bar is level
    // / 5, and the price stays 2000 at level 5.
    const Case cases[] = {
        {eNPCID::Logger, 1, 110, 108, "1분 50초", 200, 0.2f},
        {eNPCID::Logger, 4, 104, 102, "1분 44초", 2000, 0.8f},
        {eNPCID::Logger, 5, 102, 100, "1분 42초", 2000, 1.0f},
        {eNPCID::Gardener, 1, 90, 88, "1분 30초", 200, 0.2f},
        {eNPCID::Gardener, 2, 88, 86, "1분 28초", 500, 0.4f},
        {eNPCID::Gardener, 5, 82, 80, "1분 22초", 2000, 1.0f},
        {eNPCID::Smith, 3, 999, 999, "16분 39초", 1000, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << codec::EnumName(c.npc) << " " << c.level);
        WorldMapNPCInfo& spot = Spot(c.npc);
        // The level stays in the spot after the loop. The checks below it need the logger at 5,
        // left by its last row: offset 21 then gives 110 - 2 × 25 = 60 seconds.
        spot.level = c.level;
        EXPECT_EQ(spot.GetProductSpeed(0), c.seconds);
        EXPECT_EQ(spot.GetProductSpeed(1), c.next);
        EXPECT_EQ(spot.GetProductTimeInfo(0), c.text);
        EXPECT_EQ(spot.GetAmountHonorForLevelUp(), c.honor);
        EXPECT_FLOAT_EQ(spot.GetProgress(0), c.bar);
    }
    // Whole minutes have no seconds part; the next level's bar stops at full.
    EXPECT_EQ(Spot(eNPCID::Logger).GetProductTimeInfo(21), "1분");
    // Level 5 plus 1 would be 6 / 5 = 1.2 without the cap.
    EXPECT_FLOAT_EQ(Spot(eNPCID::Logger).GetProgress(1), 1.0f);
    EXPECT_EQ(Spot(eNPCID::Gardener).GetNPCInfo(), "정원사는 화단에서 연금술등의 재료로 쓰이는 꽃, 약초등을 채집합니다.");
    EXPECT_EQ(Spot(eNPCID::Smith).GetNPCInfo(), "");
    WorldMapNPCInfo& logger = Spot(eNPCID::Logger);
    logger.DoLevelUp();
    EXPECT_EQ(logger.level, 5);  // never past 5
    EXPECT_TRUE(logger.IsMaxLevel());
}

TEST_F(NPCSpotTest, TheSavePartWritesEveryMemberAndReadsBackLevelsOnly) {
    // Index 2 is the forest, the logger's spot, so this position and the level below land in one
    // saved record.
    spots().SetPos(2, {16, 28, 0});
    Spot(eNPCID::Logger).level = 4;
    const std::string text = spots().ToJson();
    // Compared as exact text, so member order, enum names and the ".0" of whole floats are all
    // part of the format.
    const std::string first =
        R"([{"spotID":"WorkerBase","pos":{"x":0.0,"y":0.0,"z":0.0},"direction":"Left","spotIndex":0,"level":1,"allocatedNPC":"Worker"},)";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find(R"({"spotID":"Forest","pos":{"x":16.0,"y":28.0,"z":0.0},"direction":"Left","spotIndex":2,"level":4,"allocatedNPC":"Logger"})"),
              std::string::npos);

    WorldMapNPCData loaded;
    ASSERT_TRUE(loaded.SetData(text));
    EXPECT_EQ(loaded.GetNPC(eNPCID::Logger)->level, 4);
    EXPECT_EQ(loaded.GetNPC(eNPCID::Logger)->pos, (engine::Vector3{0, 0, 0}));  // positions come from the grid

    struct Case {
        const char* text;
        int level0, spot0, level1, spot1;
    };
    // An element that is present but lacks a spotIndex gets 1, even at index 0, where the table
    // has 0; an absent element keeps the table's value. The second element of the third row shows
    // that spotIndex is read back as well as the level.
    const Case cases[] = {
        {"", 1, 0, 1, 1},                                   // empty: the table's values
        {"[]", 1, 0, 1, 1},
        {R"([{"level":3},{"spotIndex":4}])", 3, 1, 1, 4},   // a missing member: the record's default
        {R"([{"level":9},{"level":0}])", 5, 1, 1, 1},       // held within 1..5
        {R"([{},{},{},{},{},{},{"level":2}])", 1, 1, 1, 1}, // a seventh element is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WorldMapNPCData part;
        ASSERT_TRUE(part.SetData(c.text));
        EXPECT_EQ(part.npcList[0].level, c.level0);
        EXPECT_EQ(part.npcList[0].spotIndex, c.spot0);
        EXPECT_EQ(part.npcList[1].level, c.level1);
        EXPECT_EQ(part.npcList[1].spotIndex, c.spot1);
    }
    // Cut-off text, an object in place of the array, and a level of the wrong type.
    for (const char* bad : {"{", R"({"level":2})", R"([{"level":"high"}])"}) {
        SCOPED_TRACE(bad);
        WorldMapNPCData part;
        // A level other than the starting 1, so that a failed read which reset the list would
        // show.
        part.npcList[2].level = 3;
        EXPECT_FALSE(part.SetData(bad));
        EXPECT_EQ(part.npcList[2].level, 3);
    }
}

// The window on the game scene's window stack, opened as the map's NPC opens it.
class NPCUpgradeWindowTest : public NPCSpotTest {
protected:
    void SetUp() override {
        NPCSpotTest::SetUp();
        GameUI::RegisterTemplates();
        WorldMapNPCUpgrade::RegisterTemplate();
        GameUI::Build();
        stack = MessageBoxManager::Instance();
    }
    void TearDown() override {
        // The depth is static and the tests here end with windows still open, so it is put back
        // for the next test.
        MessageBoxManager::depth = 0;
        NPCSpotTest::TearDown();
    }
    WorldMapNPCUpgrade* Open(eNPCID npc) {
        // The window receives the address of the player's own record, so set the level before
        // opening: its texts are checked straight afterwards.
        stack->Show(nullptr, eMessageBoxType::WorldMapNPCUpgrade, &Spot(npc));
        return stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapNPCUpgrade>();
    }
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l->text(); }
    MessageBoxManager* stack = nullptr;
};

TEST_F(NPCUpgradeWindowTest, BuysTheLastLevelThroughItsButtonAndShowsTheTop) {
    Spot(eNPCID::Logger).level = 4;
    WorldMapNPCUpgrade* w = Open(eNPCID::Logger);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->info), "벌목꾼은 연금술, 건축등에 쓰이는 목재를 생산합니다.");
    EXPECT_EQ(Text(w->title), "5레벨로 업그레이드");
    // Index 0 of the paired arrays is the level, index 1 the production time.
    EXPECT_EQ(Text(w->progressInfo[0]), "레벨 4->레벨 5");
    EXPECT_EQ(Text(w->progressInfo[1]), "1분 44초->1분 42초");
    EXPECT_EQ(Text(w->progressTitle[1]), "생산 속도");
    EXPECT_EQ(Text(w->amount), "2000");
    EXPECT_EQ(w->icon->spriteName(), "logger");
    EXPECT_FLOAT_EQ(w->currentProgress[0]->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(w->nextProgress[1]->fillAmount(), 1.0f);

    // Short of honor: the shortage window over it, nothing spent.
    data->UpdateAsset(eAssetType::HonorPoint, 1999);
    // One point short of the 2000 that level 4 costs.
    w->button->OnClick();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm));
    EXPECT_EQ(Spot(eNPCID::Logger).level, 4);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 1999);
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // UpdateAsset adds to the balance: 1999 + 1 is exactly the price, and the purchase leaves 0.
    data->UpdateAsset(eAssetType::HonorPoint, 1);
    w->button->OnClick();
    EXPECT_EQ(Spot(eNPCID::Logger).level, 5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 0);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapNPCUpgrade));  // it stays open
    EXPECT_FALSE(w->button->isEnabled());
    EXPECT_EQ(Text(w->title), "업그레이드");
    EXPECT_EQ(Text(w->progressInfo[0]), "최대 레벨");
    EXPECT_EQ(Text(w->progressInfo[1]), "1분 42초");
    // The window shows 0 at the top level, although GetAmountHonorForLevelUp still returns 2000
    // there.
    EXPECT_EQ(Text(w->amount), "0");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(w->currentProgress[i]->fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(w->nextProgress[i]->fillAmount(), 1.0f);
    }
}

TEST_F(NPCUpgradeWindowTest, LevelsFollowOneAnotherWhileTheWindowStaysOpen) {
    // 200 + 500 + 1000 + 2000, so the last purchase must leave nothing.
    data->UpdateAsset(eAssetType::HonorPoint, 3700);  // every level from 2 to 5
    WorldMapNPCUpgrade* w = Open(eNPCID::Gardener);
    for (const char* title : {"2레벨로 업그레이드", "3레벨로 업그레이드", "4레벨로 업그레이드", "5레벨로 업그레이드"}) {
        // Read before the click, so from the second round on it proves that the previous purchase
        // refreshed the open window.
        EXPECT_EQ(Text(w->title), title);
        w->button->OnClick();
    }
    EXPECT_EQ(Spot(eNPCID::Gardener).level, 5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 0);
    EXPECT_EQ(Spot(eNPCID::Gardener).GetProductSpeed(0), 82);

    // Before the game runs the button does nothing.
    Spot(eNPCID::Smith).level = 1;
    // Exactly the price of a first upgrade, so the cleared flag alone keeps the level at 1.
    data->UpdateAsset(eAssetType::HonorPoint, 200);
    GameManager::inited = false;
    Open(eNPCID::Smith)->button->OnClick();
    EXPECT_EQ(Spot(eNPCID::Smith).level, 1);
}

}  // namespace
