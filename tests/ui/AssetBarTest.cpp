// The asset bars and their change effects: cells, counting, the top bar, floating amounts, flying coins.
#include "core/Format.h"
#include "core/eLayerType.h"
#include "core/GameOption.h"
#include "core/PoolingManager.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/Item.h"
#include "ui/AssetItem.h"
#include "ui/AssetUI.h"
#include "ui/AssetUpdateEffect.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/GettingAssetEffect.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "ui/ToolTip.h"
#include "ui/TopAssetUI.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace {

using A = eAssetType;

// A caller for windows whose answer does not matter. Tests keep it as a local, so its windows
// should be closed before it goes out of scope.
struct NoOpCaller : iMessageBox {
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};

// Builds the main bar and the top bar on the HUD fixture. Both options are set to 2, the one
// pairing in the options test where currency and item effects both pop, so other tests can count
// effects without thinking of settings.
class AssetBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameOption::SetOptionValue(eOptionType::GameFPS, 2);
        GameOption::SetOptionValue(eOptionType::GameGraphics, 2);
        // The camera and the bars are made in this order before the pointers are taken; Current()
        // has nothing to give until Init has run.
        MakeUICamera();
        AssetUI::Init();
        TopAssetUI::Init();
        bar = AssetUI::Current();
        top = TopAssetUI::Current();
        engine::Engine::Step();  // the top bar's cells come one frame later
        CharacterInventoryUI::show = false;
    }
    void TearDown() override {
        // A static flag that would reach the next test, so it is lowered again even when a test
        // raised it.
        CharacterInventoryUI::show = false;
        HudTest::TearDown();
    }
    // A missing cell gives a readable text instead of a null access, so a failed comparison names
    // the cause.
    static std::string Text(AssetItem* cell) { return cell ? cell->amount->text() : "<no cell>"; }
    static size_t Effects() { return AssetUpdateEffectManager::Instance()->effectList.size(); }
    // Brings the balance to an exact amount by adding the difference. The wait outlasts a count of
    // about half a second and an effect of about one, and Clear drops any rest, so the test's own
    // change starts from zero effects.
    void SetAmount(A asset, int64_t amount) {
        data->UpdateAsset(asset, amount - data->GetAssetAmount(asset));
        engine::Engine::RunSeconds(1.2);  // counts and effects of the set-up are over
        AssetUpdateEffectManager::Instance()->Clear();
    }

    AssetUI* bar = nullptr;
    TopAssetUI* top = nullptr;
};

TEST_F(AssetBarTest, AddedCellsFollowTheirRequestsAndTheThreeCellRule) {
    // The two cells that the main bar has from the start; each count below includes them.
    EXPECT_EQ(bar->addedAssetList.size(), 2u);
    EXPECT_EQ(top->addedAssetList.size(), 6u);  // jewel, gold, reset ticket, silver, rebirth and honour points

    // Four new cells are asked for, 2 + 4 = 6, but requests are carried out a frame later. The
    // count is therefore read once before the step and once after it.
    bar->AddAsset({A::DungeonTicket, A::PvPTicket, A::Silver, A::HonorPoint});  // the inventory tab
    EXPECT_EQ(bar->addedAssetList.size(), 2u);  // one frame later
    engine::Engine::Step();
    EXPECT_EQ(bar->addedAssetList.size(), 6u);
    // HonorPoint has its cell already and RebirthPoint gets none here, so the bar stays at six.
    bar->AddAsset({A::HonorPoint, A::RebirthPoint});  // the hero detail's request
    engine::Engine::Step();
    EXPECT_EQ(bar->addedAssetList.size(), 6u);

    // A currency request and an item request of the same frame both go through.
    bar->ClearAddedAsset();
    bar->AddAsset({A::Silver});
    // No frame passes between the two requests, so the second must not overwrite the first: 2 + 1
    // + 1 = 4 cells.
    bar->AddAsset(std::vector<ItemInfo::Ptr>{Make(eItemID::DustOfSoul, eItemQuality::B)});
    engine::Engine::Step();
    ASSERT_EQ(bar->addedAssetList.size(), 4u);
    EXPECT_TRUE(bar->GetAssetItem(A::Silver));
    EXPECT_TRUE(bar->GetAssetItem(*Make(eItemID::DustOfSoul, eItemQuality::B)));
    // The grid holds only the added cells; the two standing ones live outside it.
    EXPECT_EQ(bar->grid->gameObject()->childCount(), 2u);

    // A currency request while the bar's grid is hidden adds nothing.
    bar->ClearAddedAsset();
    engine::Engine::Step();
    // Hidden after the step, so the clearing is already done and only the new request meets the
    // hidden grid.
    bar->grid->gameObject()->SetActive(false);
    bar->AddAsset({A::Silver});
    engine::Engine::Step();
    EXPECT_EQ(bar->addedAssetList.size(), 2u);
}

