// The forest mine screen: its entry from stage 500, the rows and their prices, hiring and levelling through
// a row's button, the figures' swing and gold pop-up while the screen is on, and the offline wagon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "player/PlayerFixture.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/MinerItem.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapMiner.h"

namespace {

// The driver's forced update, which pays the miners in every fixed step.
class MinerTicker : public engine::Behaviour {
protected:
    void FixedUpdate() override { DataManager::Instance()->ForceUpdate(); }
};

// The engine is stepped by hand, so nothing moves between calls. The swing test's bound of 36
// steps for 0.6 s puts one step at 1/60 s.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step();
}

class ForestMineWindowTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameUI::RegisterTemplates();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
        // A borrowed pointer: the map owns the mine screen, so `mine` is valid only as long as the
        // map is.
        mine = map->worldMapMine.get();
        stack = MessageBoxManager::Instance();
        engine::GameObject::Create("MinerTicker")->AddComponent<MinerTicker>();
    }
    // The record is written before the click because the entry checks it: 499 brings up a message
    // box, 500 opens the mine. Seven steps of 1/60 s make about 0.117 s, just past the 0.1 s
    // delay; with fewer, the rows and figures would not be there to index.
    void Enter(int best) {
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, best);
        map->OnClick_EnterMine1();
        Frames(7);  // rows and figures come 0.1 s later
    }
    std::string Text(const engine::Ref<widgets::Label>& label) const { return label->text(); }
    MinerItem* Row(int i) const { return mine->minerItemList.at(static_cast<size_t>(i)).get(); }
    // Returns a reference into the player's own data, so a test that sets a field here changes
    // what the screen and the ticker work with.
    WorldMapMinerInfo& Miner(int i) { return user->worldMapMinerData.minerList[static_cast<size_t>(i)]; }
    size_t Figures(int i) const { return mine->minerContainer[static_cast<size_t>(i)]->childCount(); }

    WorldMap* map = nullptr;
    WorldMapMine* mine = nullptr;
    MessageBoxManager* stack = nullptr;
};

TEST_F(ForestMineWindowTest, BelowStage500TheEntryExplainsAndAt500ItShowsThreeMinersForHire) {
    Enter(499);
    EXPECT_FALSE(WorldMapMine::IsShow());
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));
    stack->CloseMessageBox();

    Enter(500);
    ASSERT_TRUE(WorldMapMine::IsShow());
    EXPECT_FALSE(WorldMap::IsShow());
    // An assertion that ends the test, since the loop below indexes three rows.
    ASSERT_EQ(mine->minerItemList.size(), 3u);
    const char* titles[] = {"수습 광부 Lv 1", "일반 광부 Lv 1", "전문 광부 Lv 1"};
    const char* prices[] = {"100", "200", "500"};
    // Each text joins the pay-out period in minutes with the level 1 pay-out: 300 s becomes 5
    // minutes and goes with 8 gold, 240 s becomes 4 with 11.
    const char* descs[] = {"5분당 / 8 골드 생산", "4분당 / 11 골드 생산", "3분당 / 13 골드 생산"};
    const char* icons[] = {"miner", "miner2", "miner3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(Row(i)->title), titles[i]);
        EXPECT_EQ(Text(Row(i)->buttonLabel), "고용");
        EXPECT_EQ(Text(Row(i)->assetAmount), prices[i]);
        EXPECT_EQ(Text(Row(i)->desc), descs[i]);
        EXPECT_EQ(Row(i)->icon->spriteName(), icons[i]);
        EXPECT_EQ(Figures(i), 0u);
    }
    EXPECT_FALSE(mine->wagonContainer->activeSelf());

    WorldMapMine::Hide();  // the back key's way out
    EXPECT_FALSE(WorldMapMine::IsShow());
    EXPECT_TRUE(WorldMap::IsShow());
}

