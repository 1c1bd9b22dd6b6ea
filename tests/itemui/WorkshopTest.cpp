// The rest of the workshop as the player meets it: the smithy from the world map's forges, the artifact
// tab with its shop and owned list, and the artifact hand at the stage treasure chest.
#include <cmath>

#include "support/LabelText.h"
#include "itemui/Item.h"

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "scenes/GameScene.h"
#include "core/MainMenu.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "heroes/HeroUI.h"
#include "itemui/ArtifactItem.h"
#include "itemui/ArtifactMaterialItem.h"
#include "itemui/ArtifactShop.h"
#include "itemui/ArtifactShopItem.h"
#include "itemui/ArtifactUI.h"
#include "itemui/ItemWindowsFixture.h"
#include "itemui/MageHand.h"
#include "itemui/MyArtifactItem.h"
#include "itemui/MyArtifactList.h"
#include "itemui/Smithy.h"
#include "itemui/SmithyProductItem.h"
#include "itemui/SmithyProductMaterialItem.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMapHellfire.h"
#include "worldmap/WorldMapUI.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;
using I = eItemID;

using testsupport::Text;

// ---- smithy

class SmithyTest : public ItemWindowsTest {
protected:
    // Opens the smithy through the world map's own button, so that path is tried by each case
    // here. The fatal row count protects the cases that index the product list.
    void SetUp() override {
        ItemWindowsTest::SetUp();
        Bag();
        engine::GameObject* root = MessageBoxManager::Instance()->gameObject()->parent();
        WorldMapUI::Create(root)->OnClick_Forge();  // the forge of the world map's menu bar
        ASSERT_TRUE(stack->IsShowMessageBox(K::Smithy));
        smithy = Window<Smithy>(K::Smithy);
        Seconds(0.2);
        ASSERT_EQ(smithy->smithyProductItemList.size(), 5u);
    }
    // Ore goes into the storage while metal goes into the bag; a product draws on both. The
    // quality comes from the item table, so the stack is the one the recipe looks for.
    void AddOre(I id, int count) {
        StorageManager::Instance()->AddItem(Make(id, ItemData::Instance()->GetItem(id)->itemQuality, count));
    }
    // The row's title ends with the number of products the stock allows, in square brackets.
    std::string RowTitle(size_t i) { return Text(smithy->smithyProductItemList[i]->title); }

    Smithy* smithy = nullptr;
};

TEST_F(SmithyTest, CountsWholeSetsOfSMetalAndStoredOre) {
    EXPECT_EQ(Text(smithy->title), "대장간");
    AddToBag(Make(I::Metal, Q::S, 25));
    AddToBag(Make(I::Metal, Q::A, 30));  // another quality: not counted
    AddOre(I::Ore1, 100);
    // The stock was changed behind the window, so both views are refreshed by hand: this call
    // updates the counts in the rows, ShowProductInfo the materials and the price.
    smithy->UpdateProductInfo();
    // 25 metal make two sets of 10 and 100 ore make two sets of 40; the smaller count is shown,
    // and the remainders are ignored. This stock does not yield one product of the second row.
    EXPECT_TRUE(RowTitle(0).ends_with("[2]")) << RowTitle(0);
    EXPECT_TRUE(RowTitle(1).ends_with("[0]")) << RowTitle(1);
    smithy->ShowProductInfo();
    // Owned over needed. This label is what shows that the A metal is left out: with 55 metal the
    // row would still read [2], because the ore allows no more than two.
    EXPECT_EQ(Text(smithy->productMaterialItems[0]->amount), "25\r\n/10");
    EXPECT_EQ(Text(smithy->productMaterialItems[1]->amount), "100\r\n/40");
    EXPECT_EQ(Text(smithy->assetAmount), "15");
}