TEST_F(AssetBarTest, TicketCellsShowTheirMaximumAndCountInThatForm) {
    SetAmount(A::DungeonTicket, 3);
    bar->AddAsset({A::DungeonTicket});
    engine::Engine::Step();
    AssetItem* cell = bar->GetAssetItem(A::DungeonTicket);
    // Read from the save data rather than written as a number, so the test holds whatever maximum
    // the fixture's player has.
    const int max = user->userSaveData.GetMaxTicketCount(A::DungeonTicket);
    EXPECT_EQ(Text(cell), Format::Str("{0}/{1}", 3, max));
    data->UpdateAsset(A::DungeonTicket, 2);
    engine::Engine::RunFrames(5);
    // The number is still changing at this point, so only the part with the maximum is checked.
    // The final form follows once the count is over: 3 + 2 = 5.
    EXPECT_NE(Text(cell).find(Format::Str("/{0}", max)), std::string::npos);
    engine::Engine::RunSeconds(0.6);
    EXPECT_EQ(Text(cell), Format::Str("{0}/{1}", 5, max));

    // A count of two steps shows each number for many frames; a maximum raised in between shows at once.
    SetAmount(A::DungeonTicket, 3);
    data->UpdateAsset(A::DungeonTicket, 2);
    engine::Engine::RunFrames(2);
    const int kept = user->userSaveData.maxDungeonTicketCount;
    user->userSaveData.maxDungeonTicketCount = kept + 7;
    engine::Engine::Step();
    // The text is copied while the raised maximum is in force, and the old one is put back before
    // the check. Comparing from the slash on leaves out the number that is still counting.
    const std::string raised = Text(cell);
    user->userSaveData.maxDungeonTicketCount = kept;
    EXPECT_EQ(raised.substr(raised.find('/')), Format::Str("/{0}", max + 7));
}

TEST_F(AssetBarTest, AGoldLossCountsDownOnTheMainBarAndRewritesTheHiddenTopBar) {
    SetAmount(A::Gold, 1000);
    AssetItem* mainGold = bar->GetAssetItem(A::Gold);
    AssetItem* topGold = top->GetAssetItem(A::Gold);
    ASSERT_TRUE(mainGold && topGold);
    // From 1000 on the short form is used; below it the plain number shows, which lets std::stoi
    // read the text further down.
    EXPECT_EQ(Text(mainGold), "1.0a");

    data->UpdateAsset(A::Gold, -200);
    EXPECT_EQ(Text(topGold), "800");  // at once, no count
    EXPECT_EQ(Effects(), 1u);         // popped on the main bar
    // About the middle of the count. The exact number depends on the frames run, so it only has to
    // lie strictly between the old and the new amount.
    engine::Engine::RunSeconds(0.25);
    const int shown = std::stoi(Text(mainGold));
    EXPECT_GT(shown, 800);
    EXPECT_LT(shown, 1000);
    engine::Engine::RunSeconds(0.3);
    EXPECT_EQ(Text(mainGold), "800");

    // A new change while counting counts on from the new previous amount.
    data->UpdateAsset(A::Gold, 100);
    engine::Engine::RunSeconds(0.6);
    EXPECT_EQ(Text(mainGold), "900");
}

// A count writes a number once while it stays; a text written over it meanwhile gives way on the next frame.
TEST_F(AssetBarTest, ACountWritesItsNumberAgainOverAnotherText) {
    SetAmount(A::Gold, 500);
    AssetItem* mainGold = bar->GetAssetItem(A::Gold);
    ASSERT_TRUE(mainGold);
    data->UpdateAsset(A::Gold, 1);  // 500 for the first half of the count, then 501
    engine::Engine::RunFrames(2);
    ASSERT_EQ(Text(mainGold), "500");
    // The count's number is still 500 on the next frame, so a count that wrote only on a change of
    // number would leave this text standing.
    mainGold->amount->SetText("x");
    engine::Engine::Step();
    EXPECT_EQ(Text(mainGold), "500");
    engine::Engine::RunSeconds(0.6);
    EXPECT_EQ(Text(mainGold), "501");
}

