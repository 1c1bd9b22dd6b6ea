// Crafting that pays with the server's blessing, end to end: the loaded game against the local server, the
// windows opened and worked by touch where the player touches them (the hellfire town's enchantress, the
// bag's cube button), the connection checks answered by the server and the forced saves stored by it.
#include "codec/Json.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/Enchantress.h"
#include "itemui/InventoryUI.h"
#include "itemui/MagicCube.h"
#include "itemui/MagicCubeProductItem.h"
#include "itemui/MagicCubeProductMaterialItem.h"
#include "itemui/MagicCubeProgress.h"
#include "itemui/ShowResultItem.h"
#include "server/SaveDataClass.h"
#include "social/MailData.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/WorldMap.h"
#include "widgets/Finger.h"

namespace {

using K = eMessageBoxType;
using I = eItemID;
using widgets::eTouchOutcome;
using widgets::Finger;

constexpr const char* kProduct = "UI Root/MessageBoxManager/Enchantress/Body/ButtonProduct";
constexpr const char* kGet = "UI Root/MessageBoxManager/ShowResultItem/Body/ButtonGet";
// It ends in a slash because the cube test appends the rest of each control's path to it.
constexpr const char* kCube = "UI Root/MessageBoxManager/MagicCube/Body/";

// The helpers work on singletons and on the fixture's run and server, so each test calls
// LaunchToGame before any of them.
class CraftingRoad : public LaunchFixture {
protected:
    static MessageBoxManager* stack() { return MessageBoxManager::Instance(); }
    // Puts a copy of the catalogue's item in the bag, so setting the count leaves the shared
    // catalogue entry alone. The returned pointer is the very one handed to AddItem; the cube test
    // later compares a slot's item with it by identity.
    static ItemInfo::Ptr Give(I id, eItemQuality quality, int count) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality)->ShallowCopy(true);
        item->SetItemCount(count);
        item->SetData();
        EXPECT_TRUE(InventoryManager::Instance()->AddItem(item));
        return item;
    }
    static eItemQuality Catalogue(I id) { return ItemData::Instance()->GetItem(id)->itemQuality; }
    // Plays in short steps until `done` holds; false when it never does within `seconds`.
    template <class F>
    bool PlayUntil(F done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no game time.
        // A limit of 1 second gives about 20 steps. A run that stops early also gives false, which
        // is why callers print run->failure().
        for (double t = 0; t < seconds; t += 0.05) {
            if (done()) return true;
            if (!run->Play(0.05)) return false;
        }
        // One more look, for a condition that came true during the last step.
        return done();
    }
    // A running total that includes the launch's own saves, so a test takes a reading first and
    // compares against it.
    int64_t Saves() const { return server.Count(static_cast<int>(eServerAPIType::SaveUserData)); }
    bool Touch(const std::string& path) {
        // A tap that does not reach its control is recorded with its path and the test goes on;
        // the false return lets the caller stop. After a good tap one short step is played, so
        // true also means that the run is still going.
        const eTouchOutcome outcome = Finger::Tap(path);
        EXPECT_EQ(outcome, eTouchOutcome::Reached) << path;
        return outcome == eTouchOutcome::Reached && run->Play(0.05);
    }
    // To the hellfire town's enchantress as a player goes: the world-map tab, its region picker, hellfire
    // (open from forest stage 7000), the town's building.
    bool GoToTheEnchantress() {
        // Only ever raises the record: 1 becomes 7000, while 7200 stays 7200.
        user()->userSaveData.realMaxStageLevel = std::max(user()->userSaveData.realMaxStageLevel, 7000);
        // The order matters, as each touch needs the window opened by the one before. The chain
        // stops at the first step that fails, and the wait for an empty popup stack keeps the
        // region picker from still being up when the town is touched.
        if (!Touch(Finger::PathOf(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::WorldMap)]->gameObject())) ||
            !run->Play(0.3) || !Touch("(singleton) WorldMap/Main/WorldMapContainer/Title/Region") ||
            !PlayUntil([] { return stack()->IsShowMessageBox(K::WorldMapScroll); }, 1) ||
            !Touch("UI Root/MessageBoxManager/WorldMapScroll/Body/Volcano") ||
            !PlayUntil([] { return !stack()->IsActiveMessageBox(); }, 2) ||
            WorldMap::currentMapMode != eWorldMapMode::Hellfire)
            return false;
        return Touch(Finger::PathOf(WorldMap::Instance()->mapObjects[3].get()) + "/HellfireTown/Grid/Enchantress") &&
               stack()->IsShowMessageBox(K::Enchantress);
    }
};

