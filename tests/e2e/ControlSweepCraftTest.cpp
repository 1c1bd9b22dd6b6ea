// The sweep over the crafting windows (see the fixture's head): the item conversion, the enchant scroll
// picker, the enchantress, the magic cube with its recipe panels and item picker, the socket jewel picker
// and the smithy, each opened from the loaded game by touches only: the bag, an item's detail card, the
// hellfire town and the world map's menu bar.
#include "e2e/ControlSweepFixture.h"

namespace {

constexpr const char* kCard = "UI Root/InventoryUI/DetailItemInfo/Window/Grid/";
constexpr const char* kCubeBody = "UI Root/MessageBoxManager/MagicCube/Body/";

class ControlSweepCraft : public ControlSweep {
protected:
    ItemInfo::Ptr PutInBag(eItemID id, eItemQuality quality, int count) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality)->ShallowCopy(true);
        item->SetItemCount(count);
        item->SetData();
        EXPECT_TRUE(InventoryManager::Instance()->AddItem(item));
        added_.push_back(item);
        return item;
    }
    void TakeOutOfBag() {
        for (const ItemInfo::Ptr& item : added_) InventoryManager::Instance()->RemoveItem(item);
        added_.clear();
    }

    // A window that the bag tab's button `button` opens.
    ScreenRow FromBag(const char* name, const char* button) {
        return Touched(name, eMainManu::Inventory, {(std::string("UI Root/InventoryUI/Main/") + button).c_str()});
    }
    // A window that the detail card of `*item` (touched in the bag's grid) opens by its button `button`.
    ScreenRow FromCard(const char* name, const ItemInfo::Ptr* item, const char* button) {
        return Window(name, [this, item, button] {
            EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()),
                      eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            ASSERT_TRUE(*item && (*item)->itemSlot);
            EXPECT_EQ(Finger::Tap((*item)->itemSlot->gameObject()), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            EXPECT_EQ(Finger::Tap(std::string(kCard) + button), eTouchOutcome::Reached) << button;
        });
    }
    // The magic cube opened from the bag with the recipe of list row `recipe` (0 the first) touched.
    ScreenRow Cube(const char* name, int recipe, std::vector<std::string> then = {}) {
        std::string row = std::string(kCubeBody) + "RecipeList/Grid/MagicCubeProductItem";
        if (recipe > 0) row += "[" + std::to_string(recipe + 1) + "]";
        then.insert(then.begin(), row + "/Button");
        return Through(FromBag(name, "MagicCube"), then);
    }

    // The hellfire town's enchantress: the region picker by the map's title button, hellfire, the building.
    ScreenRow Enchantress(const char* name) {
        return Window(name, [this] {
            OpenWorldMapTab();
            EXPECT_EQ(Finger::Tap("(singleton) WorldMap/Main/WorldMapContainer/Title/Region"), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            EXPECT_EQ(Finger::Tap("UI Root/MessageBoxManager/WorldMapScroll/Body/Volcano"), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            const std::string town = Finger::PathOf(WorldMap::Instance()->mapObjects[3].get()) + "/HellfireTown/Grid/Enchantress";
            EXPECT_EQ(Finger::Tap(town), eTouchOutcome::Reached) << town;
        });
    }

    // The row's screen is the top window only when it is of that kind (a run that did not get there fails).
    static ScreenRow Only(K kind, ScreenRow row) {
        row.root = [kind] { return stack()->IsShowMessageBox(kind) ? stack()->currentMessageBox.get() : nullptr; };
        return row;
    }

    std::vector<ItemInfo::Ptr> added_;
    ItemInfo::Ptr material_, weapon_;
};

TEST_F(ControlSweepCraft, EveryControlOfTheCraftingWindowsTakesItsOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    const int realBest = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 7000);  // the hellfire town is open
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    const MailList mails = user->mailData.mailList;
    const int mainServer = DataManager::settedMainServer;
    DataManager::settedMainServer = 1;  // new content: the enchant button and the cube's crystal recipes

    material_ = PutInBag(eItemID::Metal, eItemQuality::B, 25);
    PutInBag(eItemID::PromotionStone, eItemQuality::A, 7);
    // The first scroll recipe's materials and price, and the soul dust recipe's gold.
    for (auto [id, amount] : std::initializer_list<std::pair<eItemID, int>>{
             {eItemID::LivingFire, 30}, {eItemID::DemonCrystal, 30}, {eItemID::DarkStone, 40}, {eItemID::AncientParchment, 30}})
        PutInBag(id, ItemData::Instance()->GetItem(id)->itemQuality, amount);
    data()->UpdateAsset(eAssetType::Jewel, 5000 - jewels);
    data()->UpdateAsset(eAssetType::Gold, 20000 - gold);
    PutInBag(eItemID::MagicScrollSplash, eItemQuality::S, 1);
    weapon_ = PutInBag(eItemID::Sword, eItemQuality::A, 1);
    weapon_->DoMakeSocket();
    ItemInfo::Ptr jewel = ItemData::Instance()->GetRandomJewel(eItemQuality::A)->ShallowCopy(true);
    jewel->SetData();
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(jewel));
    added_.push_back(jewel);

    const std::vector<ScreenRow> screens = {
        FromBag("item conversion from the bag", "ItemConvert"),
        FromCard("item conversion from a material", &material_, "Convert"),
        FromCard("enchant scroll picker", &weapon_, "Enchant"),
        FromCard("socket jewel picker", &weapon_, "SocketEquip"),
        FromBag("magic cube", "MagicCube"),
        Cube("magic cube, soul dust", 2),
        Cube("magic cube, transfer A", 3),
        Cube("magic cube, transfer B", 4),
        Cube("magic cube, crystal", 5),
        Cube("magic cube, raid items", 8),
        Cube("cube item picker", 2, {std::string(kCubeBody) + "ProductUI0/MaterialGrid/MagicCubeProductMaterialItem/Plus"}),
        Cube("magic cube with a stone placed", 2,
             {std::string(kCubeBody) + "ProductUI0/MaterialGrid/MagicCubeProductMaterialItem/Plus",
              "UI Root/MessageBoxManager/CubeItemSelect/Body/ScrollView/Grid/CubeItemSelectItem/ButtonSelect"}),
        MapWindow("smithy", "Forge"),
        Enchantress("enchantress"),
        // The stack taken down after each row: the craft is mailed and the cube's run is left unpaid.
        Only(K::ShowResultItem,
             Through(Enchantress("enchant craft result"), {"UI Root/MessageBoxManager/Enchantress/Body/ButtonProduct"})),
        Only(K::MagicCubeProgress,
             Cube("magic cube progress", 2,
                  {std::string(kCubeBody) + "ProductUI0/MaterialGrid/MagicCubeProductMaterialItem/Plus",
                   "UI Root/MessageBoxManager/CubeItemSelect/Body/ScrollView/Grid/CubeItemSelectItem/ButtonSelect",
                   std::string(kCubeBody) + "ButtonRun"})),
    };
    SweepAll(screens);
    if (WorldMap::currentMapMode != eWorldMapMode::Forest) WorldMap::Instance()->SetWorldMapMode(eWorldMapMode::Forest);
    TakeOutOfBag();
    data()->UpdateAsset(eAssetType::Jewel, jewels - data()->GetAssetAmount(eAssetType::Jewel));
    data()->UpdateAsset(eAssetType::Gold, gold - data()->GetAssetAmount(eAssetType::Gold));
    user->mailData.mailList = mails;
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);
    DataManager::settedMainServer = mainServer;
}

}  // namespace
