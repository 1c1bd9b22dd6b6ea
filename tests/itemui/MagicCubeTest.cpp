// The magic cube from the bag's cube button: its recipes and prices, the slots with their cascades, the
// picker's candidates and a run through the progress window, without a connection.
#include "support/LabelText.h"
#include "engine/Random.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowsFixture.h"
#include "itemui/MagicCube.h"
#include "itemui/MagicCubeProductItem.h"
#include "itemui/MagicCubeProductMaterialItem.h"
#include "itemui/MagicCubeProgress.h"
#include "server/SystemPopupManager.h"
#include "widgets/Button.h"
#include "widgets/Slider.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;
using I = eItemID;
using P = eMagicCubeProductID;

using testsupport::Text;

// These cases try the cube's rules through its handlers; the cube and its picker are touched on a loaded
// game in CraftingRoadTest and ControlSweepCraftTest.
class MagicCubeTest : public ItemWindowsTest {
protected:
    // The bag must exist before its button can be clicked. The assertions are fatal, so a missing
    // window or an empty recipe list stops the case before its body uses the pointers.
    void SetUp() override {
        ItemWindowsTest::SetUp();
        Bag();
        bag->OnClick_MagicCube();  // the bag's cube button
        ASSERT_TRUE(stack->IsShowMessageBox(K::MagicCube));
        cube = Window<MagicCube>(K::MagicCube);
        Seconds(0.3);  // the recipe rows, then the first recipe's slots
        ASSERT_FALSE(cube->productItemList.empty());
    }
    // The popup flag is static and the jewel draw case leaves it set after a failed check, so it
    // is cleared here before the next case starts.
    void TearDown() override {
        SystemPopupManager::isShow = false;
        ItemWindowsTest::TearDown();
    }
    // Finds the row by product id, not by position, because the list differs between servers. The
    // wait lets the slots of the new recipe appear. FAIL() returns from this helper alone, so the
    // calling test goes on.
    void Select(P id) {
        for (const auto& row : cube->productItemList)
            if (row->GetCubeInfo()->productID == id) {
                row->OnClick_SetSelect();
                Seconds(0.2);
                return;
            }
        FAIL() << "no recipe " << static_cast<int>(id);
    }
    // Slots belong to the selected recipe, so call this after Select. The same index changes its
    // role: slot 2 is the result of transfer A but the ticket of transfer B. A bad index throws.
    MagicCubeProductMaterialItem* Slot(size_t i) { return cube->GetSlots().at(i); }
    // One A jewel at the given reinforce level; the jewel draw later works out its product's level
    // from these.
    ItemInfo::Ptr Jewel(int id, int level) { return AddToBag(Make(id, Q::A, 1, level)); }

    // Set once in SetUp. The crystal case closes and reopens the window and keeps using this
    // pointer, so it relies on the window object outliving a close.
    MagicCube* cube = nullptr;
};