// The craft is followed through its states: paid and saved with no mail yet, when the result
// window must refuse to close, then mailed and saved again, when the same button closes it.
TEST_F(CraftingRoad, TheEnchantressPaysAtHalfWayMailsAtTheEndSavesTwiceAndHoldsTheWindowBetween) {
    LaunchToGame();
    ASSERT_EQ(Enchantress::Instance()->enchantList.size(), 3u) << "the start-up sets the three recipes up once";
    const int userNo = user()->GetUserNo();
    for (auto [id, amount] : std::initializer_list<std::pair<I, int>>{
             {I::LivingFire, 30}, {I::DemonCrystal, 30}, {I::DarkStone, 40}, {I::AncientParchment, 30}})
        Give(id, Catalogue(id), amount);
    // UpdateAsset takes a change, not a new balance. With 200 jewels held the change is 4800, so
    // the balance is exactly 5000 and the later check for 0 proves the full price was taken.
    data()->UpdateAsset(eAssetType::Jewel, 5000 - data()->GetAssetAmount(eAssetType::Jewel));

    ASSERT_TRUE(GoToTheEnchantress()) << run->failure();
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    Enchantress* enchantress = Enchantress::Instance();
    ASSERT_EQ(enchantress->currentEnchantInfo, &enchantress->enchantList[0]);
    // Read just before the craft, so that saves made by the launch and the walk to the town are
    // not counted.
    const int64_t savesBefore = Saves();

    ASSERT_TRUE(Touch(kProduct));  // the server answers the check; the roll opens the result window
    ASSERT_TRUE(PlayUntil([] { return stack()->IsShowMessageBox(K::ShowResultItem); }, 2)) << run->failure();
    ShowResultItem* result = stack()->GetPopupObject(K::ShowResultItem)->GetComponent<ShowResultItem>();
    ASSERT_TRUE(PlayUntil([result] { return result->saved; }, 3)) << run->failure();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(I::DarkStone)), 0);
    // The empty mail list shows the craft is still half way; the refusal to close checked next
    // means something only in this state.
    EXPECT_TRUE(user()->mailData.mailList.empty());

    // Paid, not mailed: the window holds against its button and the device's back key (no control: the
    // stack's close is what the key runs).
    ASSERT_TRUE(Touch(kGet));
    stack()->CloseMessageBox();
    EXPECT_TRUE(stack()->IsShowMessageBox(K::ShowResultItem));

    // The mail arrives by playing on, without another touch.
    ASSERT_TRUE(PlayUntil([] { return !user()->mailData.mailList.empty(); }, 3)) << run->failure();
    // Held by value, to be compared with the stored mail at the end.
    const AssetInfoClass scroll = user()->mailData.mailList.front().assetList.at(0);
    EXPECT_GE(static_cast<int>(scroll.itemID), 10065);
    EXPECT_LE(static_cast<int>(scroll.itemID), 10071);
    // Together with the range this lets through 10065, 10068 and 10071 only; 10066, for example,
    // leaves a remainder of 1.
    EXPECT_EQ((static_cast<int>(scroll.itemID) - 10065) % 3, 0) << "a splash scroll";
    // Waits for the second save to be counted and for the last result to be OK, since a request
    // can be counted before its answer is in. The exact count is checked after the wait.
    ASSERT_TRUE(PlayUntil(
        [&] { return Saves() - savesBefore >= 2 && data()->savedDataResult == eServerResult::OK; }, 3));
    EXPECT_EQ(Saves() - savesBefore, 2) << "one save for the payment, one for the mail";
    ASSERT_TRUE(Touch(kGet));
    EXPECT_TRUE(stack()->IsShowMessageBox(K::Enchantress));

    // The record is read back from the server's store, not from the game's memory. Its mail part
    // is text inside the record, so it is parsed in a second pass.
    const auto stored = server.store().LoadSave(userNo);
    ASSERT_TRUE(stored);
    SaveDataClass record;
    std::string error;
    ASSERT_TRUE(codec::FromJsonText(*stored, record, &error)) << error;
    ASSERT_TRUE(record._mailData);
    MailData mails;
    ASSERT_TRUE(mails.SetData(*record._mailData));
    ASSERT_EQ(mails.mailList.size(), 1u);
    EXPECT_EQ(mails.mailList[0].assetList.at(0).itemID, scroll.itemID);
}

