// The hero info's reset and maximum-stats windows on the loaded game, each control touched as a finger
// would: a reinforce reset with a return ticket gives back everything spent, and the stat raise takes its
// jewels only when they suffice.
#include "e2e/LaunchFixture.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroMaxStat.h"
#include "heroes/HeroReset.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/UserCharacterInfo.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Finger.h"

namespace {

// Drives the two hero windows through touches and checks labels, balances, bag counts and the
// hero's own fields. Both tests launch, hold the ladder, then reach a window through
// OpenFirstHeroInfo, whose info view supplies the hero and the button to touch. Bag items go in
// before that view is opened. Settle must follow each opening touch, since the new window takes
// touches only once its layer is up.
class HeroResetRoad : public LaunchFixture {
protected:
    // The hero tab, then the first hero's row: its info view.
    HeroInfoUI* OpenFirstHeroInfo() {
        TouchMainMenu(eMainManu::Hero);
        // The row is looked up by path, so the touch waits up to 2 s for it to exist.
        PlayUntil([] { return Control("UI Root/HeroUI/Main/HeroList/Grid/HeroItem") != nullptr; }, 2, 0.05);
        TouchExpectingIt(Control("UI Root/HeroUI/Main/HeroList/Grid/HeroItem"));
        PlayUntil([] { return false; }, 0.3, 0.05);
        HeroInfoUI* info = HeroInfoUI::Live();
        // Null covers both a missing view and a view without a hero, so callers can use info->hero
        // after one assert.
        return info && info->hero ? info : nullptr;
    }
    static void PutInBag(eItemID id) {
        // The bag receives a copy, so the entry held by ItemData isn't the object being added.
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(id)->ShallowCopy(true);
        item->SetData();
        ASSERT_TRUE(InventoryManager::Instance()->AddItem(item));
    }
    void Settle() { PlayUntil([] { return false; }, 0.3, 0.05); }  // a shown window's touch layer
};

TEST_F(HeroResetRoad, AReinforceResetWithATicketGivesBackAllSixteenRebirthPoints) {
    LaunchToGame();
    HoldTheLadder();
    PutInBag(eItemID::OblivionBead);
    PutInBag(eItemID::ReturnTicket);
    HeroInfoUI* info = OpenFirstHeroInfo();
    ASSERT_TRUE(info);
    UserCharacterInfo* hero = info->hero;
    // Setting the field directly spends nothing, so the balance read next is the baseline to which
    // the full 16 is added.
    hero->reinforceLevel = 3;  // 2 + 5 + 9 rebirth points spent
    const int64_t points = data()->GetAssetAmount(eAssetType::RebirthPoint);

    TouchExpectingIt(info->resetButton->gameObject());
    Settle();
    auto* reset = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::HeroReset)->GetComponent<HeroReset>();
    ASSERT_TRUE(reset && reset->gameObject()->activeSelf());
    // 16 * 0.9 = 14.4, shown as the whole number 14.
    EXPECT_EQ(reset->assetAmount[0]->text(), "14");  // 90 % of 16
    TouchExpectingIt(reset->plusButtonContainer.get());
    EXPECT_EQ(reset->assetAmount[0]->text(), "16");
    // Adding and removing the ticket changes only the preview; it is added again below so that the
    // reset runs with it.
    TouchExpectingIt(reset->removeButtonContainer.get());
    EXPECT_EQ(reset->assetAmount[0]->text(), "14");
    TouchExpectingIt(reset->plusButtonContainer.get());
    TouchExpectingIt(reset->resetButton->gameObject());

    EXPECT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::HeroReset); }, 2))
        << "closed after the reset";
    EXPECT_EQ(hero->reinforceLevel, 0);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::RebirthPoint), points + 16);
    // One of each was put in, so zero means the reset used up both the bead and the ticket.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(eItemID::OblivionBead), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(eItemID::ReturnTicket), 0);
}

TEST_F(HeroResetRoad, TheStatRaiseTakesItsJewelsOnlyWhenTheySuffice) {
    LaunchToGame();
    HoldTheLadder();
    HeroInfoUI* info = OpenFirstHeroInfo();
    ASSERT_TRUE(info);
    UserCharacterInfo* hero = info->hero;
    ASSERT_EQ(hero->GetPriceGrade(), 1) << "the new player's first hero";
    ASSERT_TRUE(info->maxStatButton->gameObject()->activeSelf());
    TouchExpectingIt(info->maxStatButton->gameObject());
    Settle();
    auto* window = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::HeroMaxStat)->GetComponent<HeroMaxStat>();
    ASSERT_TRUE(window && window->gameObject()->activeSelf());
    // The label is compared as text, thousands separator included.
    EXPECT_EQ(window->needAmountLabel->text(), "2,000");

    // 1,999 jewels: refused, the window stays; 2,000: raised, all of them taken.
    data()->UpdateAsset(eAssetType::Jewel, 1999 - data()->GetAssetAmount(eAssetType::Jewel));
    engine::GameObject* raise = Control("UI Root/MessageBoxManager/HeroMaxStat/Body/Max");
    TouchExpectingIt(raise);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 1999);
    EXPECT_EQ(hero->GetPriceGrade(), 1);
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::HeroMaxStat));
    // UpdateAsset adds to the balance: 1999 + 1 = 2000, exactly the price.
    data()->UpdateAsset(eAssetType::Jewel, 1);
    TouchExpectingIt(raise);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 0);
    // The raise goes from grade 1 straight to 5 in one purchase.
    EXPECT_EQ(hero->GetPriceGrade(), 5);
    EXPECT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::HeroMaxStat); }, 2));
    EXPECT_FALSE(info->maxStatButton->gameObject()->activeSelf()) << "no second raise for that hero";
}

}  // namespace
