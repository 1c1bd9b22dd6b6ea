/*
 * Checks the names under which per-player settings are stored, and the item exclusion list. Keys
 * are built on each call from the stored MainServer number and the user id, so changing that
 * number switches to another set of settings without deleting the first.
 */
#include <gtest/gtest.h>

#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "player/DataManager.h"

using engine::Settings;

namespace {

class UtilKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::OpenInMemory(); }
    void TearDown() override {
        // The DataManager instance is shared between tests, so its list is emptied here.
        DataManager::Instance()->excludeItemList.clear();
        Settings::Close();
    }
};

}  // namespace

TEST_F(UtilKeysTest, PerPlayerKeysNameTheStoredMainServerAndTheDevice) {
    std::string id = DataManager::GetUserID();
    // With an empty id the comparisons below would still pass without showing that the id is in
    // the key.
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Util::GetServerKey(), "Server0" + id);  // no main server chosen yet
    EXPECT_EQ(Util::GetSlotKey(), "Slot0" + id);
    Settings::SetInt("MainServer", 12);
    EXPECT_EQ(Util::GetServerKey(), "Server12" + id);
    EXPECT_EQ(Util::GetSlotKey(), "Slot12" + id);
    Util::SaveAccountNickname("용사");
    EXPECT_EQ(Settings::GetString("MainServer12" + id + "_Nickname"), "용사");

    // Nothing stored counts as simple; a stored 2 turns it off.
    EXPECT_TRUE(Util::IsUseSimpleItemSellSettings());
    Settings::SetInt(Util::GetServerKey() + "ItemSellFilterSetting", 2);
    EXPECT_FALSE(Util::IsUseSimpleItemSellSettings());
    Settings::SetInt("MainServer", 13);  // another main server has its own setting
    EXPECT_TRUE(Util::IsUseSimpleItemSellSettings());
}

TEST_F(UtilKeysTest, ExcludedItemsMatchIdAndQuality) {
    // Both halves of the pair must match: the same item in quality A stays allowed.
    DataManager::Instance()->excludeItemList = {{eItemID::DustOfSoul, eItemQuality::B}};
    EXPECT_TRUE(Util::IsExcludeItem(eItemID::DustOfSoul, eItemQuality::B));
    EXPECT_FALSE(Util::IsExcludeItem(eItemID::DustOfSoul, eItemQuality::A));
    DataManager::Instance()->excludeItemList.clear();
    EXPECT_FALSE(Util::IsExcludeItem(eItemID::DustOfSoul, eItemQuality::B));
}