// The stack taken down at once (CloseAll) while the craft is paid: the scroll is mailed all the same.
TEST_F(CraftingRoad, APaidEnchantCraftTakenDownWithTheStackStillMailsItsScroll) {
    LaunchToGame();
    for (auto [id, amount] : std::initializer_list<std::pair<I, int>>{
             {I::LivingFire, 30}, {I::DemonCrystal, 30}, {I::DarkStone, 40}, {I::AncientParchment, 30}})
        Give(id, Catalogue(id), amount);
    // Added on top of what the launch gave; this test never reads the balance, so it need not be
    // exact.
    data()->UpdateAsset(eAssetType::Jewel, 5000);
    ASSERT_TRUE(GoToTheEnchantress()) << run->failure();
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    ASSERT_TRUE(Touch(kProduct));
    ASSERT_TRUE(PlayUntil([] { return stack()->IsShowMessageBox(K::ShowResultItem); }, 2)) << run->failure();
    ShowResultItem* result = stack()->GetPopupObject(K::ShowResultItem)->GetComponent<ShowResultItem>();
    ASSERT_TRUE(PlayUntil([result] { return result->saved; }, 3)) << run->failure();
    // Makes sure that the one mail counted below comes from the takedown.
    ASSERT_TRUE(user()->mailData.mailList.empty());
    // No time is played between this call and the check, so the scroll must be mailed within
    // CloseAll itself.
    stack()->CloseAll();
    EXPECT_EQ(user()->mailData.mailList.size(), 1u);
}

TEST_F(CraftingRoad, TheCubeFromTheBagTurnsStonesIntoSoulDustAfterBothChecks) {
    LaunchToGame();
    ItemInfo::Ptr stones = Give(I::PromotionStone, eItemQuality::A, 7);
    data()->UpdateAsset(eAssetType::Gold, 20000);
    // Read after the gift, so the launch's own gold does not matter: starting from 300 it reads
    // 20300, and the craft must leave 300.
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);

    ASSERT_TRUE(Touch(Finger::PathOf(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject())));
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    ASSERT_TRUE(Touch("UI Root/InventoryUI/Main/MagicCube"));
    ASSERT_TRUE(stack()->IsShowMessageBox(K::MagicCube));
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    MagicCube* cube = stack()->GetPopupObject(K::MagicCube)->GetComponent<MagicCube>();
    ASSERT_TRUE(Touch(std::string(kCube) + "RecipeList/Grid/MagicCubeProductItem[3]/Button"));
    // The row was touched by its place in the grid; this confirms that it is the intended recipe.
    ASSERT_EQ(cube->GetSelectedCubeProductInfo()->productID, eMagicCubeProductID::PromoteStoneToSoulDust);
    ASSERT_TRUE(run->Play(0.2)) << run->failure();
    // The empty slot's add mark opens the picker, whose one row is the stones' cell.
    ASSERT_TRUE(Touch(std::string(kCube) + "ProductUI0/MaterialGrid/MagicCubeProductMaterialItem/Plus"));
    ASSERT_TRUE(PlayUntil([] { return Finger::Find("UI Root/MessageBoxManager/CubeItemSelect/Body/ScrollView/Grid/CubeItemSelectItem") != nullptr; }, 1));
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/CubeItemSelect/Body/ScrollView/Grid/CubeItemSelectItem/ButtonSelect"));
    EXPECT_TRUE(stack()->IsShowMessageBox(K::MagicCube));
    // Compares pointers: the slot must hold the same item object that was put in the bag.
    ASSERT_EQ(cube->GetSlots().at(0)->GetItem(), stones);
    const int64_t savesBefore = Saves();

    ASSERT_TRUE(Touch(std::string(kCube) + "ButtonRun"));
    ASSERT_TRUE(PlayUntil([] { return stack()->IsShowMessageBox(K::MagicCubeProgress); }, 2))
        << run->failure();
    MagicCubeProgress* progress =
        stack()->GetPopupObject(K::MagicCubeProgress)->GetComponent<MagicCubeProgress>();
    // The bag, the gold and the result are read only once the result is showing.
    ASSERT_TRUE(PlayUntil([progress] { return progress->result->activeSelf(); }, 5)) << run->failure();
    EXPECT_TRUE(progress->checkedConnection);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold - 20000);
    // Two B dusts for each A stone: 7 stones give 14.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(
                  *ItemData::Instance()->GetItem(I::DustOfSoul, eItemQuality::B)),
              14);
    EXPECT_EQ(progress->GetResultItem()->count, 14);
    // At least one new save is enough here, unlike the enchantress test, which counts them
    // exactly.
    ASSERT_TRUE(PlayUntil([&] { return Saves() > savesBefore; }, 2));
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/MagicCubeProgress/Body/ButtonOK"));
    EXPECT_TRUE(stack()->IsShowMessageBox(K::MagicCube));
}

}  // namespace
