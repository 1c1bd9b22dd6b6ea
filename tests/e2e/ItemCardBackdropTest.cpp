// The item detail card, in the bag and on the world map's storage: a touch between its controls lands on
// the card and reaches nothing behind it (the bag's cells, the map's stage spots).
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/StorageUI.h"
#include "items/ItemData.h"
#include "items/InventoryManager.h"
#include "player/StorageManager.h"
#include "widgets/Finger.h"
#include "widgets/UICamera.h"

namespace {

class ItemCardBackdrop : public LaunchFixture {
protected:
    // Touches the card's ground at its left and right edges, halfway down, where no control of it lies.
    void TouchBetweenTheControls(DetailItemInfo* card) {
        ASSERT_TRUE(card && card->IsShow());
        engine::GameObject* ground = card->window.get();
        const std::optional<engine::Rect> rect = widgets::Finger::ScreenRect(ground);
        ASSERT_TRUE(rect) << "the card takes no touch";
        for (float across : {0.01f, 0.99f}) {
            const engine::Vector2 at{rect->x + rect->width * across, rect->y + rect->height * 0.5f};
            engine::GameObject* reached = widgets::UICamera::Tap(at);
            EXPECT_EQ(reached, ground) << across << ": " << (reached ? widgets::Finger::PathOf(reached) : "nothing");
            ASSERT_TRUE(run->Play(0.2)) << run->failure();
            EXPECT_TRUE(card->IsShow());
        }
    }
};

TEST_F(ItemCardBackdrop, ATouchBetweenTheCardsControlsReachesNothingBehind) {
    LaunchToGame();
    ItemInfo::Ptr sword = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::C)->ShallowCopy(true);
    sword->SetData();
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(sword));
    ItemInfo::Ptr lumber = ItemData::Instance()->GetItem(eItemID::Lumber1)->ShallowCopy(true);
    lumber->SetItemCount(3);
    ASSERT_EQ(StorageManager::Instance()->AddItem(lumber), 0);

    {
        SCOPED_TRACE("the bag's card");
        TouchMainMenu(eMainManu::Inventory);
        ASSERT_TRUE(sword->itemSlot);
        TouchExpectingIt(sword->itemSlot->gameObject());
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        TouchBetweenTheControls(InventoryUI::Instance()->detailItemInfo.get());
    }
    {
        SCOPED_TRACE("the storage's card");
        for (eMainManu tab : {eMainManu::Hero, eMainManu::WorldMap}) TouchMainMenu(tab);
        TouchExpectingIt(Control("UI Root/WorldMapUI/MenuContainer/Storage"));
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        ASSERT_TRUE(lumber->itemSlot);
        TouchExpectingIt(lumber->itemSlot->gameObject());
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        TouchBetweenTheControls(StorageUI::Instance()->detailItemInfo.get());
    }
    TouchMainMenu(eMainManu::Hero);
    StorageManager::Instance()->RemoveItem(lumber);
    InventoryManager::Instance()->RemoveItem(sword);
}

}  // namespace