// Builds the recipe data directly, once per server number, and compares it in order. The cube
// window from SetUp plays no part until the last check.
TEST_F(MagicCubeTest, TenRecipesWhereNewContentIsOpenSevenElsewhere) {
    struct Row {
        P id;
        eMagicCubeItemType kind;
        const char* title;
        eAssetType asset;
        int64_t price;
    };
    const Row expected[] = {
        {P::SocketJewelry, eMagicCubeItemType::Normal, "S급 소켓 보석 뽑기 A", eAssetType::Gold, 200000},
        {P::SocketJewelry2, eMagicCubeItemType::Normal, "S급 소켓 보석 뽑기 B", eAssetType::Gold, 150000},
        {P::PromoteStoneToSoulDust, eMagicCubeItemType::Normal, "영혼의 가루 변환", eAssetType::Gold, 20000},
        {P::TransformReinforceLevel, eMagicCubeItemType::TransferReinforceA, "강화 레벨 이전(80%)",
         eAssetType::Jewel, 0},
        {P::TransformReinforceLevelB, eMagicCubeItemType::TransferReinforceB, "강화 레벨 이전(100%)",
         eAssetType::Jewel, 100},
        {P::PurifiedCrystal, eMagicCubeItemType::MakeCrystal, "S급 정화된 수정 변환", eAssetType::Jewel, 100},
        {P::BrilliantIceCrystal, eMagicCubeItemType::MakeIceCrystal, "빛나는 흑요석", eAssetType::Jewel, 20},
        {P::ReinforcedJewelOfBlessing, eMagicCubeItemType::MakeJewelOfBlessing, "S급 강화된 축복의 보석",
         eAssetType::HonorPoint, 50},
        {P::CombineRaidItemA, eMagicCubeItemType::CombineRaidItemA, "레이드 아이템 합성(같은 아이템)",
         eAssetType::Jewel, 1000},
        {P::CombineRaidItemB, eMagicCubeItemType::CombineRaidItemB, "레이드 아이템 합성(같은 장비 종류)",
         eAssetType::Jewel, 3000},
    };
    // The server number has to be set before the data is constructed, since the constructor
    // decides which recipes go in.
    DataManager::settedMainServer = 1;
    const MagicCubeData open;
    // Fatal, because the loop below indexes ten entries.
    ASSERT_EQ(open.productList.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const MagicCubeInfo& r = open.productList[i];
        EXPECT_EQ(r.productID, expected[i].id);
        EXPECT_EQ(r.magicCubeItemType, expected[i].kind);
        EXPECT_EQ(r.productTitle, expected[i].title);
        EXPECT_EQ(r.productAsset, expected[i].asset) << i;
        EXPECT_EQ(r.productAmount, expected[i].price) << i;
    }
    // One stone gives two dust, the same ratio the cancel case reaches with 7 stones and 14 dust.
    EXPECT_EQ(open.productList[2].productDescript, "A급 승급석 1개로 영혼의 가루 2개를 획득합니다.");
    EXPECT_EQ(open.productList[3].productDescript,
              "S급 장비 아이템(10 강화 레벨 이상)의 강화도의 80%만큼 이전 합니다.(동일 아이템 부위만 가능)");
    // Here the purified crystal, the ice crystal and the jewel of blessing drop out, 10 - 3 = 7,
    // and the rest keep their order.
    DataManager::settedMainServer = 5;
    const MagicCubeData closed;
    std::vector<P> ids;
    for (const MagicCubeInfo& r : closed.productList) ids.push_back(r.productID);
    EXPECT_EQ(ids, (std::vector<P>{P::SocketJewelry, P::SocketJewelry2, P::PromoteStoneToSoulDust,
                                   P::TransformReinforceLevel, P::TransformReinforceLevelB,
                                   P::CombineRaidItemA, P::CombineRaidItemB}));
    // These rows were filled during SetUp, before this case touched the server number.
    EXPECT_EQ(cube->productItemList.size(), 7u) << "the window lists the recipes of its server";
}

TEST_F(MagicCubeTest, PricesTakeTheGuildDiscountAndTheTransferFormula) {
    EXPECT_EQ(cube->GetNeedAmount(), 200000);
    Select(P::SocketJewelry2);
    EXPECT_EQ(cube->GetNeedAmount(), 150000);
    // The discount is 5 % from guild level 12 on: 150000 × 0.95 = 142500 and 200000 × 0.95 =
    // 190000. The value 66661 is the first of that level; one point less, tried below, brings back
    // the full price.
    user->userGuildData.guildInfo.guildExperience = 66661;  // guild level 12
    EXPECT_EQ(cube->GetNeedAmount(), 142500);
    Select(P::SocketJewelry);
    EXPECT_EQ(cube->GetNeedAmount(), 190000);
    // GetNeedAmount works the price out on every call and already gives 190000, while the label
    // still holds the table's price. Check the charge through the method, not through the label.
    EXPECT_EQ(Text(cube->assetAmount), "200,000") << "the listed price until a slot changes";
    Select(P::PromoteStoneToSoulDust);
    EXPECT_EQ(cube->GetNeedAmount(), 20000) << "no discount outside the jewel draws";
    user->userGuildData.guildInfo.guildExperience = 66660;  // level 11
    Select(P::SocketJewelry);
    EXPECT_EQ(cube->GetNeedAmount(), 200000);

    // Transfer A: 80 % of the source level rounded up; max(1000, round((T × 0.15)^2.6) × 100) jewels.
    Select(P::TransformReinforceLevel);
    // The table lists 0 for this recipe because its price depends on the source, so the label
    // shows a dash instead of a free transfer.
    EXPECT_EQ(Text(cube->assetAmount), "-");
    struct Case {
        int source, target;
        int64_t price;
    };
    // 10 gives T = 8: 1.2^2.6 is about 1.6, rounded to 2, so 200 is lifted to the minimum of 1000.
    // 25 gives T = 20: 3^2.6 is about 17.4, so 1700. 38 gives 30.4, rounded up to 31: 4.65^2.6 is
    // about 54.4, so 5400.
    for (const Case& c : {Case{10, 8, 1000}, Case{25, 20, 1700}, Case{38, 31, 5400}}) {
        auto source = AddToBag(Make(I::Sword, Q::S, 1, c.source));
        // Level and price follow from the source alone; no target is placed. The slot is emptied
        // again so the last source does not reach the check after the loop.
        Slot(0)->SetItem(source);
        EXPECT_EQ(cube->GetTransformReinforceLevel(), c.target) << c.source;
        EXPECT_EQ(cube->GetNeedAmount(), c.price) << c.source;
        Slot(0)->SetEmpty();
    }
    EXPECT_EQ(cube->GetNeedAmount(), 1000) << "no source: T 0";
    Select(P::TransformReinforceLevelB);
    // Transfer B keeps the whole level, 38 instead of 31, at its fixed price, so neither the 80 %
    // nor the formula applies.
    Slot(0)->SetItem(AddToBag(Make(I::Sword, Q::S, 1, 38)));
    EXPECT_EQ(cube->GetTransformReinforceLevel(), 38);
    EXPECT_EQ(cube->GetNeedAmount(), 100);
}

