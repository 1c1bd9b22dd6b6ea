// The sweep over the item and hero windows (see the fixture's head): each opened from the loaded game by
// touches only, from the bag, the item detail card or the hero tab.
#include "e2e/ControlSweepFixture.h"

namespace {

class ControlSweepItems : public ControlSweep {
protected:
    // Items put in the bag for the windows that list them; taken out again at the end.
    void PutInBag(eItemID id, eItemQuality quality, int count) {
        for (int i = 0; i < count; ++i) {
            ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality)->ShallowCopy(true);
            item->SetData();
            ASSERT_TRUE(InventoryManager::Instance()->AddItem(item));
            added_.push_back(item);
        }
    }
    void TakeOutOfBag() {
        for (const ItemInfo::Ptr& item : added_) InventoryManager::Instance()->RemoveItem(item);
        added_.clear();
    }

    // A window that a button of the bag tab opens.
    ScreenRow FromBag(const char* name, const char* button, std::set<std::string> unreached = {}) {
        return Touched(name, eMainManu::Inventory, {(std::string("UI Root/InventoryUI/Main/") + button).c_str()},
                       std::move(unreached));
    }

    std::vector<ItemInfo::Ptr> added_;
};

TEST_F(ControlSweepItems, EveryControlOfTheItemAndHeroWindowsTakesItsOwnTouch) {
    LaunchToGame();
    PutInBag(eItemID::Sword, eItemQuality::B, 3);
    // The detail card's sword: at the A maximum of +5, so that it can be promoted.
    PutInBag(eItemID::Sword, eItemQuality::A, 1);
    sword_ = added_.back();
    sword_->SetReinforceLevel(5);
    sword_->SetData();
    const std::vector<ScreenRow> screens = {
        FromBag("item extraction", "ItemExtractMenu"),
        FromBag("sort options", "Sort"),
        ItemWindow("item promotion", "Promotion"),
        ItemWindow("item synthesis", "Synthesis"),
        ItemWindow("item upgrade information", "UpgradeInfo"),
        FromHeroInfo("hero promotion", &HeroInfoUI::promotionButton),
    };
    SweepAll(screens);
    TakeOutOfBag();
}

}  // namespace
