// Goods extracted from the kingdom storage the way the player does it: the world map's storage button, the
// storage's extraction button and the window's extract button, each by touch. The live storage and the
// gold are read afterwards.
#include <algorithm>

#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "support/Missions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Finger.h"

namespace {

using widgets::eTouchOutcome;
using widgets::Finger;

class StorageExtractionRoad : public LaunchFixture {
protected:
    void Touch(engine::GameObject* control) {
        ASSERT_TRUE(control);
        ASSERT_EQ(Finger::Tap(control), eTouchOutcome::Reached) << Finger::PathOf(control);
        PlayUntil([] { return false; }, 0.3, 0.05);
    }
    void Touch(const std::string& path) { Touch(Finger::Find(path)); }
    static bool Stored(const ItemInfo::Ptr& item) {
        const auto& list = StorageManager::Instance()->GetItemDataList();
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(StorageExtractionRoad, OfferedGoodsLeaveTheStorageForTheirGoldAndTheOthersStay) {
    LaunchToGame();
    const auto missions = user()->missionData.missionList;
    testsupport::SetCurrentMission(eMissionID::Max);
    DataManager* data = DataManager::Instance();
    const auto filter = data->GetStorageItemSellOption();
    // Lumber and quality C offered, the other kinds and qualities not.
    data->SaveStorageItemSellOption({true, false, false, false, true, false, false, false});
    StorageManager* storage = StorageManager::Instance();
    ItemInfo::Ptr lumber = ItemData::Instance()->GetItem(static_cast<eItemID>(10038))->ShallowCopy(true);
    ASSERT_EQ(lumber->itemQuality, eItemQuality::C);
    lumber->SetItemCount(3);
    ASSERT_EQ(storage->AddItem(lumber), 0);
    ItemInfo::Ptr potion = ItemData::Instance()->GetItem(eItemID::PortionDefence)->ShallowCopy(true);
    potion->SetItemCount(1);
    ASSERT_EQ(storage->AddItem(potion), 0);
    ASSERT_TRUE(Stored(lumber) && Stored(potion));
    const int64_t gold = user()->GetAssetAmount(eAssetType::Gold);

    MainMenu* menu = MainMenu::Instance();
    for (eMainManu tab : {eMainManu::Hero, eMainManu::WorldMap}) Touch(menu->menuButton[static_cast<int>(tab)]->gameObject());
    Touch("UI Root/WorldMapUI/MenuContainer/Storage");
    Touch("UI Root/StorageUI/Main/Sell");
    ASSERT_EQ(MessageBoxManager::Instance()->GetCurrentMessageBoxType(), eMessageBoxType::StorageItemSell);
    Touch("UI Root/MessageBoxManager/StorageItemSell/Body/ButtonSell");

    // Three pieces of C lumber at 5 gold each; the potion's kind is switched off.
    EXPECT_FALSE(Stored(lumber));
    EXPECT_TRUE(Stored(potion));
    EXPECT_EQ(user()->GetAssetAmount(eAssetType::Gold) - gold, 15);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());

    Touch("UI Root/WorldMapUI/Content/Storage/Exit");
    EXPECT_FALSE(Finger::Find("UI Root/StorageUI/Main")->activeInHierarchy());
    storage->RemoveItem(potion);
    user()->UpdateAsset(eAssetType::Gold, gold - user()->GetAssetAmount(eAssetType::Gold));
    data->SaveStorageItemSellOption(filter);
    user()->missionData.missionList = missions;
}

}  // namespace