TEST_F(MagicCubeTest, TransferSlotsCascadeAndThePickerOffersTheirCandidates) {
    Select(P::TransformReinforceLevel);
    MagicCubeProductMaterialItem* source = Slot(0);
    MagicCubeProductMaterialItem* target = Slot(1);
    MagicCubeProductMaterialItem* result = Slot(2);

    // An empty target before a source: a toast, no picker.
    target->OnClick_Item();
    EXPECT_EQ(CenterToastText(), "이전할 아이템을 선택해 주세요.");
    // The cube still being the window on show is what proves the picker did not open.
    EXPECT_TRUE(stack->IsShowMessageBox(K::MagicCube));

    // Each of the other items fails one source rule: the second sword is S but only +5, the third
    // is +20 but A, the hat is S but +0. That leaves the +20 S sword.
    auto high = AddToBag(Make(I::Sword, Q::S, 1, 20));
    auto low = AddToBag(Make(I::Sword, Q::S, 1, 5));
    AddToBag(Make(I::Sword, Q::A, 1, 20));  // not S
    auto hat = AddToBag(Make(I::ClothHat, Q::S, 1, 0));
    source->OnClick_Item();
    ASSERT_TRUE(stack->IsShowMessageBox(K::CubeItemSelect));
    Seconds(0.2);
    CubeItemSelect* picker = Window<CubeItemSelect>(K::CubeItemSelect);
    EXPECT_EQ(Text(picker->title), "아이템 선택");
    ASSERT_EQ(picker->list.GridObject()->children().size(), 1u) << "only S equipment at +10 or more";
    // The choice goes into the slot whose click opened the picker, here the source.
    picker->SetSelect(high->itemSlot.get());
    EXPECT_EQ(source->GetItem(), high);
    EXPECT_EQ(Text(source->reinforce), "+20");

    // The target's candidates: S items of the source's kind, the source itself left out.
    std::vector<ItemInfo::Ptr> targets;
    // Candidates can be asked for without opening the picker. The +5 sword qualifies now, since
    // the minimum level binds the source and not the target; the hat is of another kind and the A
    // sword of another quality.
    for (const auto& cell : CubeItemSelect::GetCandidates(*target, true)) targets.push_back(cell->itemInfo);
    EXPECT_EQ(targets, (std::vector<ItemInfo::Ptr>{low}));
    target->SetItem(low);
    ASSERT_TRUE(result->GetItem());
    // 80 % of 20 is 16. For the price, 2.4^2.6 is about 9.7, rounded to 10, so the formula itself
    // also comes to 1000.
    EXPECT_EQ(result->GetItem()->reinforceLevel, 16);
    EXPECT_EQ(Text(result->reinforce), "+16");
    EXPECT_EQ(cube->GetNeedAmount(), 1000);

    // A new source clears the target and the preview; emptying the source empties both.
    source->SetItem(high);
    EXPECT_TRUE(target->IsEmpty());
    EXPECT_TRUE(result->IsEmpty());
    target->SetItem(low);
    source->OnClick_Remove();
    EXPECT_TRUE(target->IsEmpty());
    EXPECT_TRUE(result->IsEmpty());
    EXPECT_FALSE(result->plus->activeSelf()) << "a result slot shows no add mark";
    (void)hat;

    // The ticket slot's picker names the ticket.
    Select(P::TransformReinforceLevelB);
    // No ticket was put in the bag, so the picker opens with its empty text. The title is matched
    // by its beginning only: rfind from position 0 returns 0 when the text starts with the phrase.
    Slot(2)->OnClick_Item();
    Seconds(0.2);
    EXPECT_EQ(Text(picker->title).rfind("아이템 선택(", 0), 0u);
    EXPECT_EQ(Text(picker->info), "아이템이 인벤토리에 없습니다.");
}