TEST_F(SmithyTest, ChecksTheBagThenTheMaterialsThenTheJewels) {
    // Both materials and jewels short: the item shortage window comes first.
    data->UpdateAsset(eAssetType::Jewel, -data->GetAssetAmount(eAssetType::Jewel));
    // The balance was brought to 0 by adding its own negative. With nothing in stock either, the
    // window that opens tells which shortage is reported first.
    smithy->OnClick_Product();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // Exactly one set, 10 metal and 40 ore, so the jewels are the one thing still missing.
    AddToBag(Make(I::Metal, Q::S, 10));
    AddOre(I::Ore1, 40);
    smithy->ShowProductInfo();
    smithy->OnClick_Product();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // A full bag without room for the product refuses; a stack with room lets it through.
    data->UpdateAsset(eAssetType::Jewel, 15);
    // Now the materials and the 15 jewels suffice, and the bag is the last obstacle. It is filled
    // after the metal went in, so the metal keeps its cell.
    FillBag();
    // Using up the 10 metal would free a cell, yet the order is refused: room is judged on the bag
    // as it stands before the materials are taken.
    smithy->OnClick_Product();
    EXPECT_EQ(Text(Toast::Instance()->worldLabel),
              "인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
    // A refusal must leave the materials untouched.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::Metal, Q::S)), 10);
}

TEST_F(SmithyTest, MakingWithExactAmountsLeavesNothingAndTheRowAtZero) {
    auto metal = AddToBag(Make(I::Metal, Q::S, 10));
    AddOre(I::Ore1, 40);
    // The product's own stack has to be in the bag before it is filled up, with the table's
    // quality, or the new piece would find nothing to stack onto.
    auto made =
        AddToBag(Make(I::ReinforcedMetal, ItemData::Instance()->GetItem(I::ReinforcedMetal)->itemQuality, 1));
    FillBag();  // full, but the product stacks onto its cell
    smithy->ShowProductInfo();
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    smithy->OnClick_Product();
    EXPECT_EQ(Text(Toast::Instance()->worldLabel), "아이템을 제작했습니다.");
    // The existing stack grows from 1 to 2; no new cell is used.
    EXPECT_EQ(made->count, 2);
    // The emptied stack is still held by this test and serves as the key for the count.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*metal), 0);
    EXPECT_EQ(StorageManager::Instance()->GetItemCount(I::Ore1), 0);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 15);
    // No refresh is called here, so making the product has to update the row by itself.
    EXPECT_TRUE(RowTitle(0).ends_with("[0]")) << RowTitle(0);
}

TEST_F(SmithyTest, TheHellfireTownOpensTheSmithyAndTheEnchantressOnlyOnItsOwnMap) {
    // The smithy opened by SetUp would block the town's buildings, and the checks for an active
    // window would say nothing.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    WorldMapHellfire* town = WorldMapHellfire::Instance();
    town->OnClick_Forge();
    EXPECT_FALSE(stack->IsActiveMessageBox()) << "another map is on screen";
    // The same click now works, so the map mode was what held it back.
    WorldMap::currentMapMode = eWorldMapMode::Hellfire;
    town->OnClick_Forge();
    EXPECT_TRUE(stack->IsShowMessageBox(K::Smithy));
    town->OnClick_Enchantress();
    EXPECT_TRUE(stack->IsShowMessageBox(K::Smithy)) << "no building while a window is open";
    stack->CloseMessageBox(eMessageBoxResult::Close);
    // The storage is not one of the message boxes, so the check for an open window does not notice
    // it and the town has to ask for it separately.
    StorageUI::Instance()->Show(false);
    town->OnClick_Enchantress();
    EXPECT_FALSE(stack->IsActiveMessageBox()) << "the storage is open";
    StorageUI::Instance()->Hide();
    town->OnClick_Enchantress();
    EXPECT_TRUE(stack->IsShowMessageBox(K::Enchantress));
    // The map mode is static and outlives this case. The checks above are not fatal, so this line
    // is reached even when one fails.
    WorldMap::currentMapMode = eWorldMapMode::Forest;
}

// ---- artifacts

