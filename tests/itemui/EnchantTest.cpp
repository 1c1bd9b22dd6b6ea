// The enchantress, her craft result window and the scroll picker, as the player meets them from the
// hellfire town and the item detail popup.
#include "support/LabelText.h"
#include "engine/Random.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/Enchantress.h"
#include "itemui/EnchantressItem.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowsFixture.h"
#include "itemui/SelectEnchantScroll.h"
#include "itemui/SelectEnchantScrollItem.h"
#include "itemui/ShowResultItem.h"
#include "social/MailData.h"
#include "ui/SimpleConfirm.h"
#include "widgets/Button.h"
#include "worldmap/WorldMapHellfire.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;
using I = eItemID;

using testsupport::Text;

struct Material {
    I id;
    int amount;
};

// These cases try the windows' rules through their handlers; the enchantress and the scroll picker are
// touched on a loaded game in CraftingRoadTest and ItemCraftTouchRoadTest.
class EnchantTest : public ItemWindowsTest {
protected:
    void SetUp() override {
        ItemWindowsTest::SetUp();
        enchantress = Enchantress::Instance();
        ASSERT_EQ(enchantress, Window<Enchantress>(K::Enchantress)) << "the window is the one instance";
        enchantress->Init();
    }
    // The sword recipe's materials, exactly as many as it needs, and exactly its jewels.
    void GiveSwordRecipe() {
        for (const Material& m : {Material{I::LivingFire, 30}, Material{I::DemonCrystal, 30},
                                  Material{I::DarkStone, 40}, Material{I::AncientParchment, 30}})
            AddToBag(Make(m.id, Catalogue(m.id), m.amount));
        SetJewels(5000);
    }
    static Q Catalogue(I id) { return ItemData::Instance()->GetItem(id)->itemQuality; }
    void SetJewels(int64_t amount) {
        data->UpdateAsset(eAssetType::Jewel, amount - data->GetAssetAmount(eAssetType::Jewel));
    }
    int Count(I id) { return InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(id)); }
    // Opened on its real road: the enchantress building of the hellfire town.
    void OpenFromHellfire() {
        WorldMap::currentMapMode = eWorldMapMode::Hellfire;
        WorldMapHellfire::Instance()->OnClick_Enchantress();
        ASSERT_TRUE(stack->IsShowMessageBox(K::Enchantress));
        Seconds(0.3);  // the recipe rows, then the material rows
    }
    bool ProductEnabled() { return enchantress->productButton->isEnabled(); }
    void TearDown() override {
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        ItemWindowsTest::TearDown();
    }

    Enchantress* enchantress = nullptr;
};

TEST_F(EnchantTest, RecipesScrollsAndTheGradeSplit) {
    struct Recipe {
        eEnchantID id;
        eWeaponType weapon;
        std::vector<std::pair<int, int>> materials;
    };
    const Recipe expected[] = {
        {eEnchantID::Splash, eWeaponType::Sword, {{10074, 30}, {10077, 30}, {10078, 40}, {10079, 30}}},
        {eEnchantID::Frozen, eWeaponType::Staff, {{10075, 30}, {10077, 50}, {10078, 40}, {10079, 30}}},
        {eEnchantID::Piercing, eWeaponType::Bow, {{10076, 40}, {10077, 30}, {10078, 40}, {10079, 30}}},
    };
    ASSERT_EQ(enchantress->enchantList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const EnchantInfo& r = enchantress->enchantList[i];
        EXPECT_EQ(r.enchantID, expected[i].id);
        EXPECT_EQ(r.weaponType, expected[i].weapon);
        EXPECT_EQ(r.needAmount, 5000);
        std::vector<std::pair<int, int>> got;
        for (const auto& m : r.materialList)
            got.emplace_back(static_cast<int>(m.itemID), static_cast<int>(m.amount));
        EXPECT_EQ(got, expected[i].materials);
        EXPECT_EQ(enchantress->GetMajorDropPercentage(r.enchantID), 1);
        EXPECT_EQ(enchantress->GetNormalDropPercentage(r.enchantID), 20);
        EXPECT_EQ(enchantress->GetMinorDropPercentage(r.enchantID), 79);
    }

    // Roll 0 is major, 1 to 20 normal, 21 to 99 minor; ability = scroll id − 10064.
    struct Roll {
        size_t recipe;
        int roll;
        int scroll;
    };
    for (const Roll& c : {Roll{0, 0, 10071}, Roll{0, 1, 10068}, Roll{0, 20, 10068}, Roll{0, 21, 10065},
                          Roll{0, 99, 10065}, Roll{1, 0, 10072}, Roll{1, 20, 10069}, Roll{1, 21, 10066},
                          Roll{2, 0, 10073}, Roll{2, 5, 10070}, Roll{2, 50, 10067}})
        EXPECT_EQ(static_cast<int>(Enchantress::GetScrollItemID(enchantress->enchantList[c.recipe], c.roll)),
                  c.scroll)
            << "recipe " << c.recipe << " roll " << c.roll;

    // Over the seeded draw the three grades come out about 1, 20 and 79 in a hundred.
    engine::Random::InitState(11);
    int grades[3] = {};
    for (int i = 0; i < 20000; ++i) {
        const int id = static_cast<int>(
            Enchantress::GetScrollItemID(enchantress->enchantList[0], engine::Random::Range(0, 100)));
        ++grades[(id - 10065) / 3];
    }
    EXPECT_NEAR(grades[2] / 200.0, 1.0, 0.4);
    EXPECT_NEAR(grades[1] / 200.0, 20.0, 1.5);
    EXPECT_NEAR(grades[0] / 200.0, 79.0, 1.5);

    EXPECT_EQ(Enchantress::GetTitle(eEnchantID::Splash, true), "마법 부여-스플래쉬");
    EXPECT_EQ(Enchantress::GetTitle(eEnchantID::Frozen, false), "무기(지팡이) 마법 부여-빙결");
    EXPECT_EQ(Enchantress::GetTitle(eEnchantID::None, false), "");
    EXPECT_EQ(Enchantress::GetDesc(eEnchantID::Piercing),
              "공격 시 10~30% 확률로 대상 관통, 데미지 증가 10~30%");
    EXPECT_EQ(ItemData::Instance()
                  ->GetItem(I::MagicScrollSplash3, Q::S)
                  ->GetJustItemName()
                  .rfind("무기(검) 마법 부여-스플래쉬", 0),
              0u);
}

