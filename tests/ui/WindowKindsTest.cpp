#include <gtest/gtest.h>

#include "ui/eMessageBoxType.h"

// The window objects are found by these names and callers compare the numbers, so both must hold.
TEST(WindowKindsTest, KindsAreConsecutiveAndNamedAsTheirObjects) {
    const auto& values = codec::EnumValues<eMessageBoxType>();
    ASSERT_EQ(values.size(), 146u);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<int>(values[i]), static_cast<int>(i));

    struct Case {
        int value;
        const char* name;
    } cases[] = {{0, "None"},           {6, "SimpleConfirm"},  {29, "ReinforceProgress"}, {37, "ShowUserInfo2"},
                 {43, "Archivement2"},  {68, "SyncToServer"},  {96, "SearchGuildBattleProgress"},
                 {103, "Guildlnfo"},    {143, "ServerTransfer"}, {145, "ChatBlockList"}};
    for (const Case& c : cases) EXPECT_EQ(codec::EnumName(static_cast<eMessageBoxType>(c.value)), c.name);
}