class ArtifactTabTest : public ItemWindowsTest {
protected:
    // BeforeInit has to run before ArtifactUI::Init, which reads the saved expansions and
    // placements; a record changed later would not be placed by it.
    void SetUp() override {
        ItemWindowsTest::SetUp();
        Bag();
        BeforeInit();
        ArtifactUI::Init();
        tab = ArtifactUI::Instance();
        MainMenu::Instance()->Init();
        MainMenu::Instance()->ShowMenu(eMainManu::Artifact, false);
        ASSERT_TRUE(tab->IsShow());
    }
    // Lets a derived fixture prepare the user's record before the tab reads it; the plain one
    // starts without changes.
    virtual void BeforeInit() {}
    // The enum value is the index into the user's list. It returns a reference, so writes reach
    // the record itself, and the slots point at these same entries.
    UserArtifactInfo& Artifact(eArtifactType type) {
        return user->userArtifactData.artifactList[static_cast<size_t>(type)];
    }
    ArtifactItem* SlotAt(size_t i) { return tab->artifactList.at(i).get(); }

    ArtifactUI* tab = nullptr;
};

// What the loaded record says: two expansions, the silver drop and the stage jump placed.
class ArtifactTabLoadedTest : public ArtifactTabTest {
protected:
    // The stage jump is marked before the silver drop, the reverse of the order expected in the
    // slots, so the order of marking cannot explain the result.
    void BeforeInit() override {
        user->userSaveData.expandedArtifactRow = 2;
        for (eArtifactType type : {eArtifactType::StageJump, eArtifactType::SilverDrop}) {
            Artifact(type).purchased = true;
            Artifact(type).allocated = true;
        }
    }
};

TEST_F(ArtifactTabLoadedTest, TheSavedExpansionsAndPlacementsComeBackInListOrder) {
    // Four slots to begin with and one for each expansion: 4 + 2 = 6.
    ASSERT_EQ(tab->artifactList.size(), 6u);
    EXPECT_EQ(SlotAt(0)->artifact, &Artifact(eArtifactType::SilverDrop));
    EXPECT_EQ(SlotAt(1)->artifact, &Artifact(eArtifactType::StageJump));
    EXPECT_TRUE(SlotAt(2)->IsEmpty());
    EXPECT_EQ(Text(SlotAt(2)->info), "유물 아이템을 배치해주세요.");
    // Two expansions are already paid, so the third price of the table is due.
    EXPECT_EQ(Text(tab->expandAmount), "400");
}

TEST_F(ArtifactTabTest, ExpansionsCostTheirTableAndStopAtTwelveSlots) {
    EXPECT_EQ(tab->artifactList.size(), 4u);
    // Eight prices, one for each slot from the fifth to the twelfth. They add up to 5100 jewels,
    // which the fixture's balance has to cover.
    const int64_t prices[] = {100, 200, 400, 600, 800, 1000, 1000, 1000};
    for (int64_t price : prices) {
        ASSERT_TRUE(tab->expandButton->activeSelf());
        const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
        tab->OnClick_AddSlot();
        ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
        // The click on the tab only asks; the jewels are taken when the question is confirmed.
        Window<NeedAssetQuestion>(K::NeedAssetQuestion)->OnClick_Purchase();
        EXPECT_EQ(jewels - data->GetAssetAmount(eAssetType::Jewel), price);
    }
    EXPECT_EQ(user->GetExpandedArtifactRowCount(), 8);
    EXPECT_EQ(tab->artifactList.size(), 12u);
    EXPECT_EQ(tab->GetTotalSlot(), 12);
    // At twelve slots the button is hidden, so no further expansion can be asked for.
    EXPECT_FALSE(tab->expandButton->activeSelf());
}