TEST_F(AssetBarTest, NothingCountsDuringTheRaid) {
    SetAmount(A::Gold, 500);
    // The balance still changes in the raid; the bar just does not follow, neither with a count
    // nor with an effect.
    GameManager::Instance()->currentGameType = eGameType::Raid;
    data->UpdateAsset(A::Gold, 100);
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(Text(bar->GetAssetItem(A::Gold)), "500");
    EXPECT_EQ(Effects(), 0u);
    GameManager::Instance()->currentGameType = eGameType::Stage;
    // The first change after the raid brings the bar up to the real balance, 500 + 100 + 1 = 601,
    // so the 100 gained meanwhile is not lost from view.
    data->UpdateAsset(A::Gold, 1);
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(Text(bar->GetAssetItem(A::Gold)), "601");
}

TEST_F(AssetBarTest, AWindowShowsTheTopBarWhichThenCountsAndPopsAboveEverything) {
    NoOpCaller caller;
    MessageBoxManager::Instance()->Show(&caller, eMessageBoxType::MyAssetList);
    TopAssetUI::Show();
    ASSERT_TRUE(TopAssetUI::IsShow());
    // The layer is that of the message boxes, so the bar is drawn with the window and not beneath
    // it.
    EXPECT_EQ(top->container->parent()->layer(), static_cast<int>(eLayerType::MessageBox));

    data->UpdateAsset(A::Jewel, 50);
    ASSERT_EQ(Effects(), 1u);  // on the top bar only
    AssetUpdateEffect* effect = AssetUpdateEffectManager::Instance()->effectList.front().get();
    EXPECT_EQ(effect->panel->depth, 50001);
    // The start height is kept because the direction is what counts: effects of the top bar go
    // down, those of the main bar go up.
    const float y0 = effect->gameObject()->transform().localPosition().y;
    engine::Engine::RunSeconds(0.5);
    EXPECT_LT(effect->gameObject()->transform().localPosition().y, y0);  // drifts down out of the bar

    // The bar hides itself once the stack is empty (checked every 60 frames).
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
    // One frame more than the interval, so at least one check falls within the run wherever the
    // counter stood.
    engine::Engine::RunFrames(61);
    EXPECT_FALSE(TopAssetUI::IsShow());

    // Windows that keep it hidden.
    MessageBoxManager::Instance()->Show(&caller, eMessageBoxType::SimpleOK);
    TopAssetUI::Show();
    EXPECT_FALSE(TopAssetUI::IsShow());
    // Closed before the caller, a local of this test, goes out of scope.
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

TEST_F(AssetBarTest, WithoutAWindowEffectsRiseAtTheirCurrencysDepth) {
    // Silver is not one of the two standing cells, so it gets one first for its effect to start
    // from.
    bar->AddAsset({A::Silver});
    engine::Engine::Step();
    data->UpdateAsset(A::Jewel, 10);
    data->UpdateAsset(A::Silver, 10);
    ASSERT_EQ(Effects(), 2u);
    // Effects are listed in the order of the changes, so jewel is first and silver second.
    auto& list = AssetUpdateEffectManager::Instance()->effectList;
    AssetUpdateEffect* jewel = list[0].get();
    AssetUpdateEffect* silver = list[1].get();
    EXPECT_EQ(jewel->panel->depth, 15);
    EXPECT_EQ(silver->panel->depth, 13);
    EXPECT_EQ(jewel->amount->text(), "+10");
    const float y0 = jewel->gameObject()->transform().localPosition().y;
    engine::Engine::RunSeconds(0.5);
    EXPECT_GT(jewel->gameObject()->transform().localPosition().y, y0);
    engine::Engine::RunSeconds(0.7);
    // 0.5 + 0.7 = 1.2 s have passed. Ended effects are hidden and kept for reuse, not destroyed,
    // so the pointer can still be asked below.
    EXPECT_EQ(Effects(), 0u);  // gone after a little more than a second, back in the pool
    EXPECT_FALSE(jewel->gameObject()->activeSelf());
}

TEST_F(AssetBarTest, ChangeTextsAreGreenGainsAndGreyLosses) {
    EXPECT_EQ(AssetUpdateEffect::GetAmountText(1234), "+1.2a");
    EXPECT_EQ(AssetUpdateEffect::GetAmountText(-1234), "-1.2a");
    // Zero takes the branch of the losses and so gets the minus sign.
    EXPECT_EQ(AssetUpdateEffect::GetAmountText(0), "-0");
    data->UpdateAsset(A::Gold, -5);
    ASSERT_EQ(Effects(), 1u);
    widgets::Label* label = AssetUpdateEffectManager::Instance()->effectList.front()->amount.get();
    EXPECT_NEAR(label->color().r, 210 / 255.0f, 1e-4);
    data->UpdateAsset(A::Gold, 5);
    // New effects go to the end of the list, and the loss popped before is still at its front, so
    // the gain has to be read from the back.
    label = AssetUpdateEffectManager::Instance()->effectList.back()->amount.get();
    EXPECT_NEAR(label->color().r, 9 / 255.0f, 1e-4);
    EXPECT_NEAR(label->color().g, 1.0f, 1e-4);
}

TEST_F(AssetBarTest, GraphicsAndFrameRateOptionsChooseWhichEffectsPop) {
    auto essence = Make(eItemID::Essence, eItemQuality::B);
    bar->AddAsset(std::vector<ItemInfo::Ptr>{essence});
    engine::Engine::Step();
    // Frame rate settings 0 and 1 stop both kinds of effect. At 2 the graphics setting decides: 0
    // items only, 1 currencies only, 2 both.
    struct Case {
        int fps, graphics;
        bool currency, item;
    } cases[] = {{0, 2, false, false}, {1, 2, false, false}, {2, 0, false, true}, {2, 1, true, false}, {2, 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format::Str("fps {0} graphics {1}", c.fps, c.graphics));
        GameOption::SetOptionValue(eOptionType::GameFPS, c.fps);
        GameOption::SetOptionValue(eOptionType::GameGraphics, c.graphics);
        // Emptied before each of the two changes, so every count belongs to one change alone.
        AssetUpdateEffectManager::Instance()->Clear();
        data->UpdateAsset(A::Gold, 1);
        EXPECT_EQ(Effects(), c.currency ? 1u : 0u);
        AssetUpdateEffectManager::Instance()->Clear();
        Bag()->AddItem(*essence, 3);
        EXPECT_EQ(Effects(), c.item ? 1u : 0u);
    }
    // The numbers count whatever the options.
    engine::Engine::RunSeconds(0.6);
    // Each of the five cases added 3 essences, 5 x 3 = 15, including those where no effect popped.
    EXPECT_EQ(Text(bar->GetAssetItem(*essence)), "15");

    GameOption::SetOptionValue(eOptionType::GameFPS, 2);
    // Power saving has to win over options that would otherwise allow the effect. It is switched
    // off again at the end of the test.
    SystemUtil::ActivePowerSavingMode();
    AssetUpdateEffectManager::Instance()->Clear();
    data->UpdateAsset(A::Gold, 1);
    EXPECT_EQ(Effects(), 0u);
    SystemUtil::DeactivePowerSavingMode();
}

TEST_F(AssetBarTest, AWorldMapEffectLivesInItsContainerOnTheWorldMapLayer) {
    engine::GameObject* container = engine::GameObject::Create("MineEffects");
    // Given a container, the effect becomes its child and takes the world map layer rather than a
    // place on a bar.
    AssetUpdateEffectManager::Show({0, 0, 0}, A::Gold, 100, 0, container);
    ASSERT_EQ(Effects(), 1u);
    AssetUpdateEffect* effect = AssetUpdateEffectManager::Instance()->effectList.front().get();
    EXPECT_EQ(effect->gameObject()->parent(), container);
    EXPECT_EQ(effect->gameObject()->layer(), static_cast<int>(eLayerType::WorldMapUI));
}

TEST_F(AssetBarTest, ClearingEndsTheEffectsAtOnceAndHandsThemBack) {
    data->UpdateAsset(A::Gold, 1);
    data->UpdateAsset(A::Jewel, 1);
    ASSERT_EQ(Effects(), 2u);
    // Clear empties the list, so the pointers are copied out first. They stay usable afterwards
    // because the effects go back to the pool instead of being destroyed.
    std::vector<AssetUpdateEffect*> running;
    for (const auto& ref : AssetUpdateEffectManager::Instance()->effectList) running.push_back(ref.get());
    AssetUpdateEffectManager::Instance()->Clear();
    EXPECT_EQ(Effects(), 0u);
    for (AssetUpdateEffect* e : running) EXPECT_FALSE(e->gameObject()->activeSelf());
    // A reference to the pool's own stack, so the later size shows the live state: two waiting,
    // then one after the next change has taken an effect out.
    const auto& stack = PoolingManager::Instance()->poolingDict["Prefabs/UI/AssetUpdateEffect"];
    EXPECT_EQ(stack.size(), 2u);
    engine::Engine::RunSeconds(2);  // they do not come back
    for (AssetUpdateEffect* e : running) EXPECT_FALSE(e->gameObject()->activeSelf());
    // The next change reuses one of them.
    data->UpdateAsset(A::Gold, 1);
    EXPECT_EQ(stack.size(), 1u);
}

TEST_F(AssetBarTest, TouchingACurrencyCellDuringTheHeroEquipmentWindowDoesNothing) {
    bar->AddAsset({A::DungeonTicket});
    engine::Engine::Step();
    // The flag alone stands in for the open window. Under it the gold cell ignores the touch,
    // while the ticket cell still opens its tooltip.
    CharacterInventoryUI::show = true;
    // Hidden beforehand, so a tooltip left from earlier cannot be taken for one opened by the
    // touch.
    ToolTip::Hide();
    bar->GetAssetItem(A::Gold)->OnClick_Info();
    EXPECT_FALSE(ToolTip::shown);
    bar->GetAssetItem(A::DungeonTicket)->OnClick_Info();
    EXPECT_TRUE(ToolTip::shown);
    engine::Engine::RunFrames(5);
    EXPECT_NE(ToolTip::Instance()->text->text().find(Text(bar->GetAssetItem(A::DungeonTicket))), std::string::npos);
}

// Adds a way to start the flying coins by hand. The template is registered before the pool is
// asked for an effect, and StartAni also receives the pool entry the effect came from.
class FlyingCoinsTest : public AssetBarTest {
protected:
    GettingAssetEffect* Start(int64_t amount) {
        GettingAssetEffect::RegisterTemplate();
        auto poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, GettingAssetEffect::TEMPLATE_NAME);
        auto* effect = poi->go->GetComponent<GettingAssetEffect>();
        effect->StartAni(poi, A::Silver, amount);
        return effect;
    }
};

