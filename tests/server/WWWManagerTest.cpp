/*
 * Runs the request manager against a local HTTP server and checks what reaches the caller, what
 * reaches the server and what the client keeps afterwards. A test issues calls with a Recorder as
 * receiver, lets the engine run until the expected number of answers is in, then compares them
 * with the server's own counts and bodies. Faults are planted per API number before the call they
 * should hit. Where nothing may arrive, a condition that stays false keeps the engine running for
 * a fixed time. Much of the state is global (settings, account slot, reachability), so a value set
 * in one step affects the steps after it.
 */
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "player/UnsentSave.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "server/AccountRecords.h"
#include "server/CheckConnectClass.h"
#include "server/IslandRecords.h"
#include "server/PvPRecords.h"
#include "server/SaveDataClass.h"
#include "server/StartupRequests.h"
#include "server/TimeManager.h"
#include "widgets/Label.h"

namespace {

using devserver::FaultKind;
using T = eServerAPIType;

class WWWManagerTest : public ServerFixture {};

// One Recorder takes the answers of the whole start-up, so the count given to Wait is cumulative,
// and the index into calls is one less than it.
TEST_F(WWWManagerTest, StartUpExchangesInOrder) {
    Recorder r;
    www()->CallServerAPI(&r, T::GetInitServerTime);
    ASSERT_TRUE(Wait(r, 1));
    EXPECT_EQ(r.calls[0].result, eServerResult::OK);
    EXPECT_EQ(r.Text(0).size(), 19u);  // a time text

    www()->CallServerAPI(&r, T::GetServerList);
    ASSERT_TRUE(Wait(r, 2));
    EXPECT_EQ(r.Text(1), "1,0,0,0|20,0,0,0|99,1,0,0");

    // Must be set before the URL is requested: the reply is the base address of the server chosen
    // here. 20 is one of the entries in the list just received.
    engine::Settings::SetInt("MainServer", 20);
    www()->CallServerAPI(&r, T::GetMainServerURL);
    ASSERT_TRUE(Wait(r, 3));
    EXPECT_EQ(r.Text(2), server.GameServerBase(20));
    // Later requests go to this address, so it has to be stored before the heartbeat and the
    // account calls. The last two checks of the test confirm that both landed on server 20.
    ASSERT_TRUE(DataManager::SetServerURL(r.Text(2), true, false));

    SystemPopupManager* popups = SystemPopupManager::Instance();
    popups->Init();
    // The heartbeat answers to the popup manager and not to the Recorder. That is why its end is
    // polled, and why the next Wait asks for 4 answers and not 5.
    popups->CheckConnect(false);
    ASSERT_TRUE(RunUntil([&] { return popups->IsFinishCheck(); }));
    EXPECT_FALSE(SystemPopupManager::isShow);

    www()->CallServerAPI(&r, T::GetServerAccountList);
    ASSERT_TRUE(Wait(r, 4));
    ASSERT_NE(WWWRecord<ServerAccountListClass>(r.calls[3].data), nullptr);

    RequestUserDataClass load;
    load.userID = DataManager::GetUserID();
    www()->CallServerAPI(&r, T::LoadUserData, load.ToJson());
    ASSERT_TRUE(Wait(r, 5));
    EXPECT_EQ(r.calls[4].result, eServerResult::OK);
    ASSERT_NE(WWWRecord<SaveDataClass>(r.calls[4].data), nullptr);

    TimeManager* clock = TimeManager::Instance();
    clock->DoPing(false);
    // The ping reports through fields of the clock, so the loop waits for the result to leave
    // Loading. Done is checked separately, because a failed ping would end the loop as well.
    ASSERT_TRUE(RunUntil([&] { return clock->result != eLoadingDataResult::Loading; }));
    EXPECT_EQ(clock->result, eLoadingDataResult::Done);
    EXPECT_EQ(clock->tmpTime.size(), 19u);

    // Only calls made with this Recorder appear here; the heartbeat and the ping do not.
    std::vector<T> order;
    for (const auto& c : r.calls) order.push_back(c.apiType);
    EXPECT_EQ(order, (std::vector<T>{T::GetInitServerTime, T::GetServerList, T::GetMainServerURL,
                                     T::GetServerAccountList, T::LoadUserData}));
    EXPECT_EQ(server.Count(1), 1);  // one heartbeat, on main server 20's page
    EXPECT_EQ(server.store().AccountsOf(20, DataManager::GetUserID()).size(), 1u);
}

TEST_F(WWWManagerTest, SaveThenLoadReturnsTheSameRecord) {
    int userNo = LoadAccount();
    ASSERT_GT(userNo, 0);
    MakePlayer(userNo);
    UserData& player = *DataManager::Instance()->userData;
    player.userSaveData.nickName = "용사";
    // A record of real size (the HTTP library alone would refuse forms above 8 KB): the store's event
    // dates are kept as they are, for the server.
    std::string filler;
    // Each offer gets at least 204800 / 75 = 2730 characters, so about 75 offers are needed to
    // pass 200 KB; the assertion below stops the test if the store holds too few. The changing
    // digits keep the text from being one repeated pattern, and the unsigned arithmetic wraps
    // around without undefined behaviour.
    for (uint32_t x = 1; filler.size() < 200 * 1024 / 75; x = x * 1103515245u + 12345u) filler += std::to_string(x >> 8) + ",";
    for (const auto& offer : player.storeData.itemList) offer->purchaseEventDate = filler;
    // Taken before the save, so that the loaded text is compared with what the player held at that
    // moment.
    const std::string parts = player.storeData.ToJson();
    ASSERT_GT(parts.size(), 200u * 1024u);

    Recorder saved;
    www()->CallServerAPI(&saved, T::SaveUserData);
    ASSERT_TRUE(Wait(saved));
    EXPECT_EQ(saved.calls[0].result, eServerResult::OK);
    EXPECT_EQ(saved.Text(), "OK");
    EXPECT_EQ(DataManager::Instance()->savedDataResult, eServerResult::OK);

    Recorder loaded;
    RequestUserDataClass request;
    request.userID = DataManager::GetUserID();
    www()->CallServerAPI(&loaded, T::LoadUserData, request.ToJson());
    ASSERT_TRUE(Wait(loaded));
    const auto* back = WWWRecord<SaveDataClass>(loaded.calls[0].data);
    ASSERT_NE(back, nullptr);
    // The store part travels as a text inside the record and must come back byte for byte, which
    // also shows that nothing was cut off at this size.
    EXPECT_EQ(back->_storeData, parts);
    // The nickname is outside ASCII: it must return as the same characters and not as escapes.
    EXPECT_NE(back->_userSaveData.value_or("").find(R"("nickName":"용사")"), std::string::npos);
    EXPECT_EQ(codec::ToJsonText(*back), player.saveData.ToJson());
}

// A save is stored only when its reply is the save's acknowledgement; anything else is a failed save, and
// the result is set before the receiver runs.
TEST_F(WWWManagerTest, ASaveCountsAsStoredOnlyWhenAcknowledged) {
    MakePlayer(LoadAccount());  // an account the server stores the save into
    struct Case {
        FaultKind fault;
        int status;
        eServerResult expected;
    };
    const Case cases[] = {
        {FaultKind::ErrorStatus, 404, eServerResult::NotFound},
        {FaultKind::ErrorStatus, 500, eServerResult::ERROR},
        {FaultKind::Garbage, 0, eServerResult::ERROR},   // 200 "<<not a packed text>>%%"
        {FaultKind::Truncate, 0, eServerResult::ERROR},  // 200 "O"
        {FaultKind::Empty, 0, eServerResult::ERROR},     // 200 ""
        {FaultKind::None, 0, eServerResult::OK},         // 200 "OK"
    };
    for (const Case& c : cases) {
        server.SetFault(6, Fault(c.fault, c.status));
        // Looks at the shared save result inside the callback, before the Recorder notes the
        // answer. Reading it after Wait would not show whether it was set before or after the
        // receiver ran.
        struct Check : Recorder {
            eServerResult seen = eServerResult::NONE;
            void OnResult(eServerAPIType a, eServerResult r, const std::any& d) override {
                seen = DataManager::Instance()->savedDataResult;
                Recorder::OnResult(a, r, d);
            }
        } r;
        // Remembered before the call, because a failed save must leave this number where it was.
        const int64_t stored = www()->lastSavedRecord;
        www()->CallServerAPI(&r, T::SaveUserData);
        ASSERT_TRUE(Wait(r));
        const bool ok = c.expected == eServerResult::OK;
        EXPECT_EQ(r.calls[0].result, c.expected) << static_cast<int>(c.fault) << " " << c.status;
        // The shared result is coarser than the caller's: for status 404 the receiver gets
        // NotFound while the shared result is ERROR.
        EXPECT_EQ(r.seen, ok ? eServerResult::OK : eServerResult::ERROR) << static_cast<int>(c.fault);
        // A stored save moves the mark up to the newest record taken; a failed one leaves it
        // behind, so the two numbers show whether something is still unsaved.
        EXPECT_EQ(www()->lastSavedRecord, ok ? www()->saveRecordsTaken : stored) << static_cast<int>(c.fault);
        // The device keeps the record until a save of it is stored.
        EXPECT_EQ(engine::Settings::HasKey(UnsentSave::Key()), !ok) << static_cast<int>(c.fault);
    }
}

TEST_F(WWWManagerTest, ANewerSaveReplacesTheOneInFlight) {
    // The delay keeps the first save unanswered while the second is issued. Without it the first
    // could finish before there is anything to replace.
    server.SetFault(6, Fault(FaultKind::Delay, 300));
    Recorder first, second;
    www()->CallServerAPI(&first, T::SaveUserData);
    www()->CallServerAPI(&second, T::SaveUserData);
    ASSERT_TRUE(Wait(second));
    RunUntil([] { return false; }, 0.5);  // the first post's answer would have come by now
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(WWWManagerTest, JustCheckConnectAcceptsExactlyOK) {
    struct Case {
        FaultKind fault;
        eServerResult expected;
        const char* body;
    };
    const Case cases[] = {
        {FaultKind::None, eServerResult::OK, "OK"},
        {FaultKind::Truncate, eServerResult::ERROR, "O"},
        {FaultKind::Empty, eServerResult::ERROR, ""},
        {FaultKind::Garbage, eServerResult::ERROR, "<<not a packed text>>%%"},
        {FaultKind::ErrorStatus, eServerResult::ERROR, "error"},
    };
    for (const Case& c : cases) {
        // The status matters only to the ErrorStatus case. In the failing cases the received body
        // is still handed over along with ERROR, so a caller must look at the result before using
        // the text.
        server.SetFault(76, Fault(c.fault, 503));
        Recorder r;
        www()->CallServerAPI(&r, T::JustCheckConnect);
        ASSERT_TRUE(Wait(r));
        EXPECT_EQ(r.calls[0].result, c.expected) << c.body;
        EXPECT_EQ(r.Text(), c.body);
    }
}

TEST_F(WWWManagerTest, StrictAndLenientTestsOnAnEmptyBody) {
    // Both requests below get an empty body. It cannot be read as a record, so the typed call
    // fails, while for the lenient text call an empty text is a valid answer.
    server.SetFault(-1, Fault(FaultKind::Empty));
    Recorder typed, text;
    www()->CallServerAPI(&typed, T::GetPvPInfo);       // typed, strict
    www()->CallServerAPI(&text, T::GetNewAppURL);       // text, lenient
    ASSERT_TRUE(Wait(typed) && Wait(text));
    EXPECT_EQ(typed.calls[0].result, eServerResult::ERROR);
    EXPECT_EQ(typed.Text(), "");
    EXPECT_EQ(text.calls[0].result, eServerResult::OK);
    EXPECT_EQ(text.Text(), "");
}

TEST_F(WWWManagerTest, UnreadableAndLateRepliesReachTheCallerAsErrors) {
    www();  // the manager sets its own time-out when it starts; this test wants a short one
    net::HttpClient::SetTimeoutMs(400);
    struct Case {
        FaultKind fault;
        int arg;
    };
    // The delay of 1500 ms is well past the 400 ms limit, so in that case the client gives up
    // before the reply comes. The other two replies arrive in time but cannot be read.
    for (Case c : {Case{FaultKind::Garbage, 0}, Case{FaultKind::Truncate, 0}, Case{FaultKind::Delay, 1500}}) {
        server.SetFault(16, Fault(c.fault, c.arg));
        Recorder r;
        www()->CallServerAPI(&r, T::GetPvPInfo);
        ASSERT_TRUE(Wait(r)) << static_cast<int>(c.fault);
        EXPECT_EQ(r.calls[0].result, eServerResult::ERROR) << static_cast<int>(c.fault);
    }
    // A clock reply that is not the expected object also answers.
    server.SetFault(4, Fault(FaultKind::Garbage));
    Recorder clock;
    www()->CallServerAPI(&clock, T::GetServerTime);
    ASSERT_TRUE(Wait(clock));
    EXPECT_EQ(clock.calls[0].result, eServerResult::ERROR);
}

TEST_F(WWWManagerTest, OfflineGateAnswersBeforeTheCallReturns) {
    // The gate works only once the game is initialised, so this flag is needed for the immediate
    // answer.
    GameManager::inited = true;
    net::Reachability::SetReachable(false);
    Recorder r;
    www()->CallServerAPI(&r, T::GetPvPInfo);
    ASSERT_EQ(r.calls.size(), 1u);  // already, inside the call
    EXPECT_EQ(r.calls[0].result, eServerResult::ERROR);
    EXPECT_EQ(r.Text(), "");
    Toast* toast = Toast::Instance();
    ASSERT_TRUE(toast->messageObject);
    EXPECT_TRUE(toast->messageObject->activeSelf());
    EXPECT_EQ(toast->normalLabel->text(), Toast::GetMessage(eToastMessage::NeedToConnect));
    EXPECT_FLOAT_EQ(toast->waitForHideTime, 2.3f);
    // The gate answers before a form is built, so a refused call leaves nothing in the pool.
    EXPECT_TRUE(www()->dictPooledWWWForm.empty());
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.TotalRequests(), 0);

    // Before the game is initialised there is no gate: the post itself fails.
    GameManager::inited = false;
    engine::Engine::Step();
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(WWWManagerTest, PoolReusesAnIdenticalFormAndRebuildsWhenAFieldChanges) {
    Recorder r;
    const std::string body = R"({"level":3,"page":1})";
    www()->CallServerAPI(&r, T::GetIslandDetailInfo, body);
    ASSERT_TRUE(Wait(r, 1));
    std::string first = server.LastBody(78);
    int64_t sentAfterFirst = www()->totalSentByte;
    www()->CallServerAPI(&r, T::GetIslandDetailInfo, body);
    ASSERT_TRUE(Wait(r, 2));
    EXPECT_EQ(server.LastBody(78), first);
    // A reused form is counted in full each time it is sent: two identical posts give twice the
    // bytes of one.
    EXPECT_EQ(www()->totalSentByte, 2 * sentAfterFirst);
    EXPECT_EQ(www()->dictPooledWWWForm[T::GetIslandDetailInfo].size(), 1u);

    // Another account slot: the pooled form would post under the old slot, so a new one is built.
    DataManager::slot = 1;
    // Type and body are unchanged and only the slot differs, so a pool that compared the body
    // alone would return the old form here.
    www()->CallServerAPI(&r, T::GetIslandDetailInfo, body);
    ASSERT_TRUE(Wait(r, 3));
    EXPECT_NE(server.LastBody(78), first);
    EXPECT_EQ(www()->dictPooledWWWForm[T::GetIslandDetailInfo].size(), 2u);

    // The same for a bodiless type pooled under key 0.
    www()->CallServerAPI(&r, T::GetPvPInfo);
    ASSERT_TRUE(Wait(r, 4));
    std::string slotOne = server.LastBody(16);
    DataManager::slot = 2;
    www()->CallServerAPI(&r, T::GetPvPInfo);
    ASSERT_TRUE(Wait(r, 5));
    EXPECT_NE(server.LastBody(16), slotOne);

    // At most five forms per type: the sixth distinct body drops the oldest.
    for (int page = 2; page <= 6; ++page)
        www()->CallServerAPI(&r, T::GetIslandDetailInfo, R"({"level":3,"page":)" + std::to_string(page) + "}");
    ASSERT_TRUE(Wait(r, 10));
    const auto& pool = www()->dictPooledWWWForm[T::GetIslandDetailInfo];
    ASSERT_EQ(pool.size(), 5u);
    // Forms stand in the order they were added, oldest in front, and the body is the last value of
    // a form.
    EXPECT_EQ(pool.front().values.back().value, R"({"level":3,"page":2})");
}

TEST_F(WWWManagerTest, IgnoredTypesAndRequestsOfAGoneReceiver) {
    Recorder r;
    // None of these three calls is answered, not even with ERROR, so a caller that waits for a
    // reply would wait forever.
    www()->CallServerAPI(&r, T::LoadAccountData);
    www()->CallServerAPI(&r, T::SearchPvP);  // a body type through the overload without a body
    www()->CallServerAPI(&r, T::GetPvPInfo, "{}");  // and the reverse
    RunUntil([] { return false; }, 0.3);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(server.TotalRequests(), 0);

    auto gone = std::make_unique<Recorder>();
    www()->CallServerAPI(gone.get(), T::GetPvPInfo);
    gone.reset();  // destroyed while its request is in flight: never called
    // The count shows that the request really went out. The extra time then lets its reply arrive,
    // and a call into the destroyed receiver would happen there.
    ASSERT_TRUE(RunUntil([&] { return server.Count(16) == 1; }));
    RunUntil([] { return false; }, 0.3);
}

TEST_F(WWWManagerTest, ARankingRequestReplacesTheOneInFlight) {
    // Holds the first ranking request open. The stage-clear request takes its place although it is
    // another type, while the guild ranking sent in between is independent and gets its answer.
    server.SetFault(12, Fault(FaultKind::Delay, 300));
    Recorder ranking, stageClear, guild;
    www()->CallServerAPI(&ranking, T::RankingList, "{}");
    www()->CallServerAPI(&guild, T::GuildRankingList, "{}");
    www()->CallServerAPI(&stageClear, T::StageClearRankingList, "{}");
    ASSERT_TRUE(Wait(stageClear) && Wait(guild));
    RunUntil([] { return false; }, 0.5);
    EXPECT_TRUE(ranking.calls.empty());
    EXPECT_EQ(guild.calls.size(), 1u);
}

TEST_F(WWWManagerTest, AFailedWinReportIsSentOnceMorePerMatch) {
    server.SetFault(10, Fault(FaultKind::ErrorStatus, 500));
    Recorder r;
    www()->CallServerAPI(&r, T::SendPvPWin, R"({"userID":"d","pvpNo":7})");
    ASSERT_TRUE(Wait(r));
    EXPECT_EQ(r.calls[0].result, eServerResult::ERROR);
    ASSERT_TRUE(RunUntil([&] { return server.Count(10) == 2; }));  // the identical form, once more
    // The number comes from the request body and marks the match as already repeated. The second
    // call therefore adds only its own post: 2 + 1 = 3.
    EXPECT_EQ(engine::Settings::GetInt("LastSendPvPNo"), 7);
    www()->CallServerAPI(&r, T::SendPvPWin, R"({"userID":"d","pvpNo":7})");
    ASSERT_TRUE(Wait(r, 2));
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.Count(10), 3);  // the same match is not sent a third time
}

}  // namespace
