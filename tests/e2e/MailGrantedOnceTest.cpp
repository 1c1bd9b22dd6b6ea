// The heartbeat's mails are granted exactly once whatever fails between granting and deleting (the save,
// the delete, the process), and a mail the server receives meanwhile is granted too, once.
#include <functional>
#include <optional>
#include <string>

#include "codec/Json.h"
#include "e2e/LaunchFixture.h"
#include "server/SaveDataClass.h"
#include "social/MailData.h"
#include "server/SystemPopupManager.h"

namespace {

constexpr int kSave = static_cast<int>(eServerAPIType::SaveUserData);
constexpr int kDelete = static_cast<int>(eServerAPIType::DeleteMail);

devserver::Fault Refuse() {
    devserver::Fault f;
    f.kind = devserver::FaultKind::ErrorStatus;
    f.status = 500;
    return f;
}

}  // namespace

class MailGrantedOnce : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        wallLimitSeconds = 60;  // two game minutes of failed and good saves under a sanitizer on a busy machine
        LaunchToGame();
        userNo = user()->GetUserNo();
    }

    void Send(const std::string& title) {
        server.store().AddMail(userNo, R"({"title":")" + title + R"(","assetList":[{"assetType":"Gold","amount":500}]})");
    }
    static int Granted(const std::string& title) {
        int n = 0;
        for (const MailInfo& m : user()->mailData.mailList) n += m.title == title;
        return n;
    }
    int OnServer() { return server.store().CountMails(userNo); }
    static eMailHandoverState State() { return SystemPopupManager::Instance()->mailHandover.state(); }

    // Plays in steps of a second until the condition holds (at most a minute of game time).
    bool PlayUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60; ++i) {
            if (done()) return true;
            if (!run->Play(1)) return false;
        }
        return done();
    }

    // The save fails in that way while mails arrive; once it stores again, each mail is granted once.
    void ExpectAFailedSaveKeepsTheMails(const devserver::Fault& fault) {
        server.SetFault(kSave, fault);
        Send("보상 A");
        ASSERT_TRUE(PlayUntil([] { return Granted("보상 A") == 1; }));
        Send("보상 B");  // arrives while the grant is not kept yet
        ASSERT_TRUE(run->Play(15)) << run->failure();  // two heartbeats: saves again, in vain, and takes nothing
        EXPECT_EQ(Granted("보상 A"), 1);
        EXPECT_EQ(Granted("보상 B"), 0);
        EXPECT_EQ(State(), eMailHandoverState::Granted);
        EXPECT_EQ(OnServer(), 2);
        EXPECT_EQ(server.Count(kDelete), 0);

        server.ClearFaults();
        ASSERT_TRUE(PlayUntil([&] { return Granted("보상 B") == 1 && OnServer() == 0 && State() == eMailHandoverState::None; }))
            << run->failure();
        EXPECT_EQ(Granted("보상 A"), 1);
    }

    int userNo = 0;
};

// A save fails when its reply is not the save's acknowledgement: a refusal, and also a 200 with garbage
// (the server may even have stored it; the mails stay there until a save is known to be).
TEST_F(MailGrantedOnce, AFailedSaveKeepsTheMailsOnTheServerAndAsksForNoMore) { ExpectAFailedSaveKeepsTheMails(Refuse()); }
TEST_F(MailGrantedOnce, AGarbageSaveReplyIsAFailedSave) { ExpectAFailedSaveKeepsTheMails({devserver::FaultKind::Garbage}); }

TEST_F(MailGrantedOnce, AFailedDeleteIsAskedAgainUntilConfirmed) {
    server.SetFault(kDelete, Refuse());
    Send("보상 A");
    ASSERT_TRUE(PlayUntil([&] { return Granted("보상 A") == 1 && server.Count(kDelete) >= 2; }));
    EXPECT_EQ(State(), eMailHandoverState::Saved);
    EXPECT_EQ(OnServer(), 1);
    Send("보상 B");

    server.ClearFaults();
    ASSERT_TRUE(PlayUntil([&] { return Granted("보상 B") == 1 && OnServer() == 0 && State() == eMailHandoverState::None; }));
    EXPECT_EQ(Granted("보상 A"), 1);
}

TEST_F(MailGrantedOnce, AProcessEndedBetweenTheSaveAndTheDeleteDoesNotGrantThemAgain) {
    server.SetFault(kDelete, Refuse());
    Send("보상 A");
    ASSERT_TRUE(PlayUntil([&] { return Granted("보상 A") == 1 && State() == eMailHandoverState::Saved; }));
    EXPECT_EQ(OnServer(), 1);  // the delete never went through

    // The process just ends; a mail arrives before the next launch.
    Send("보상 B");
    server.ClearFaults();
    LaunchToGame();
    ASSERT_TRUE(PlayUntil([&] { return Granted("보상 B") == 1 && OnServer() == 0 && State() == eMailHandoverState::None; }));
    EXPECT_EQ(Granted("보상 A"), 1);
}

TEST_F(MailGrantedOnce, AProcessEndedBeforeAnySaveKeptThemGrantsThemAgainOnce) {
    server.SetFault(kSave, Refuse());
    Send("보상 A");
    ASSERT_TRUE(PlayUntil([] { return Granted("보상 A") == 1; }));
    EXPECT_EQ(State(), eMailHandoverState::Granted);

    // The grant dies with its process: the stored record never had the mail, the server still has it.
    // (The loaded game's first heartbeat goes at once, so the stored record is looked at, not the loaded one.)
    const std::optional<std::string> stored = server.store().LoadSave(userNo);
    int storedA = 0;  // no record stored at all holds none either
    if (stored) {
        SaveDataClass record;
        ASSERT_TRUE(codec::FromJsonText(*stored, record, nullptr));
        MailData storedMails;
        if (record._mailData) {
            ASSERT_TRUE(storedMails.SetData(*record._mailData));
        }
        for (const MailInfo& m : storedMails.mailList) storedA += m.title == "보상 A";
    }
    EXPECT_EQ(storedA, 0);
    EXPECT_EQ(OnServer(), 1);
    server.ClearFaults();
    LaunchToGame();
    ASSERT_TRUE(PlayUntil([&] { return Granted("보상 A") == 1 && OnServer() == 0 && State() == eMailHandoverState::None; }));
    EXPECT_EQ(Granted("보상 A"), 1);
}
