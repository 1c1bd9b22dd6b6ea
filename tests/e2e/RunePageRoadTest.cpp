// A rune put on the rune page and taken back into the bag the way the player does it: the bag's cell, the
// detail popup's equip button, the rune slot, the popup's unequip button, each by touch. The live bag and the
// live rune page are read after each step.
#include <algorithm>

#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/RuneInventoryManager.h"
#include "support/Missions.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"

namespace {

using widgets::eTouchOutcome;
using widgets::Finger;

constexpr int32_t kRunePageSeed = 5151;

class RunePageRoad : public LaunchFixture {
protected:
    // The rune of our seed in `list`, or none.
    static ItemInfo::Ptr Ours(const std::vector<ItemInfo::Ptr>& list) {
        auto it = std::find_if(list.begin(), list.end(), [](const ItemInfo::Ptr& r) {
            return r && r->itemID == eItemID::RareRune0 && r->randomSeed == kRunePageSeed;
        });
        return it == list.end() ? nullptr : *it;
    }
    void Touch(engine::GameObject* control) {
        ASSERT_TRUE(control);
        ASSERT_EQ(Finger::Tap(control), eTouchOutcome::Reached) << Finger::PathOf(control);
        PlayUntil([] { return false; }, 0.3, 0.05);
    }
    static DetailItemInfo* popup() { return InventoryUI::Instance()->detailItemInfo.get(); }
};

TEST_F(RunePageRoad, ARuneGoesOnThePageAndBackIntoTheBagByTouch) {
    LaunchToGame();
    const auto missions = user()->missionData.missionList;
    testsupport::SetCurrentMission(eMissionID::Max);
    InventoryManager* bag = InventoryManager::Instance();
    RuneInventoryManager* runes = RuneInventoryManager::Instance();
    ItemInfo::Ptr rune = ItemData::Instance()->GetItem(eItemID::RareRune0, eItemQuality::B)->ShallowCopy(true);
    rune->randomSeed = kRunePageSeed;
    rune->SetData();
    ASSERT_TRUE(bag->AddItem(rune));
    const size_t onPage = runes->GetItemDataList().size();

    Touch(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject());
    ASSERT_TRUE(rune->itemSlot);
    Touch(rune->itemSlot->gameObject());
    ASSERT_TRUE(popup()->IsShow());
    EXPECT_TRUE(popup()->button2Frame->isEnabled());
    Touch(popup()->button2Frame->gameObject());

    // On the page, out of the bag, and shown in a rune slot of the bag tab.
    EXPECT_FALSE(Ours(bag->GetItemDataList()));
    ItemInfo::Ptr worn = Ours(runes->GetItemDataList());
    ASSERT_TRUE(worn);
    EXPECT_EQ(runes->GetItemDataList().size(), onPage + 1);
    EXPECT_FALSE(popup()->IsShow());
    ASSERT_TRUE(worn->itemSlot);
    Touch(worn->itemSlot->gameObject());
    ASSERT_TRUE(popup()->IsShow());
    EXPECT_TRUE(worn->equipped);
    EXPECT_FALSE(popup()->button1Frame->isEnabled());  // a rune on the page cannot be extracted
    Touch(popup()->button2Frame->gameObject());

    // Back in the bag, in a cell of its grid, and off the page.
    EXPECT_FALSE(Ours(runes->GetItemDataList()));
    EXPECT_EQ(runes->GetItemDataList().size(), onPage);
    ItemInfo::Ptr back = Ours(bag->GetItemDataList());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->itemSlot);
    EXPECT_FALSE(back->equipped);
    EXPECT_EQ(back->itemQuality, eItemQuality::B);

    bag->RemoveItem(back);
    user()->missionData.missionList = missions;
}

}  // namespace