TEST_F(ArtifactTabTest, BuyPlaceReplaceAndTheFullSlotsRefusal) {
    // Buying: an item price, then a jewel price; the last one on sale leaves only the info text.
    tab->OnClick_ArtifactShop();
    ASSERT_TRUE(stack->IsShowMessageBox(K::ArtifactShop));
    ArtifactShop* shop = Window<ArtifactShop>(K::ArtifactShop);
    Seconds(0.2);
    // Nothing is owned yet, so the shop lists the whole set. The count is fatal because fixed
    // positions are used below.
    ASSERT_EQ(shop->itemList.size(), 14u);
    ArtifactShopItem* scroll = shop->itemList[0].get();  // ten strange eggs
    scroll->OnClick_Purchase();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    // The shortage window lies over the shop and is closed before the second try.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    AddToBag(Make(I::StrangeEgg, Q::B, 10));
    scroll->OnClick_Purchase();
    EXPECT_TRUE(Artifact(eArtifactType::AncientScroll).purchased);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::StrangeEgg, Q::B)), 0);
    EXPECT_EQ(CenterToastText(), "유물 아이템을 구매했습니다.");
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    shop->itemList[9]->OnClick_Purchase();  // the stage jump, 2000 jewels
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 2000);
    for (auto& a : user->userArtifactData.artifactList) a.purchased = true;
    // The record was changed directly, so the shop has to be told to rebuild its grid; with
    // nothing left on sale the panel gives way to the text.
    shop->UpdateGrid(nullptr);
    EXPECT_TRUE(shop->info->gameObject()->activeSelf());
    EXPECT_FALSE(shop->panel.panel->gameObject()->activeSelf());
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // Placing from the tab's button fills the first empty slot.
    tab->OnClick_ShowMyArtifactList();
    MyArtifactList* list = Window<MyArtifactList>(K::MyArtifactList);
    Seconds(0.2);
    ASSERT_EQ(list->artifactList.size(), 14u);
    list->artifactList[0]->OnClick_Allocate();
    EXPECT_EQ(SlotAt(0)->artifact, &Artifact(eArtifactType::AncientScroll));
    EXPECT_TRUE(Artifact(eArtifactType::AncientScroll).allocated);

    // A filled slot's icon replaces what it held, which is unplaced and listed again.
    SlotAt(0)->OnClick_Icon();
    Seconds(0.2);
    ASSERT_EQ(list->artifactList.size(), 13u);
    list->artifactList[0]->OnClick_Allocate();  // the revive book
    EXPECT_EQ(SlotAt(0)->artifact, &Artifact(eArtifactType::ReviveBook));
    // Both flags must change together: if the old artifact stayed allocated without a slot, it
    // would be missing from the list and from the tab.
    EXPECT_FALSE(Artifact(eArtifactType::AncientScroll).allocated);
    EXPECT_TRUE(Artifact(eArtifactType::ReviveBook).allocated);

    // With every slot filled the tab's list refuses and stays open.
    for (size_t i = 1; i < tab->artifactList.size(); ++i)
        SlotAt(i)->SetItem(&Artifact(static_cast<eArtifactType>(i + 1)));
    // The loop gave slots 1 to 3 the artifacts numbered 2 to 4, and slot 0 keeps the revive book,
    // so no slot is empty.
    tab->OnClick_ShowMyArtifactList();
    Seconds(0.2);
    list->artifactList[0]->OnClick_Allocate();
    EXPECT_EQ(CenterToastText(), "선택한 유물을 배치할 빈 슬롯이 없습니다.");
    EXPECT_TRUE(stack->IsShowMessageBox(K::MyArtifactList));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // The remove button unplaces; the next start places the allocated ones again in list order.
    SlotAt(0)->OnClick_Empty();
    EXPECT_FALSE(Artifact(eArtifactType::ReviveBook).allocated);
    EXPECT_TRUE(SlotAt(0)->IsEmpty());
}