TEST_F(ForestMineWindowTest, HiringTakesJewelsAddsTheFigureAtOnceAndTheRowTurnsToLevelling) {
    Enter(500);
    // UpdateAsset adds a difference rather than setting a balance. Subtracting the present amount
    // lands on exactly 499, one jewel short of the price, whatever the player started with.
    data->UpdateAsset(eAssetType::Jewel, 499 - data->GetAssetAmount(eAssetType::Jewel));
    Row(2)->button->OnClick();  // 500 jewels: too few
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm));
    EXPECT_FALSE(Miner(2).purchased);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 499);
    Row(2)->button->OnClick();  // a window is open: ignored
    stack->CloseMessageBox();

    // The balance is now exactly the price, so this also checks that an equal amount is enough and
    // that the hire leaves 0.
    data->UpdateAsset(eAssetType::Jewel, 1);
    Row(2)->button->OnClick();
    EXPECT_TRUE(Miner(2).purchased);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
    // No step runs between the click and this count, so the figure has to be created within the
    // click itself, not by the delayed build that follows entry.
    ASSERT_EQ(Figures(2), 1u);
    const auto* figure = mine->minerContainer[2]->GetChild(0)->GetComponent<WorldMapMiner>();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->unitSprite->flipX);  // the expert faces the other way
    EXPECT_EQ(Miner(2).miner.get(), figure);
    EXPECT_EQ(Text(Row(2)->buttonLabel), "레벨업");
    // 2154 / 1000 = 2.154, shown with one decimal rounded to the nearest as 2.2, where "a" marks
    // thousands.
    EXPECT_EQ(Text(Row(2)->assetAmount), "2.2a");  // 2154 gold

    // Levelling takes gold.
    data->UpdateAsset(eAssetType::Gold, 2154 - data->GetAssetAmount(eAssetType::Gold));
    Row(2)->button->OnClick();
    EXPECT_EQ(Miner(2).level, 2);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 0);
    EXPECT_EQ(Text(Row(2)->title), "전문 광부 Lv 2");
    EXPECT_EQ(Text(Row(2)->desc), "3분당 / 17 골드 생산");
}

TEST_F(ForestMineWindowTest, FiguresSwingAndPopUpTheirGoldOnlyWhileTheMineIsShown) {
    // Hired before the screen opens, so here the figure comes from the entry's delayed build.
    // Mining must also be started, or the miner gathers no time.
    Miner(0).DoPurchase();
    Miner(0).SetStartedMining();
    Enter(500);
    ASSERT_EQ(Figures(0), 1u);
    auto* figure = mine->minerContainer[0]->GetChild(0)->GetComponent<WorldMapMiner>();
    EXPECT_FALSE(figure->unitSprite->flipX);
    Frames(1);
    const float delay = figure->delayTime;
    EXPECT_GE(delay, 0.6f);
    EXPECT_LE(delay, 1.1f);
    // The wait runs up to the drawn delay; the step that finds it reached swings and draws anew.
    int steps = 1;
    // A return of sumTime to zero marks the swing. The `steps == 1` test forces one pass even if
    // the wait still stands at zero. The longest delay, 1.1 s, is 66 steps, so the limit of 80
    // leaves room and ends the test if a figure never swings.
    while (figure->sumTime > 0 || steps == 1) {
        engine::Engine::Step();
        ++steps;
        ASSERT_LT(steps, 80);
    }
    EXPECT_GE(steps, 36);  // 0.6 s and more
    // Only the range is checked, because a new draw may land on the old value.
    EXPECT_GE(figure->delayTime, 0.6f);
    EXPECT_LE(figure->delayTime, 1.1f);

    // A pay-out pops up over the mine.
    AssetUpdateEffectManager* effects = AssetUpdateEffectManager::Instance();
    const size_t shown = effects->effectList.size();
    // Puts the miner at the end of its 300 s period, so the very next step pays and the test need
    // not run five minutes of steps.
    Miner(0).sumTime = 300;
    Frames(1);
    EXPECT_EQ(effects->effectList.size(), shown + 1);

    // Back on the map: no swing, no pop-up, the gold still paid.
    WorldMapMine::Hide();
    // Hiding must freeze the wait where it stands: an equal value after 60 steps shows that it was
    // neither advanced nor reset.
    const float waited = figure->sumTime;
    Frames(60);
    EXPECT_FLOAT_EQ(figure->sumTime, waited);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    Miner(0).sumTime = 300;
    Frames(1);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 8);
    EXPECT_EQ(effects->effectList.size(), shown + 1);
}

TEST_F(ForestMineWindowTest, TheWagonPaysTheOfflineGoldOnceAndStaysHidden) {
    Miner(0).DoPurchase();
    // Offline gold is planted by hand instead of being worked out from a save time. The hire comes
    // first because gold held by a miner who isn't hired is not counted.
    Miner(0).offlineAccureGold = 800;
    Enter(500);
    EXPECT_TRUE(mine->wagonContainer->activeSelf());
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    mine->OnClick_Wagon();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 800);
    EXPECT_FALSE(mine->wagonContainer->activeSelf());
    EXPECT_EQ(Miner(0).GetOfflineAccureGold(), 0);
    WorldMapMine::Hide();
    // The stage record from the first entry still stands, so the click alone opens the mine. The
    // second showing must reuse the rows and the figure; building them again would give six rows
    // and two figures.
    map->OnClick_EnterMine1();
    Frames(7);
    EXPECT_FALSE(mine->wagonContainer->activeSelf());
    EXPECT_EQ(mine->minerItemList.size(), 3u);  // kept from the first showing
    EXPECT_EQ(Figures(0), 1u);
}

}  // namespace
