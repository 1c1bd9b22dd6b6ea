// The sweep over the kingdom storage and its extraction, the bag's extraction filter and exclusion list,
// the equipment book, the rune page and its stats and the continuous reinforce (see the fixture's head):
// each opened from the loaded game by touches only.
#include "e2e/ControlSweepFixture.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemSellFilter.h"
#include "itemui/StorageUI.h"
#include "player/RuneInventoryManager.h"
#include "player/StorageManager.h"
#include "support/Missions.h"

namespace {

class ControlSweepStorage : public ControlSweep {
protected:
    static std::string InWindow(const char* window, const char* path) {
        std::string out = "UI Root/MessageBoxManager/";
        out += window;
        out += "/Body/";
        out += path;
        return out;
    }
    static void Touch(const std::string& path) { EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path; }
    static void Touch(GameObject* control) {
        ASSERT_TRUE(control);
        EXPECT_EQ(Finger::Tap(control), eTouchOutcome::Reached) << Finger::PathOf(control);
    }
    void Wait(double seconds = 0.3) {
        PlayUntil([] { return false; }, seconds, 0.05);
    }

    // The kingdom storage, opened by its button on the world map's menu bar.
    void OpenStorage() {
        OpenWorldMapTab();
        // The item card stays open over the map's menu bar from an earlier row: its close first.
        if (StorageUI::Instance()->detailItemInfo->IsShow()) Touch("UI Root/StorageUI/DetailItemInfo/Window/Close");
        Touch("UI Root/WorldMapUI/MenuContainer/Storage");
        Wait();
    }
    // A window or part of the storage reached from the open storage through the touches at `paths`.
    ScreenRow FromStorage(const char* name, std::vector<std::string> paths) {
        ScreenRow row = Window(name, [this] { OpenStorage(); });
        return Through(std::move(row), std::move(paths));
    }
    // A window that the bag's extraction window opens through the touches at `paths`.
    ScreenRow FromExtraction(const char* name, std::vector<std::string> paths) {
        ScreenRow row = Touched(name, eMainManu::Inventory, {"UI Root/InventoryUI/Main/ItemExtractMenu"});
        return Through(std::move(row), std::move(paths));
    }
};

TEST_F(ControlSweepStorage, EveryStorageRuneAndExtractionWindowTakesItsOwnTouch) {
    LaunchToGame();
    const auto missions = user()->missionData.missionList;
    testsupport::SetCurrentMission(eMissionID::Max);
    const bool advanced = !ItemSellFilter::IsUseSimpleSettings();
    // A stack of lumber in the storage, a sword for the reinforce windows and a rune on the rune page.
    ItemInfo::Ptr lumber = ItemData::Instance()->GetItem(static_cast<eItemID>(10038))->ShallowCopy(true);
    lumber->SetItemCount(3);
    StorageManager* storage = StorageManager::Instance();
    ASSERT_EQ(storage->AddItem(lumber), 0);
    sword_ = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::C)->ShallowCopy(true);
    sword_->SetData();
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(sword_));
    // Materials for two tries, so that the continuous reinforce can start.
    std::vector<ItemInfo::Ptr> materials;
    for (int i = 0; i < 2; ++i) {
        ItemInfo::Ptr material = ItemReinforce::MaterialOf(*sword_, i)->ShallowCopy(true);
        material->SetItemCount(2 * ItemReinforce::NeedCountOf(*sword_, i));
        ASSERT_TRUE(InventoryManager::Instance()->AddItem(material));
        materials.push_back(material);
    }
    ItemInfo::Ptr rune = ItemData::Instance()->GetItem(eItemID::RareRune0, eItemQuality::B)->ShallowCopy(true);
    rune->SetData();
    RuneInventoryManager* runes = RuneInventoryManager::Instance();
    ASSERT_TRUE(runes->AddItem(rune, false));
    const int64_t gold = user()->GetAssetAmount(eAssetType::Gold);

    const std::string storageMain = "UI Root/StorageUI/Main/";
    const std::vector<ScreenRow> screens = {
        {"kingdom storage", [this] { OpenStorage(); }, [] { return StorageUI::Instance()->main.get(); }, {}},
        {"kingdom storage's exit", [this] { OpenStorage(); }, [] { return Finger::Find("UI Root/WorldMapUI/Content/Storage"); }, {}},
        [&] {
            // The storage's detail card: the lumber's cell touched in the storage's grid.
            ScreenRow card = {"storage item detail",
                              [this, lumber] {
                                  OpenStorage();
                                  ASSERT_TRUE(lumber->itemSlot);
                                  Touch(lumber->itemSlot->gameObject());
                              },
                              [] { return StorageUI::Instance()->detailItemInfo->window.get(); },
                              {}};
            return card;
        }(),
        FromStorage("storage sort", {storageMain + "Sort"}),
        FromStorage("storage extraction", {storageMain + "Sell"}),
        FromStorage("storage extraction filter", {storageMain + "Sell", InWindow("StorageItemSell", "ButtonSetting")}),
        FromExtraction("extraction filter, simple", {InWindow("ItemSell", "ButtonSetting"), InWindow("ItemSellFilter", "0")}),
        FromExtraction("extraction filter, advanced", {InWindow("ItemSell", "ButtonSetting"), InWindow("ItemSellFilter", "1")}),
        FromExtraction("exclusion list",
                       {InWindow("ItemSell", "ButtonSetting"), InWindow("ItemSellFilter", "ButtonExclude")}),
        Touched("equipment book", eMainManu::Inventory, {"UI Root/InventoryUI/Main/AllEquipment"}),
        RightMenu("equipment book from the top menu", "AllEquipment"),
        Touched("rune stats", eMainManu::Inventory, {"UI Root/InventoryUI/Main/HelpRune"}),
        Tab("bag with a rune on its page", eMainManu::Inventory),
        [&] {
            ScreenRow rows = ItemWindow("continuous reinforce", "Reinforce");
            rows.open = [this, open = rows.open] {
                open();
                Wait();
                ItemReinforce* reinforce = stack()->currentMessageBox ? stack()->currentMessageBox->GetComponent<ItemReinforce>() : nullptr;
                ASSERT_TRUE(reinforce);
                Touch(reinforce->continuityReinforceButton->gameObject());
            };
            return rows;
        }(),
    };
    SweepAll(screens);

    OpenWorldMapTab();  // leaves the storage
    EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Hero)]->gameObject()), eTouchOutcome::Reached);
    Wait(0.2);
    storage->RemoveItem(lumber);
    InventoryManager::Instance()->RemoveItem(sword_);
    for (const ItemInfo::Ptr& material : materials) InventoryManager::Instance()->RemoveItem(material);
    runes->RemoveItem(rune);
    user()->UpdateAsset(eAssetType::Gold, gold - user()->GetAssetAmount(eAssetType::Gold));
    engine::Settings::SetInt(Util::GetServerKey() + "ItemSellFilterSetting", advanced ? 1 : 0);
    user()->missionData.missionList = missions;
}

}  // namespace