TEST_F(MagicCubeTest, JewelDrawCandidatesAutoSelectAndRaidSlots) {
    // The locked jewel goes in first, so it would head the list if locks were ignored.
    auto locked = Jewel(3000, 0);
    locked->itemLock = true;
    auto a = Jewel(3001, 10), b = Jewel(3002, 11), c = Jewel(3003, 12), d = Jewel(3004, 0),
         e = Jewel(3005, 1);
    AddToBag(Make(4000, Q::S));  // another quality
    std::vector<ItemInfo::Ptr> offered;
    for (const auto& cell : CubeItemSelect::GetCandidates(*Slot(0), true)) offered.push_back(cell->itemInfo);
    EXPECT_EQ(offered, (std::vector<ItemInfo::Ptr>{a, b, c, d, e})) << "unlocked A jewels, in bag order";
    Slot(1)->SetItem(b);
    offered.clear();
    for (const auto& cell : CubeItemSelect::GetCandidates(*Slot(0), true)) offered.push_back(cell->itemInfo);
    EXPECT_EQ(offered, (std::vector<ItemInfo::Ptr>{a, c, d, e})) << "what is placed is not offered again";

    // Four slots take the first four unlocked jewels and the fifth stays in the bag. The jewel
    // already in slot 1 ends up there again and is not placed twice.
    cube->OnClick_AutoSelectMaterial();
    std::vector<ItemInfo::Ptr> placed;
    for (auto* s : cube->GetSlots()) placed.push_back(s->GetItem());
    EXPECT_EQ(placed, (std::vector<ItemInfo::Ptr>{a, b, c, d}));

    // Raid: item B waits for item A; emptying A empties B and the result.
    Select(P::CombineRaidItemA);
    Slot(1)->OnClick_Item();
    EXPECT_EQ(CenterToastText(), "아이템 A를 먼저 선택해 주세요.");
    // Both are the same item, as this recipe demands, so item B's list can offer the second one
    // once the first is placed.
    auto raidA = AddToBag(Make(I::DragonSlayer, Q::S));
    auto raidB = AddToBag(Make(I::DragonSlayer, Q::S));
    Slot(0)->SetItem(raidA);
    // Item A alone fills the preview; item B is not needed for it.
    ASSERT_TRUE(Slot(2)->GetItem());
    EXPECT_EQ(Slot(2)->GetItem()->randomSeed, 0) << "the preview has its raid values cleared";
    std::vector<ItemInfo::Ptr> bs;
    for (const auto& cell : CubeItemSelect::GetCandidates(*Slot(1), true)) bs.push_back(cell->itemInfo);
    EXPECT_EQ(bs, (std::vector<ItemInfo::Ptr>{raidB}));
    Slot(1)->SetItem(raidB);
    Slot(0)->SetEmpty();
    EXPECT_TRUE(Slot(1)->IsEmpty());
    EXPECT_TRUE(Slot(2)->IsEmpty());
}

