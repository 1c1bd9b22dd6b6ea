// The equipment encyclopedia and the kingdom storage reached the way the player reaches them: the bag's
// button and the world map's menu bar.
#include "core/DeviceManager.h"
#include "core/MainMenu.h"
#include "engine/Input.h"
#include "itemui/AllEquipment.h"
#include "itemui/AllEquipmentItem.h"
#include "itemui/InventorySlot.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowsFixture.h"
#include "worldmap/WorldMapUI.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;

// A row can stay in itemList while its object is inactive, so the size of the list does not tell
// what the player sees. This keeps the active rows, in list order, and skips null references.
std::vector<AllEquipmentItem*> ShownRows(const AllEquipment& window) {
    std::vector<AllEquipmentItem*> out;
    for (const auto& ref : window.itemList)
        if (AllEquipmentItem* row = ref.get(); row && row->gameObject()->activeSelf()) out.push_back(row);
    return out;
}

TEST_F(ItemWindowsTest, EncyclopediaFiltersByKindAndQualityAndKeepsItsTabs) {
    bag->OnClick_AllEquipment();
    ASSERT_TRUE(stack->IsShowMessageBox(K::AllEquipment));
    AllEquipment* window = Window<AllEquipment>(K::AllEquipment);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->itemList.empty());  // the rows come 0.1 s later
    Seconds(0.2);

    // The expected number comes from the catalogue, so the test survives added equipment. The
    // check above zero matters: without it an empty catalogue and an empty window would agree.
    const size_t cCount = ItemData::Instance()->GetEquipmentItem(Q::C).size();
    ASSERT_GT(cCount, 0u);
    EXPECT_EQ(ShownRows(*window).size(), cCount);
    for (AllEquipmentItem* row : ShownRows(*window)) {
        EXPECT_EQ(row->GetItem()->itemQuality, Q::C);
        EXPECT_FALSE(row->GetItem()->IsRune());
        EXPECT_FALSE(row->GetItem()->IsJewel());
    }

    // Kind and quality filter together: index 1 on the first row of tabs leaves weapons, index 3
    // on the second leaves quality S. The window opened on quality C.
    window->SetTab1(1);
    window->SetTab2(3);
    size_t sWeapons = 0;
    for (const auto& item : ItemData::Instance()->GetEquipmentItem(Q::S))
        if (item->equipmentType == eEquipmentType::Weapon) ++sWeapons;
    ASSERT_GT(sWeapons, 0u);
    const auto shown = ShownRows(*window);
    EXPECT_EQ(shown.size(), sWeapons);
    for (AllEquipmentItem* row : shown) {
        EXPECT_EQ(row->GetItem()->itemQuality, Q::S);
        EXPECT_EQ(row->GetItem()->equipmentType, eEquipmentType::Weapon);
    }

    // The rows show the catalogue's own records; a tap opens their upgrade information, not the popup.
    AllEquipmentItem* first = shown.front();
    // The tap goes through the slot widget inside the row, not through the row itself.
    first->item->OnClick_Item();
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemUpgradeInfo));
    EXPECT_FALSE(InventoryUI::IsShowDetailItemInfo());
    // Two windows are stacked, so two closes are needed: first the upgrade information, then the
    // encyclopedia under it.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);

    // Reopened: the same rows under the tabs chosen last.
    const size_t rows = window->itemList.size();
    bag->OnClick_AllEquipment();
    Seconds(0.2);
    // The same size as before closing shows that reopening did not append a second set of rows to
    // the old one.
    EXPECT_EQ(window->itemList.size(), rows);
    EXPECT_EQ(window->currentTab1Index, 1);
    EXPECT_EQ(window->currentTab2Index, 3);
    EXPECT_EQ(ShownRows(*window).size(), sWeapons);
}

// The storage is opened and left along two roads, the back key and a change of main tab. In both
// the map's menu state, the storage panel and the map itself must agree, so the checks look at all
// three.
TEST_F(ItemWindowsTest, StorageOpensFromTheWorldMapBarAndTheBackKeyReturnsToTheMap) {
    engine::GameObject* root = MessageBoxManager::Instance()->gameObject()->parent();
    WorldMapUI* map = WorldMapUI::Create(root);
    MainMenu* menu = MainMenu::Instance();
    menu->Init();
    auto* device = engine::GameObject::Create("DeviceManager")->AddComponent<DeviceManager>();
    ASSERT_TRUE(device);
    // The count is set on a copy, because GetItem hands out the catalogue's record and other tests
    // read it too.
    auto lumber = ItemData::Instance()->GetItem(eItemID::Lumber1)->ShallowCopy(true);
    lumber->SetItemCount(4);
    // Zero is the good answer from the storage's AddItem, while the bag's AddItem is expected to
    // be true in AddToBag.
    ASSERT_EQ(StorageManager::Instance()->AddItem(lumber), 0);

    menu->ShowMenu(eMainManu::WorldMap, false);
    EXPECT_TRUE(WorldMap::IsShow());
    EXPECT_TRUE(map->menuContainer->activeSelf());
    EXPECT_FALSE(map->IsShow(eWorldMapMenu::Storage));
    StorageUI* storage = StorageUI::Instance();
    EXPECT_FALSE(storage->IsShow());

    map->OnClick_OpenStorage();
    EXPECT_TRUE(map->IsShow(eWorldMapMenu::Storage));
    EXPECT_FALSE(map->menuContainer->activeSelf());
    ASSERT_TRUE(storage->IsShow());
    ASSERT_EQ(storage->cellList.size(), StorageManager::Instance()->slotList.size());
    ASSERT_FALSE(storage->cellList.empty());
    // The lumber went in before the panel was opened, so opening must fill the cells from the
    // manager. Cell and item point at each other, and the first cell must not be empty.
    InventorySlot* cell = storage->cellList.front().get();
    ASSERT_TRUE(cell && !cell->IsEmpty());
    EXPECT_EQ(lumber->itemSlot->GetItem(), lumber);

    // Its buttons open the sort and the storage extraction windows; no second storage opens meanwhile.
    storage->OnClick_Sort();
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemSortOption));
    // Pressed while the sort window is still up. One close for that window and one for the
    // extraction window must leave the stack empty.
    map->OnClick_OpenStorage();
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    storage->OnClick_Sell();
    EXPECT_TRUE(stack->IsShowMessageBox(K::StorageItemSell));
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    ASSERT_FALSE(stack->IsActiveMessageBox());

    // The back key closes the storage and brings the bar back.
    engine::Input::InjectBackKey();
    // The key takes effect while frames run, so the checks wait for two of them.
    Frames(2);
    EXPECT_FALSE(storage->IsShow());
    EXPECT_FALSE(map->IsShow(eWorldMapMenu::Storage));
    EXPECT_TRUE(map->menuContainer->activeSelf());
    EXPECT_TRUE(WorldMap::IsShow());

    // Another tab takes the storage away with the map.
    map->OnClick_OpenStorage();
    ASSERT_TRUE(storage->IsShow());
    // No back key this time: changing the main tab must hide the open storage as well as the map.
    menu->ShowMenu(eMainManu::Inventory, false);
    EXPECT_FALSE(storage->IsShow());
    EXPECT_FALSE(WorldMap::IsShow());
}

}  // namespace