TEST_F(EnchantTest, ButtonFollowsTheExactPriceAndTheWindowShowsTheFirstRecipe) {
    GiveSwordRecipe();
    OpenFromHellfire();
    EXPECT_EQ(Text(enchantress->title), "마법 부여사");
    EXPECT_EQ(Text(enchantress->rate), "재작 확률: 상급(1%), 중급(20%), 하급(79%)");
    EXPECT_EQ(Text(enchantress->productTitle), "무기(검) 마법 부여-스플래쉬");
    ASSERT_EQ(enchantress->enchantressItemList.size(), 4u);
    EXPECT_EQ(Text(enchantress->enchantressItemList[0]->amount), "30\r\n/30");
    EXPECT_TRUE(ProductEnabled());

    SetJewels(4999);
    enchantress->UpdateInfo();
    EXPECT_FALSE(ProductEnabled());
    SetJewels(5000);
    InventoryManager::Instance()->ConsumeItem(I::DarkStone, 1);
    enchantress->UpdateInfo();
    EXPECT_FALSE(ProductEnabled());
    // Two stacks of the same id and quality add up.
    AddToBag(Make(I::DarkStone, Catalogue(I::DarkStone), 1));
    enchantress->UpdateInfo();
    EXPECT_EQ(Text(enchantress->enchantressItemList[2]->amount), "40\r\n/40");
    EXPECT_TRUE(ProductEnabled());

    // Without a connection the product button spends nothing.
    enchantress->OnClick_Product();
    EXPECT_EQ(CenterToastText(), "인터넷 연결을 확인하세요.");
    EXPECT_FALSE(stack->IsShowMessageBox(K::ShowResultItem));
    EXPECT_EQ(Count(I::LivingFire), 30);
    EXPECT_TRUE(ProductEnabled());
}

// The paid road (the checks answering OK, the two forced saves, the window held open until the mail) runs
// against the local server in tests/e2e/CraftingRoadTest.cpp.
TEST_F(EnchantTest, AFailedCheckAtHalfWaySpendsNothingAndClosesWithCancel) {
    GiveSwordRecipe();
    OpenFromHellfire();
    enchantress->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    ShowResultItem* result = Window<ShowResultItem>(K::ShowResultItem);
    Seconds(1.5);  // offline: the check at half way fails at once
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleOK));
    EXPECT_FALSE(result->IsBusy());
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_TRUE(stack->IsShowMessageBox(K::Enchantress));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 5000);
    EXPECT_EQ(Count(I::DemonCrystal), 30);
    EXPECT_TRUE(user->mailData.mailList.empty());
    Seconds(2);
    EXPECT_TRUE(user->mailData.mailList.empty()) << "the stopped run mails nothing later";
}

TEST_F(EnchantTest, PickerListsTheFittingScrollsAndAppliesOneInPlaceOfTheOld) {
    for (int id = 10065; id <= 10073; ++id) AddToBag(Make(id, Q::S, 2));
    struct Fit {
        I weapon;
        std::vector<int> scrolls;
    };
    for (const Fit& f : {Fit{I::Sword, {10065, 10068, 10071}}, Fit{I::Staff, {10066, 10069, 10072}},
                         Fit{I::Bow, {10067, 10070, 10073}}, Fit{I::ClothHat, {}}}) {
        std::vector<int> got;
        for (const auto& cell : InventoryManager::Instance()->GetMagicScrollItemList(*Make(f.weapon, Q::C)))
            got.push_back(static_cast<int>(cell->itemInfo->itemID));
        EXPECT_EQ(got, f.scrolls) << static_cast<int>(f.weapon);
    }

    // From the detail popup of a sword already enchanted with a minor splash.
    auto sword = AddToBag(Make(I::Sword, Q::C));
    sword->SetItemAbility(I::MagicScrollSplash);
    DetailItemInfo* popup = bag->detailItemInfo.get();
    popup->Show(sword);
    popup->OnClick_Enchant();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SelectEnchantScroll));
    Seconds(0.2);
    SelectEnchantScroll* picker = Window<SelectEnchantScroll>(K::SelectEnchantScroll);
    EXPECT_EQ(Text(picker->title), "마법 양피지 선택");
    ASSERT_EQ(picker->list.GridObject()->children().size(), 3u);
    auto* row = picker->list.GridObject()->children()[2]->GetComponent<SelectEnchantScrollItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(static_cast<int>(row->item->itemID), 10071);
    row->OnClick_SelectItem();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(sword->itemAbility, eItemAbility::Splash3);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(I::MagicScrollSplash3, Q::S)), 1);
    EXPECT_FALSE(stack->IsActiveMessageBox());

    // Armour: only the info text.
    auto hat = AddToBag(Make(I::ClothHat, Q::C));
    stack->Show(popup, K::SelectEnchantScroll, hat);
    Seconds(0.2);
    EXPECT_EQ(Text(picker->info), "해당 장비에 사용 가능한 마법 양피지가 인벤토리에 없습니다.");
    EXPECT_TRUE(picker->list.GridObject()->children().empty());
}

}  // namespace