// Offline: the run's check fails, yet at 70 % it is paid and produced; the OK button then closes it and the
// check goes out again.
TEST_F(MagicCubeTest, AJewelDrawPaysAtSeventyPercentAndOKClosesWithoutAConnection) {
    auto a = Jewel(3001, 10), b = Jewel(3002, 11), c = Jewel(3003, 12), d = Jewel(3004, 0);
    // UpdateAsset adds to the balance, so the gold is read afterwards as the base for the later
    // comparisons.
    data->UpdateAsset(eAssetType::Gold, 400000);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    cube->OnClick_AutoSelectMaterial();

    // A run first asks for a connection check and pays nothing until it is answered. The button
    // must come back on after a failure, or the player could not try again.
    cube->OnClick_Run();  // offline: the first check fails, nothing is paid
    EXPECT_EQ(CenterToastText(), "인터넷 연결을 확인하세요.");
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold);
    EXPECT_TRUE(cube->IsEnableButton());

    // Stands in for the server's answer by calling the handler directly. That opens the progress
    // window, which sends a check of its own, and this one fails offline again.
    cube->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    ASSERT_TRUE(stack->IsShowMessageBox(K::MagicCubeProgress));
    MagicCubeProgress* progress = Window<MagicCubeProgress>(K::MagicCubeProgress);
    EXPECT_TRUE(SystemPopupManager::isShow) << "the run's own check failed";
    EXPECT_TRUE(GameManager::Instance()->pause);

    // The waits bracket the 70 % mark: at 1.5 s nothing is made and cancelling is still open, at
    // 2.2 s in total the run is paid.
    Seconds(1.5);
    EXPECT_FALSE(progress->IsProduced());
    EXPECT_TRUE(progress->buttonCancel->isEnabled());
    // Any value but 0 would do; it lets the reset to 0 below show that a save was forced.
    data->sumTimeForSave = 9;
    Seconds(0.7);  // past 70 %
    ASSERT_TRUE(progress->IsProduced());
    EXPECT_EQ(data->sumTimeForSave, 0) << "paid and produced force a save";
    // Once the materials are gone, cancelling has to be closed, or a run could be left after it
    // was paid.
    EXPECT_FALSE(progress->buttonCancel->isEnabled());
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold - 200000);
    for (const auto& used : {a, b, c, d}) EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*used), 0);
    ItemInfo::Ptr made = progress->GetResultItem();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsJewel());
    EXPECT_EQ(made->itemQuality, Q::S);
    // Four jewels go in but the sum is divided by three: 33 / 3 = 11, where a plain average would
    // give 8.
    EXPECT_EQ(made->reinforceLevel, 11) << "floor((10 + 11 + 12 + 0) / 3)";
    // The product is in the bag from this moment, before the result is shown or OK is pressed.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*made), 1);

    Seconds(1.5);  // the bar is full; no good check yet
    EXPECT_TRUE(progress->button->gameObject()->activeSelf()) << "OK is offered after the run was paid";
    EXPECT_FALSE(progress->result->activeSelf());
    // The flag is cleared first, so finding it set after the wait can only mean that a new check
    // went out and failed.
    SystemPopupManager::isShow = false;
    Seconds(5.5);
    EXPECT_TRUE(SystemPopupManager::isShow) << "the check went out again";
    // A good answer reveals the result. It shows the item made at 70 %, not a second one.
    progress->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});  // a later check answers
    Frames(2);
    EXPECT_TRUE(progress->result->activeSelf());
    EXPECT_EQ(progress->itemContainer->GetItem(), made);
    progress->OnClick_OK();
    EXPECT_TRUE(stack->IsShowMessageBox(K::MagicCube));
}

TEST_F(MagicCubeTest, CancelBeforeSixtyPercentPaysNothing) {
    Select(P::PromoteStoneToSoulDust);
    // Seven stones lie in one slot and go in as one run, so the price of 20000 is charged once and
    // not per stone.
    auto stones = AddToBag(Make(I::PromotionStone, Q::A, 7));
    Slot(0)->SetItem(stones);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    cube->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    MagicCubeProgress* progress = Window<MagicCubeProgress>(K::MagicCubeProgress);
    // One second is still inside the time in which cancelling is allowed.
    Seconds(1.0);
    progress->OnClick_Cancel();
    EXPECT_TRUE(stack->IsShowMessageBox(K::MagicCube));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold);
    EXPECT_EQ(stones->count, 7);

    // Run again to the end: 7 stones make 14 soul dust and are all used.
    cube->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    Seconds(2.5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold - 20000);
    // The items made here serve only as a key for kind and quality; they are not put in the bag.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::PromotionStone, Q::A)), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::DustOfSoul, Q::B)), 14);
}

