/*
 * Checks when the mail hand-over reads its stored state: on a change to a real account, not on
 * repeated calls for the same one. Each test starts on an in-memory settings store, and the state
 * is seeded there as JSON under the account's key.
 */
#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "server/MailHandover.h"
#include "social/MailList.h"

namespace {

class MailHandoverTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::OpenInMemory(); }
    void TearDown() override { engine::Settings::OpenInMemory(); }
    MailList noMails;
};

// The hand-over is asked at every step; only a new account reads the settings store again.
TEST_F(MailHandoverTest, ResumeReadsTheStoreOncePerAccount) {
    engine::Settings::SetString(MailHandover::Key(7), R"({"state":"Saved"})");
    MailHandover handover;

    handover.Resume(0, noMails);
    EXPECT_FALSE(handover.CanTakeMails()) << "no account yet";
    EXPECT_EQ(handover.state(), eMailHandoverState::None);

    handover.Resume(7, noMails);
    EXPECT_TRUE(handover.IsResumedFor(7));
    EXPECT_EQ(handover.state(), eMailHandoverState::Saved);

    handover.SetDeleted();
    // Saved is written back, so a second read would show up as Saved instead of None.
    engine::Settings::SetString(MailHandover::Key(7), R"({"state":"Saved"})");
    handover.Resume(7, noMails);
    EXPECT_EQ(handover.state(), eMailHandoverState::None) << "the same account is not read again";
    EXPECT_TRUE(handover.CanTakeMails());

    handover.Resume(8, noMails);
    EXPECT_TRUE(handover.IsResumedFor(8));
    EXPECT_EQ(handover.state(), eMailHandoverState::None) << "nothing stored for the other account";
    // Account 8 came between, so this counts as a change and finds the Saved written above.
    handover.Resume(7, noMails);
    EXPECT_EQ(handover.state(), eMailHandoverState::Saved) << "back on the first account: its store again";

    handover.Forget();
    handover.Resume(0, noMails);
    EXPECT_FALSE(handover.CanTakeMails()) << "forgotten, and still no account";
}

}  // namespace
