// The bag's crafting windows worked by touch on the loaded game, each checked on the live bag and items: the
// conversion from the bag's button, a socket jewel and an enchant scroll fitted from a weapon's detail card.
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "core/MainMenu.h"
#include "core/eLayerType.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "e2e/LaunchFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/Item.h"
#include "itemui/MageHand.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Finger.h"
#include "widgets/Sprite.h"

namespace {

using I = eItemID;
using Q = eItemQuality;
using widgets::eTouchOutcome;
using widgets::Finger;

constexpr const char* kConvert = "UI Root/MessageBoxManager/ItemConvert/Body/";
constexpr const char* kCard = "UI Root/InventoryUI/DetailItemInfo/Window/Grid/";

class ItemCraftTouch : public LaunchFixture {
protected:
    void TearDown() override {
        if (run) {
            MessageBoxManager::Instance()->CloseAll();
            for (const ItemInfo::Ptr& item : added_) InventoryManager::Instance()->RemoveItem(item);
        }
        added_.clear();
        if (mainServer_ >= 0) DataManager::settedMainServer = mainServer_;
        LaunchFixture::TearDown();
    }
    ItemInfo::Ptr Give(I id, Q quality, int count) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality)->ShallowCopy(true);
        item->SetItemCount(count);
        item->SetData();
        EXPECT_TRUE(InventoryManager::Instance()->AddItem(item));
        added_.push_back(item);
        return item;
    }
    static int Owned(I id, Q quality) {
        return InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(id, quality));
    }
    static bool InBag(const ItemInfo::Ptr& item) {
        const auto& cells = InventoryManager::Instance()->GetItemDataList();
        return std::find(cells.begin(), cells.end(), item) != cells.end();
    }
    bool Touch(const std::string& path) {
        const eTouchOutcome outcome = Finger::Tap(path);
        EXPECT_EQ(outcome, eTouchOutcome::Reached) << path;
        return outcome == eTouchOutcome::Reached && run->Play(0.3);
    }
    bool TouchBagTab() {
        return Touch(Finger::PathOf(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()));
    }
    // The item's detail card, by touching its cell in the bag, and then the card's button `button`.
    bool FromCard(const ItemInfo::Ptr& item, const char* button) {
        return TouchBagTab() && item->itemSlot && Touch(Finger::PathOf(item->itemSlot->gameObject())) &&
               Touch(std::string(kCard) + button);
    }

    std::vector<ItemInfo::Ptr> added_;
    int mainServer_ = -1;  // the main server before a test changed it
};

TEST_F(ItemCraftTouch, TheConversionFromTheBagTurnsTenBMetalIntoOneAOnceOrAllAtATouch) {
    LaunchToGame();
    ASSERT_EQ(Owned(I::Metal, Q::B), 0);
    ASSERT_EQ(Owned(I::Metal, Q::A), 0);
    Give(I::Metal, Q::B, 29);
    data()->UpdateAsset(eAssetType::Gold, 1000 - data()->GetAssetAmount(eAssetType::Gold));

    ASSERT_TRUE(TouchBagTab());
    ASSERT_TRUE(Touch("UI Root/InventoryUI/Main/ItemConvert"));
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::ItemConvert));
    ASSERT_TRUE(Touch(std::string(kConvert) + "Tab1"));  // B to A; metal is its second row
    const std::string row = std::string(kConvert) + "ScrollView/Grid/ConvertItem[2]/";

    ASSERT_TRUE(Touch(row + "Convert"));
    EXPECT_EQ(Owned(I::Metal, Q::B), 19);
    EXPECT_EQ(Owned(I::Metal, Q::A), 1);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), 950);

    ASSERT_TRUE(Touch(row + "ConvertAll"));
    EXPECT_EQ(Owned(I::Metal, Q::B), 9);
    EXPECT_EQ(Owned(I::Metal, Q::A), 2);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), 900);
    // Too few left for one conversion: convert-all takes no touch.
    EXPECT_EQ(Finger::Check(Finger::Find(row + "ConvertAll")), eTouchOutcome::Disabled);
    for (const ItemInfo::Ptr& cell : InventoryManager::Instance()->GetItemDataList())
        if (cell->itemID == I::Metal && cell->itemQuality == Q::A) added_.push_back(cell);
}

// A finger held on the convert button: the first repeat after 2/3 s, the next 4/9 s later (the interval
// shrinks by half the time held), and the release's click converts once more.
TEST_F(ItemCraftTouch, AFingerHeldOnTheConvertButtonConvertsAgainFasterAndItsReleaseOnceMore) {
    LaunchToGame();
    ASSERT_EQ(Owned(I::Metal, Q::B), 0);
    Give(I::Metal, Q::B, 50);
    data()->UpdateAsset(eAssetType::Gold, 1000 - data()->GetAssetAmount(eAssetType::Gold));
    ASSERT_TRUE(TouchBagTab());
    ASSERT_TRUE(Touch("UI Root/InventoryUI/Main/ItemConvert"));
    ASSERT_TRUE(Touch(std::string(kConvert) + "Tab1"));
    engine::GameObject* convert = Finger::Find(std::string(kConvert) + "ScrollView/Grid/ConvertItem[2]/Convert");
    ASSERT_EQ(Finger::Check(convert), eTouchOutcome::Reached);
    const engine::Vector2 at = *Finger::Middle(convert);

    engine::Input::InjectPointerDown(at);
    ASSERT_TRUE(run->Play(0.6)) << run->failure();
    EXPECT_EQ(Owned(I::Metal, Q::A), 0) << "not before 2/3 s";
    ASSERT_TRUE(run->Play(0.6)) << run->failure();
    EXPECT_EQ(Owned(I::Metal, Q::A), 2) << "at 0.67 s and 1.11 s";
    engine::Input::InjectPointerUp(at);
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    EXPECT_EQ(Owned(I::Metal, Q::A), 3);
    EXPECT_EQ(Owned(I::Metal, Q::B), 20);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), 850);
    for (const ItemInfo::Ptr& cell : InventoryManager::Instance()->GetItemDataList())
        if (cell->itemID == I::Metal && cell->itemQuality == Q::A) added_.push_back(cell);
}