TEST_F(ArtifactTabTest, LevelUpTakesTheMaterialsOfTheNextLevelAndStopsAtTheCap) {
    UserArtifactInfo& scroll = Artifact(eArtifactType::AncientScroll);
    // Buys and places without the shop or the list; the artifact starts at level 1.
    scroll.DoPurchase();
    SlotAt(0)->SetItem(&scroll);
    Seconds(0.2);
    ASSERT_EQ(SlotAt(0)->materialList.size(), 1u);
    // The price follows the current level: 10 × 1^1.2 = 10 eggs lead from level 1 to 2.
    EXPECT_EQ(Text(SlotAt(0)->materialList[0]->amount), "x10");
    EXPECT_EQ(Text(SlotAt(0)->title), scroll.GetName() + " Lv.1");

    SlotAt(0)->OnClick_Button();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Close);
    // A refused upgrade leaves the level as it was.
    EXPECT_EQ(scroll.level, 1);

    AddToBag(Make(I::StrangeEgg, Q::B, 40));
    ASSERT_TRUE(user->dailyQuestData.SetData(""));  // Sunday's quest: an artifact upgrade
    // The counter is static and may already have risen, so it is compared with its value before
    // the click and not with a fixed number.
    const int books = HeroUI::heroBookUpdates;
    SlotAt(0)->OnClick_Button();
    EXPECT_EQ(scroll.level, 2);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::StrangeEgg, Q::B)), 30);
    // 10 × 2^1.2 is about 22.97, shown as 23. The slot refreshes its materials itself after the
    // upgrade.
    EXPECT_EQ(Text(SlotAt(0)->materialList[0]->amount), "x23") << "10 × 2^1.2";
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 1);
    EXPECT_GT(HeroUI::heroBookUpdates, books);

    scroll.level = scroll.maxLevel;
    // The level was written straight into the record, so the slot has to be refreshed before its
    // button can show the cap.
    SlotAt(0)->UpdateInfo();
    EXPECT_FALSE(SlotAt(0)->levelUpButton->isEnabled());
    UserArtifactInfo& piggy = Artifact(eArtifactType::PiggyBank);  // no cap
    // A maximum of 0 means no limit. Comparing the level with it directly would lock this artifact
    // from the start, so even level 500 must leave the button on.
    ASSERT_EQ(piggy.maxLevel, 0);
    piggy.level = 500;
    SlotAt(1)->SetItem(&piggy);
    EXPECT_TRUE(SlotAt(1)->levelUpButton->isEnabled());
}

// ---- the artifact hand

class MageHandTest : public ItemWindowsTest {
protected:
    void SetUp() override {
        ItemWindowsTest::SetUp();
        hand = MageHand::Instance();
        hand->Init();
        GameManager* game = GameManager::Instance();
        chest = Scenes::BuildStageTreasureBox(game->gameObject());
        game->stageTreasureBox = chest;
        // The chest stands away from the origin, so an offset measured from the origin would not
        // pass for one measured from the chest.
        chest->gameObject()->transform().SetPosition({1, 2, 0});
        // The battle camera the game scene gives the UI (this scene has none); it goes with the scene.
        UIManager::Instance()->mainCamera[0] = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    }
    // Owns and places the artifact without the shop or a slot. UpdateInfo comes last, after grade
    // and level are set. At level 1 the chance is 0.05 for each grade, so grade 20 is certain.
    void PlaceHand(int grade) {
        UserArtifactInfo& a = user->userArtifactData.artifactList[static_cast<size_t>(eArtifactType::MagesHand)];
        a.purchased = a.allocated = true;
        a.grade = grade;
        a.level = 1;
        a.UpdateInfo();
    }
    // The hand's place beside the chest's picture, in screen pixels as the UI and battle cameras show them.
    engine::Vector3 Offset() const {
        // The hand is seen by the UI camera and the chest by the battle camera, so their world
        // positions cannot be compared; both are turned into screen pixels before subtracting.
        UIManager* ui = UIManager::Instance();
        const engine::Vector3 h = ui->uiCamera->WorldToScreenPoint(hand->hand->gameObject()->transform().position());
        const engine::Vector3 c = ui->GetMainCamera()->WorldToScreenPoint(chest->sprite->gameObject()->transform().position());
        return h - c;
    }

    MageHand* hand = nullptr;
    StageTreasureBox* chest = nullptr;
};