TEST_F(FlyingCoinsTest, SilverArrivesWithTheCoinsAndIsCreditedOnce) {
    bar->AddAsset({A::Silver});
    engine::Engine::Step();
    const int64_t before = data->GetAssetAmount(A::Silver);
    GettingAssetEffect* effect = Start(300);
    engine::Engine::RunSeconds(1.1);
    // At 1.1 s the sounds have played but the coins are still on their way, so the balance must
    // not have moved. By 1.4 s the 300 are credited and the effect is hidden.
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before);
    EXPECT_EQ(effect->playedSounds, 4);
    engine::Engine::RunSeconds(0.3);
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before + 300);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    engine::Engine::RunSeconds(2);
    // The extra 2 s give a second credit time to show up, should the end of the effect be handled
    // twice.
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before + 300);

    // A second run of the same pooled effect restores the pieces' home positions.
    const engine::Vector3 home = effect->initPos.front();
    GettingAssetEffect* again = Start(1);
    // The pool hands back the same object, whose pieces were moved by the first flight. Without a
    // return to their home positions the second run would start from where the first one ended.
    EXPECT_EQ(again, effect);
    EXPECT_EQ(again->goldStartPos.front().x, home.x);
}

TEST_F(FlyingCoinsTest, LeavingTheTabOrStoppingTheEffectStillCreditsOnce) {
    bar->AddAsset({A::Silver});
    engine::Engine::Step();
    const int64_t before = data->GetAssetAmount(A::Silver);
    Start(300);
    engine::Engine::RunSeconds(0.2);
    bar->ClearAddedAsset();  // the silver cell is gone before the flight
    engine::Engine::RunSeconds(0.3);
    // Credited after 0.5 s in all, well before a full flight would end: with its target cell gone
    // the effect pays at once rather than dropping the silver.
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before + 300);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before + 300);

    GettingAssetEffect* effect = Start(50);
    engine::Engine::RunSeconds(0.2);
    // Switched off in mid-run, the effect can no longer finish by itself, yet its amount must
    // still arrive exactly once: 300 + 50 = 350.
    effect->gameObject()->SetActive(false);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(data->GetAssetAmount(A::Silver), before + 350);
}

}  // namespace