TEST_F(ItemCraftTouch, AJewelPickedForAnEmptySocketLeavesTheBagForTheSocket) {
    LaunchToGame();
    ItemInfo::Ptr sword = Give(I::Sword, Q::A, 1);
    sword->DoMakeSocket();
    ItemInfo::Ptr jewel = ItemData::Instance()->GetRandomJewel(Q::A)->ShallowCopy(true);
    jewel->SetData();
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(jewel));
    added_.push_back(jewel);

    ASSERT_TRUE(FromCard(sword, "SocketEquip"));
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SocketItemSelect));
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/SocketItemSelect/Body/ScrollView/Grid/SocketItemSelectItem/ButtonSelect"));
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SocketItemSelect));
    EXPECT_FALSE(InBag(jewel));
    ASSERT_TRUE(sword->HasSocketItem());
    EXPECT_EQ(sword->socketItem->itemID, jewel->itemID);
}

TEST_F(ItemCraftTouch, AScrollChosenAndConfirmedEnchantsTheWeaponAndIsUsedUp) {
    LaunchToGame();
    mainServer_ = DataManager::settedMainServer;
    DataManager::settedMainServer = 1;  // new content: the card offers its enchant button
    ItemInfo::Ptr sword = Give(I::Sword, Q::A, 1);
    const Q scrollQuality = ItemData::Instance()->GetItem(I::MagicScrollSplash)->itemQuality;
    Give(I::MagicScrollSplash, scrollQuality, 1);
    ASSERT_EQ(sword->itemAbility, eItemAbility::None);

    ASSERT_TRUE(FromCard(sword, "Enchant"));
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SelectEnchantScroll));
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/SelectEnchantScroll/Body/ScrollView/Grid/SelectEnchantScrollItem/ButtonSelect"));
    EXPECT_EQ(sword->itemAbility, eItemAbility::None) << "not before the question is answered";
    ASSERT_TRUE(Touch("UI Root/MessageBoxManager/SimpleConfirm/Body/ButtonOK"));
    EXPECT_EQ(sword->itemAbility, eItemAbility::Splash);
    EXPECT_EQ(Owned(I::MagicScrollSplash, scrollQuality), 0);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SelectEnchantScroll));
}

// The hand of a placed artifact that always opens (p = 1) pops up on the UI layer 20 px right of and 20 px
// below the chest's picture as the battle camera shows it; a finger on the chest first opens it and sends
// the hand away.
TEST_F(ItemCraftTouch, TheHandPopsUpBesideTheChestAndAFingerOnTheChestOpensItFirst) {
    LaunchToGame();
    UserArtifactInfo& artifact = user()->userArtifactData.artifactList[static_cast<size_t>(eArtifactType::MagesHand)];
    const UserArtifactInfo before = artifact;
    artifact.purchased = artifact.allocated = true;
    artifact.grade = 20;  // 0.05 a grade
    artifact.level = 1;
    artifact.UpdateInfo();
    ASSERT_FLOAT_EQ(MageHand::GetChance(), 1.0f);
    StageTreasureBox* chest = GameManager::Instance()->stageTreasureBox.get();
    ASSERT_TRUE(chest);
    chest->SetShow();  // the game raises the chest on its own clock; no control does
    ASSERT_TRUE(run->Play(0.6)) << run->failure();

    MageHand* hand = MageHand::Instance();
    ASSERT_TRUE(hand->IsVisible());
    engine::GameObject* handObject = hand->hand->gameObject();
    EXPECT_EQ(handObject->layer(), static_cast<int>(eLayerType::UI));
    const engine::Vector3 chestOnScreen =
        UIManager::Instance()->GetMainCamera()->WorldToScreenPoint(chest->sprite->gameObject()->transform().position());
    const engine::Vector3 handOnScreen = UIManager::Instance()->uiCamera->WorldToScreenPoint(handObject->transform().position());
    EXPECT_NEAR(handOnScreen.x - chestOnScreen.x, 20.0f, 0.5f);
    EXPECT_NEAR(handOnScreen.y - chestOnScreen.y, -20.0f, 0.5f);
    EXPECT_FALSE(chest->opened);

    const engine::Vector2 at{chestOnScreen.x, chestOnScreen.y};
    engine::Input::InjectPointerDown(at);
    ASSERT_TRUE(run->Play(0.05)) << run->failure();
    engine::Input::InjectPointerUp(at);
    ASSERT_TRUE(run->Play(0.05)) << run->failure();
    EXPECT_TRUE(chest->opened);
    EXPECT_FALSE(hand->IsVisible());
    ASSERT_TRUE(run->Play(1.5)) << run->failure();
    EXPECT_TRUE(chest->opened) << "the stopped hand opens nothing";
    artifact = before;
}

}  // namespace