TEST_F(MageHandTest, WithoutThePlacedArtifactTheHandNeverComes) {
    chest->SetShow();
    // Three seconds is longer than the 2.6 s in which the sure hand below comes, taps and leaves.
    Seconds(3);
    EXPECT_FALSE(hand->IsVisible());
    EXPECT_FALSE(chest->opened);
}

TEST_F(MageHandTest, ASureHandTapsTheChestOpenAndLeaves) {
    PlaceHand(20);  // 0.05 × 20: p = 1
    // Fatal, because the rest of the case only holds when the hand cannot miss.
    ASSERT_FLOAT_EQ(MageHand::GetChance(), 1.0f);
    chest->SetShow();
    Seconds(0.55);
    ASSERT_TRUE(hand->IsVisible());
    EXPECT_TRUE(hand->canOpen);
    // A hand that will succeed takes a fixed place, 20 pixels to the side and 20 in the negative y
    // direction; a miss is placed farther off.
    EXPECT_NEAR(Offset().x, 20.0f, 1e-4f);
    EXPECT_NEAR(Offset().y, -20.0f, 1e-4f);
    EXPECT_EQ(hand->hand->spriteName(), "hand_touch1");
    Seconds(0.5);
    EXPECT_NEAR(hand->hand->gameObject()->transform().localScale().x, 1.0f, 1e-4f) << "popped up";
    // At 1.05 s in total the hand has its full size but has not tapped, so appearing must not open
    // the chest.
    EXPECT_FALSE(chest->opened);
    // At 1.7 s in total the tap has happened: the picture changes and the chest is open.
    Seconds(0.65);
    EXPECT_EQ(hand->hand->spriteName(), "hand_touch2");
    EXPECT_TRUE(chest->opened) << "opened by the hand";
    Seconds(0.9);
    EXPECT_FALSE(hand->IsVisible());
}

TEST_F(MageHandTest, AMissLandsBesideTheChestShakesAndVanishes) {
    PlaceHand(1);  // p = 0.05
    // Looks for a seed whose first value is above the chance, which makes the roll a miss. This
    // relies on the chance being the first value drawn after the chest is shown.
    uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Value() > 0.05f) break;
    }
    // The search used up that first value, so the generator is set back to the same seed.
    engine::Random::InitState(seed);
    chest->SetShow();
    Seconds(0.55);
    ASSERT_TRUE(hand->IsVisible());
    EXPECT_FALSE(hand->canOpen);
    const engine::Vector3 o = Offset();
    // Only the distance is checked, not the direction: from 40 up to 59 pixels, with a little
    // tolerance for rounding. The sure hand stands at about 28.
    const float d = std::sqrt(o.x * o.x + o.y * o.y);
    EXPECT_GE(d, 39.99f);
    EXPECT_LT(d, 59.01f);
    Seconds(1.15);  // popped, tapped at nothing: the shake starts
    EXPECT_TRUE(hand->shake);
    Seconds(0.1);
    // positionTemp keeps the place the shake moves around, so differing from it means the hand is
    // in motion.
    EXPECT_NE(hand->hand->gameObject()->transform().localPosition(), hand->positionTemp) << "shaking";
    Seconds(1.0);
    EXPECT_FALSE(hand->IsVisible());
    EXPECT_FALSE(chest->opened);
}

TEST_F(MageHandTest, OpeningTheChestByHandHidesTheHandAtOnce) {
    PlaceHand(20);
    chest->SetShow();
    // By 0.7 s the hand is on show but its own tap, due by 1.7 s, has not come, so the chest is
    // still the player's to open.
    Seconds(0.7);
    ASSERT_TRUE(hand->IsVisible());
    chest->DoTouch();  // the player's tap
    EXPECT_TRUE(chest->opened);
    EXPECT_FALSE(hand->IsVisible());
    // Runs past the moment at which the hand would have tapped; it must not come back.
    Seconds(2);
    EXPECT_TRUE(chest->opened) << "the stopped hand opens nothing";
    EXPECT_FALSE(hand->IsVisible());
}

}  // namespace
