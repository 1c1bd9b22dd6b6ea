/*
 * Pins down how versions are ordered, written and read, and what unknown guild log types are
 * worth, using plain value objects and no server. Each test builds its own values and shares no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "codec/Json.h"
#include "server/CommonDefinition.h"
#include "server/Version.h"

namespace {

TEST(VersionTest, CompareAgainstLatest) {
    struct Case {
        const char* latest;
        eVersionCompareResultType expected;
    };
    const Case cases[] = {
        {"2.3.5", eVersionCompareResultType::ShallYouDownload},
        {"2.4.0", eVersionCompareResultType::HaveToDownload},
        {"3.0.0", eVersionCompareResultType::Change},
        {"1.9.9", eVersionCompareResultType::Ok},
        {"2.2.9", eVersionCompareResultType::Ok},
        {"2.3.4", eVersionCompareResultType::Ok},
    };
    // The leftmost differing part decides: against 2.3.4, 2.3.5 differs in the last part, 2.4.0 in
    // the middle and 3.0.0 in the first, each with its own result. 1.9.9 is Ok because its first
    // part is lower, although its later parts are higher.
    const Version client("2.3.4");
    for (const Case& c : cases) {
        EXPECT_EQ(client.CompareVersion(Version(c.latest)), c.expected) << c.latest;
    }
    EXPECT_EQ(client.CompareVersion(2, 4, 0), eVersionCompareResultType::HaveToDownload);
}

TEST(VersionTest, TextFormsAndJson) {
    Version v("2.3.4");
    EXPECT_EQ(v.buildVersion, 2);
    EXPECT_EQ(v.majorVersion, 3);
    EXPECT_EQ(v.minorVersion, 4);
    EXPECT_EQ(v.GetVersion(), "2.3.4");
    EXPECT_EQ(Version("7", "8", "9").GetVersion(), "7.8.9");
    // Malformed or missing parts read as 0 instead of failing the whole version.
    EXPECT_EQ(Version("3.x").GetVersion(), "3.0.0");
    EXPECT_EQ(Version("").GetVersion(), "0.0.0");

    EXPECT_EQ(v.ToJson(), R"({"buildVersion":2,"majorVersion":3,"minorVersion":4,"clientOS":"Android","patchNoteNo":0})");
    Version back;
    // Members missing from the text do not make the read fail, and the system is read by its name.
    ASSERT_TRUE(codec::FromJsonText(R"({"majorVersion":6,"clientOS":"iOS"})", back));
    EXPECT_EQ(back.majorVersion, 6);
    EXPECT_EQ(back.clientOS, eSystemOS::iOS);
}

TEST(VersionTest, GuildExperienceOfUnknownLogTypeIsZero) {
    EXPECT_EQ(CommonDefinition::GetGuildIncreaseExpAmount(eGuildExperienceLogType::MemberAttendance20), 50);
    EXPECT_EQ(CommonDefinition::GetGuildIncreaseExpAmount(static_cast<eGuildExperienceLogType>(6)), 0);
    EXPECT_EQ(CommonDefinition::GetGuildIncreaseExpAmount(static_cast<eGuildExperienceLogType>(-1)), 0);
}

}  // namespace