TEST_F(MagicCubeTest, TransfersMoveTheLevelAndTheTicketRecipeCopiesIt) {
    struct Case {
        P recipe;
        int source, expected;
        int64_t jewels;
    };
    // Transfer A turns 25 into 20 for 1700 jewels; transfer B carries all 25 over for 100 jewels
    // and a ticket.
    for (const Case& c :
         {Case{P::TransformReinforceLevel, 25, 20, 1700}, Case{P::TransformReinforceLevelB, 25, 25, 100}}) {
        Select(c.recipe);
        auto source = AddToBag(Make(I::Sword, Q::S, 1, c.source));
        auto target = AddToBag(Make(I::Sword, Q::S, 1, 3));
        ItemInfo::Ptr ticket;
        if (c.recipe == P::TransformReinforceLevelB) {
            // Two tickets are placed, so the one left at the end shows that a run takes a single
            // ticket.
            ticket = AddToBag(Make(I::ReinforceTransferTicket, Q::S, 2));
            Slot(2)->SetItem(ticket);
        }
        Slot(0)->SetItem(source);
        Slot(1)->SetItem(target);
        const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
        // Calls the two production steps without the progress window. Materials are consumed
        // before the result is fetched, and by then the slots have been emptied.
        cube->ConsumeMaterial();
        const ItemInfo::Ptr made = cube->GetResultItem();
        // The target itself is raised, and the source drops to 0 under both recipes, so the level
        // exists once afterwards.
        EXPECT_EQ(target->reinforceLevel, c.expected);
        EXPECT_EQ(source->reinforceLevel, 0);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->reinforceLevel, c.expected);
        EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - c.jewels);
        if (ticket) {
            EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*ticket), 1);
        }
        for (auto* s : cube->GetSlots()) EXPECT_TRUE(s->IsEmpty());
    }
}

TEST_F(MagicCubeTest, CrystalRecipesPayAndProduceAtOnce) {
    DataManager::settedMainServer = 1;
    // The recipe data is cached, so changing the server number alone would not show the crystal
    // recipes. Dropping the cache and reopening the window builds the list anew.
    cube->magicCubeData.reset();
    stack->CloseMessageBox(eMessageBoxResult::Close);
    bag->OnClick_MagicCube();
    Seconds(0.3);
    Select(P::PurifiedCrystal);
    auto smudged = AddToBag(Make(I::SmudgedCrystal, Q::A, 12));
    auto powder = AddToBag(Make(I::MagicPowder, Q::A, 20));
    Slot(0)->SetItem(smudged);
    Slot(1)->SetItem(powder);
    // The label reads needed/owned: 10 of the 12 are taken, which leaves 10/2 after the run.
    EXPECT_EQ(Text(Slot(0)->amount), "10/12");
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    // These recipes go through while offline, because payment and production happen inside the
    // click.
    cube->OnClick_Run();
    EXPECT_FALSE(stack->IsShowMessageBox(K::MagicCubeProgress)) << "no check, no progress window";
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 100);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::PurifiedCrystal, Q::S)), 1);
    EXPECT_EQ(Text(Slot(0)->amount), "10/2");
    EXPECT_TRUE(Slot(1)->IsEmpty()) << "its cell is used up";
    EXPECT_EQ(Text(Slot(2)->amount), "1");
    // The first slot still holds two crystals, too few for the ten needed, so a filled slot alone
    // does not allow a run.
    cube->OnClick_Run();
    EXPECT_EQ(CenterToastText(), "재료가 부족합니다.");
}

}  // namespace

namespace {

TEST_F(MagicCubeTest, ARaidRerollDrawsNewValuesForItemAAndDestroysItemB) {
    Select(P::CombineRaidItemB);
    auto itemA = AddToBag(Make(I::DragonSlayer, Q::S));
    // Zeroed so that a value other than 0 afterwards must come from the new draw.
    itemA->randomSeed = 0;
    itemA->randomSeed2 = 0;
    auto itemB = AddToBag(Make(I::DragonSlayer, Q::S));
    Slot(0)->SetItem(itemA);
    Slot(1)->SetItem(itemB);
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    // A fixed seed makes the draw repeatable, so the checks on the new values do not hang on
    // chance.
    engine::Random::InitState(5);
    cube->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    MagicCubeProgress* progress = Window<MagicCubeProgress>(K::MagicCubeProgress);
    Seconds(2.2);
    ASSERT_TRUE(progress->IsProduced());
    // Item A is rewritten in place and stays the same object, so whatever holds it sees the new
    // values.
    EXPECT_EQ(progress->GetResultItem(), itemA);
    EXPECT_NE(itemA->randomSeed, 0) << "new raid values";
    EXPECT_NE(itemA->itemSpecialAbility, eItemSpecialAbility::None);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 3000);
    // A and B are the same kind of item, so a count by kind could not tell which one was
    // destroyed; the list is searched for the pointers instead.
    const auto& list = InventoryManager::Instance()->GetItemDataList();
    EXPECT_EQ(std::count(list.begin(), list.end(), itemB), 0) << "item B is gone";
    EXPECT_EQ(std::count(list.begin(), list.end(), itemA), 1);
    EXPECT_TRUE(Slot(1)->IsEmpty());
}

}  // namespace
