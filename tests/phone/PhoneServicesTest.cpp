#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/MainThread.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "phone/GamesService.h"
#include "phone/NativeBridge.h"
#include "phone/PlatformServices.h"
#include "phone/PlatformStore.h"
#include "phone/RewardedAds.h"
#include "phone/WebView.h"

using phone::Outcome;
using phone::Result;

namespace {

// The services, the engine and the native bridge are reached through static calls, so settings and
// answers from one test would otherwise carry into the next. SetUp therefore resets them all
// before the test body runs; there is no matching clean-up afterwards, so a test that changes
// other process-wide state has to put it back itself.
class PhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test thread steps the frames itself, so it is the one marked as main, before
        // anything else is touched.
        engine::MainThread::MarkCurrentAsMain();
        engine::Engine::Reset();
        phone::PlatformStore::Reset();
        phone::RewardedAds::Reset();
        phone::GamesService::Reset();
        phone::PlatformServices::Reset();
        phone::NativeBridge::Reset();
        phone::WebView::Reset();
    }
    // Steps frames until `done` holds; returns the frame it held on, or -1 after `limit` frames.
    static int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The step comes before the check, so the count starts at 1: an answer that arrives on the
        // next frame returns 1, never 0. At 60 frames a second the default limit of 600 is ten
        // seconds of game time.
        for (int i = 1; i <= limit; ++i) {
            engine::Engine::Step();
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(PhoneTest, OutcomeDecidesAnswerAndItsDelay) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool ok;
        std::string error;
        int frame;  // the frame the answer arrives on, at 60 frames a second
    };
    // The delay can be given in frames or seconds, and the later one decides: half a second is 0.5
    // × 60 = 30 frames, although the same Outcome also asks for 1 frame. The last row leaves the
    // error text empty and so expects the service's own message.
    const std::vector<Case> cases = {
        {"next frame", Outcome{}, true, "", 1},
        {"three frames", Outcome{Result::Succeed, 3}, true, "", 3},
        {"half a second", Outcome{Result::Succeed, 1, 0.5}, true, "", 30},
        {"failure text", Outcome{Result::Fail, 2, 0, "no network"}, false, "no network", 2},
        {"stock failure", Outcome{Result::Cancel}, false, "Services initialisation failed", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the success of an earlier row would still stand, and the failure rows
        // would not find IsInitialized false and the environment empty.
        phone::PlatformServices::Reset();
        phone::PlatformServices::SetInitializeOutcome(c.outcome);
        std::optional<std::pair<bool, std::string>> answer;
        phone::PlatformServices::Initialize("production", [&](bool ok, const std::string& error) {
            answer.emplace(ok, error);
        });
        // No frame has been stepped yet, so an answer here would mean the callback ran inside
        // Initialize.
        EXPECT_FALSE(answer) << "answered inside the call";
        EXPECT_EQ(FramesUntil([&] { return answer.has_value(); }), c.frame);
        // An assert and not an expect: the lines below dereference the optional, which must not be
        // empty.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->first, c.ok);
        EXPECT_EQ(answer->second, c.error);
        EXPECT_EQ(phone::PlatformServices::IsInitialized(), c.ok);
        // The environment name is kept only when initialisation succeeded; after a failure it
        // reads as empty.
        EXPECT_EQ(phone::PlatformServices::Environment(), c.ok ? "production" : "");
    }

    // A reset drops answers still on their way.
    bool called = false;
    // The answer is due on frame 5. The reset comes after 2 frames, and the 10 frames that follow
    // run well past the due frame, so a surviving answer would show.
    phone::PlatformServices::SetInitializeOutcome(Outcome{Result::Succeed, 5});
    phone::PlatformServices::Initialize("production", [&](bool, const std::string&) { called = true; });
    engine::Engine::RunFrames(2);
    phone::PlatformServices::Reset();
    engine::Engine::RunFrames(10);
    EXPECT_FALSE(called);
}

TEST_F(PhoneTest, StoreProductsPurchasesAndFailures) {
    using phone::PlatformStore;
    PlatformStore::SetProductInfo({"jewel1", true, "₩1,200", 1200, "KRW"});
    PlatformStore::SetProductInfo({"jewel2", false, "₩5,900", 5900, "KRW"});
    PlatformStore::WithholdProduct("speed1");

    // All callbacks write into one list, so the test checks the order between different kinds of
    // event as well as their content.
    std::vector<std::string> events;
    phone::StoreListener listener;
    listener.onInitialized = [&] { events.push_back("init"); };
    listener.onInitializeFailed = [&](const std::string& r) { events.push_back("init failed " + r); };
    listener.onPurchaseCompleted = [&](const phone::StorePurchase& p) {
        events.push_back("bought " + p.product.storeId);
        // The search text includes the closing quote, so the id has to match whole: "jewel1" would
        // not be found in a receipt for "jewel10".
        EXPECT_NE(p.receipt.find("\"productId\":\"" + p.product.storeId + "\""), std::string::npos) << p.receipt;
        EXPECT_FALSE(p.transactionId.empty());
        EXPECT_NE(p.receipt.find("\"transactionId\":\"" + p.transactionId + "\""), std::string::npos);
        // Complete ends the transaction at once, which is why PendingPurchases is expected to be
        // empty further down.
        return phone::ePurchaseProcessing::Complete;
    };
    listener.onPurchaseFailed = [&](const phone::StoreProduct& p, const std::string& r) {
        events.push_back("failed " + p.storeId + " " + r);
    };

    // No listener has been handed over at this point. The failure still reaches the one given to
    // Initialize below, ahead of that call's own answer, because it is delivered on the next frame
    // and in call order.
    PlatformStore::Purchase("jewel1");  // before initialisation
    PlatformStore::SetInitializeOutcome(Outcome{Result::Fail, 1, 0, "AppNotKnown"});
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(PlatformStore::IsInitialized());

    PlatformStore::SetInitializeOutcome(Outcome{});
    PlatformStore::Initialize({"jewel1", "jewel2", "speed1", "dailyjewelpackage"}, listener);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(PlatformStore::IsInitialized());
    // Four ids are requested and one is withheld, so three remain in the order they were asked
    // for. That puts "dailyjewelpackage" at index 2, and it is offered although no product info
    // was set for it.
    ASSERT_EQ(PlatformStore::Products().size(), 3u);  // the withheld id is not offered
    EXPECT_EQ(PlatformStore::Products()[2].storeId, "dailyjewelpackage");
    EXPECT_EQ(PlatformStore::FindProduct("jewel1")->localizedPriceString, "₩1,200");
    EXPECT_EQ(PlatformStore::FindProduct("jewel1")->isoCurrencyCode, "KRW");
    EXPECT_EQ(PlatformStore::FindProduct("speed1"), nullptr);

    // Three purchases start in the same frame, and their answers are expected in the order of the
    // calls, one success followed by two refusals.
    PlatformStore::Purchase("jewel1");
    PlatformStore::Purchase("jewel2");  // offered but not available
    PlatformStore::Purchase("speed1");  // not offered
    engine::Engine::RunFrames(1);
    // The outcome is changed only after the frame has run, so the purchases above have already
    // been answered under the previous one.
    PlatformStore::SetPurchaseOutcome(Outcome{Result::Cancel});
    PlatformStore::Purchase("jewel1");
    engine::Engine::RunFrames(1);
    PlatformStore::SetPurchaseOutcome(Outcome{Result::Fail});
    PlatformStore::Purchase("jewel1");
    engine::Engine::RunFrames(1);

    // One entry for each answer, in order: the purchase made too early, the failed and the good
    // initialisation, the three purchases of one frame, then the cancelled and the declined one.
    const std::vector<std::string> expected = {
        "failed jewel1 PurchasingUnavailable", "init failed AppNotKnown", "init",
        "bought jewel1",                       "failed jewel2 ProductUnavailable",
        "failed speed1 ProductUnavailable",    "failed jewel1 UserCancelled",
        "failed jewel1 PaymentDeclined",
    };
    EXPECT_EQ(events, expected);
    // The log holds purchases that got as far as the purchase outcome: one bought, one cancelled,
    // one declined. The call before initialisation and those for "jewel2" and "speed1" were turned
    // away earlier and leave no entry.
    EXPECT_EQ(PlatformStore::PurchaseLog(), (std::vector<std::string>{"jewel1", "jewel1", "jewel1"}));

    EXPECT_TRUE(PlatformStore::PendingPurchases().empty());

    std::optional<bool> restored;
    PlatformStore::SetRestoreOutcome(Outcome{Result::Fail});
    PlatformStore::RestoreTransactions([&](bool ok) { restored = ok; });
    engine::Engine::RunFrames(1);
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(restored, false);
}

// A purchase the game leaves pending comes back after each start of the store, under its own transaction,
// until the game confirms it; transaction ids never repeat, across a reset of the store too.
TEST_F(PhoneTest, StoreKeepsPendingPurchasesUntilConfirmed) {
    using phone::PlatformStore;
    // Holds one transaction id for each hand-over, so a repeated id means the same purchase came
    // back and a new id means a new purchase.
    std::vector<std::string> handed;
    // The listener captures this by reference, so changing it later changes the reply to the next
    // hand-over without installing a new listener.
    phone::ePurchaseProcessing answer = phone::ePurchaseProcessing::Pending;
    phone::StoreListener listener;
    listener.onPurchaseCompleted = [&](const phone::StorePurchase& p) {
        handed.push_back(p.transactionId);
        return answer;
    };
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    PlatformStore::Purchase("jewel1");
    engine::Engine::RunFrames(1);
    ASSERT_EQ(handed.size(), 1u);
    const std::string first = handed[0];
    ASSERT_EQ(PlatformStore::PendingPurchases().size(), 1u);

    PlatformStore::Initialize({"jewel1"}, listener);  // the next start: handed again, still pending
    engine::Engine::RunFrames(1);
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    // One hand-over from the purchase itself and one from each of the two later starts, all under
    // the same transaction id.
    EXPECT_EQ(handed, (std::vector<std::string>{first, first, first}));
    EXPECT_EQ(PlatformStore::PendingPurchases().size(), 1u) << "kept once, not once per hand-over";

    answer = phone::ePurchaseProcessing::Complete;  // processed on the next hand-over
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(PlatformStore::PendingPurchases().empty());
    // One more start shows that the completed purchase does not return: the count stays at 1 + 2 +
    // 1 = 4.
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(handed.size(), 4u);

    answer = phone::ePurchaseProcessing::Pending;  // or confirmed later, by transaction
    PlatformStore::Purchase("jewel1");
    engine::Engine::RunFrames(1);
    ASSERT_EQ(handed.size(), 5u);
    EXPECT_NE(handed[4], first);
    // The first transaction was completed above and is no longer pending, so confirming it reports
    // false; the new one is pending and can be confirmed exactly by its own id.
    EXPECT_FALSE(PlatformStore::ConfirmPendingPurchase(first));
    EXPECT_TRUE(PlatformStore::ConfirmPendingPurchase(handed[4]));
    EXPECT_TRUE(PlatformStore::PendingPurchases().empty());

    // The list of handed ids belongs to the test and survives the reset, so the id given out
    // afterwards can be compared with those from before it.
    PlatformStore::Reset();
    PlatformStore::Initialize({"jewel1"}, listener);
    engine::Engine::RunFrames(1);
    PlatformStore::Purchase("jewel1");
    engine::Engine::RunFrames(1);
    ASSERT_EQ(handed.size(), 6u);
    EXPECT_NE(handed[5], first);
    EXPECT_NE(handed[5], handed[4]);
}

// Plays one ad for each row from load to close and joins the events into a single string, so a
// missing, extra or misplaced event fails the comparison.
TEST_F(PhoneTest, RewardedAdRunsFollowTheOutcomes) {
    using phone::RewardedAds;
    struct Case {
        const char* name;
        Outcome load, show;
        bool earnedAfterClosed;
        std::string sequence;
    };
    // The flag only swaps the order of reward and closing. An ad left early earns no reward and
    // records no impression, so its sequence is the same with either setting. A failed load never
    // reaches the show, and its empty error text is replaced by "No fill".
    const std::vector<Case> cases = {
        {"watched", Outcome{}, Outcome{}, false, "loaded opening impression reward:Jewel:10 closed"},
        {"watched, closed first", Outcome{}, Outcome{}, true, "loaded opening impression closed reward:Jewel:10"},
        {"left early", Outcome{}, Outcome{Result::Cancel}, false, "loaded opening closed"},
        {"left early, closed-first service", Outcome{}, Outcome{Result::Cancel}, true, "loaded opening closed"},
        {"no fill", Outcome{Result::Fail}, Outcome{}, false, "failedToLoad:No fill"},
        {"daily limit", Outcome{}, Outcome{Result::Fail, 1, 0, "limit"}, false, "loaded failedToShow:limit"},
    };
    RewardedAds::SetReward({"Jewel", 10});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RewardedAds::SetLoadOutcome(c.load);
        RewardedAds::SetShowOutcome(c.show);
        RewardedAds::SetEarnedAfterClosed(c.earnedAfterClosed);
        std::string seq;
        auto add = [&](const std::string& s) { seq += (seq.empty() ? "" : " ") + s; };
        // Declared before the handlers because onLoaded captures it by reference. Load returns the
        // id first and the event comes on a later frame, so Show gets the real id; an event raised
        // inside Load would still see 0 here.
        int ad = 0;
        phone::RewardedAdEvents events;
        events.onLoaded = [&] {
            add("loaded");
            RewardedAds::Show(ad);
        };
        events.onFailedToLoad = [&](const std::string& e) { add("failedToLoad:" + e); };
        events.onOpening = [&] { add("opening"); };
        events.onFailedToShow = [&](const std::string& e) { add("failedToShow:" + e); };
        events.onEarnedReward = [&](const phone::AdReward& r) {
            // The cast makes the amount print as a plain "10", without decimals, as the expected
            // sequences spell it.
            add("reward:" + r.type + ":" + std::to_string(static_cast<int>(r.amount)));
        };
        events.onClosed = [&] { add("closed"); };
        events.onImpression = [&] { add("impression"); };
        ad = RewardedAds::Load({"unit-1", "fantasy"}, events);
        // Five frames leave room for the load as well as for the show that onLoaded starts. They
        // have to run inside the loop, since the handlers refer to this row's locals.
        engine::Engine::RunFrames(5);
        EXPECT_EQ(seq, c.sequence);
    }
    // A request is recorded for each row, including the one whose load fails.
    EXPECT_EQ(RewardedAds::Requests().size(), cases.size());
    EXPECT_EQ(RewardedAds::Requests()[0].unitId, "unit-1");

    // A new request replaces the old ad: the old one's events stop.
    int oldEvents = 0;
    // The delay of 3 frames keeps the first load on its way while the second request replaces it.
    // Running 5 frames passes the moment at which the old event would have come.
    RewardedAds::SetLoadOutcome(Outcome{Result::Succeed, 3});
    phone::RewardedAdEvents counting;
    counting.onLoaded = [&] { ++oldEvents; };
    RewardedAds::Load({"unit-1", ""}, counting);
    RewardedAds::Load({"unit-1", ""}, {});
    engine::Engine::RunFrames(5);
    EXPECT_EQ(oldEvents, 0);
}

// Each device has its own player, the same on every run of its data folder, and the service signs the id
// with its key (a token a server can check); nobody signed in or no key set: no token.
TEST_F(PhoneTest, GamesServiceGivesEachDeviceItsOwnSignedPlayer) {
    using phone::GamesService;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders; whatever an earlier process with the same id left is removed first.
    const auto top = std::filesystem::temp_directory_path() / ("games-player-" + std::to_string(::getpid()));
    std::filesystem::remove_all(top);
    // Acts as one run of the game on the named device. It leaves that device's folder selected, so
    // later calls that use the current player depend on which device was asked for last.
    auto playerOf = [&](const char* device) {
        engine::SystemInfo::Reset();  // a new run: the identifier is read back from the folder
        engine::Application::SetPersistentDataPath((top / device).string());
        return GamesService::PlayerId();
    };
    GamesService::SetSigningKey("test-key");
    EXPECT_EQ(playerOf("a"), "") << "nobody signed in";
    EXPECT_EQ(GamesService::PlayerToken(), "");
    std::optional<bool> ok;
    GamesService::AuthenticateLocalUser([&](bool done) { ok = done; });
    engine::Engine::RunFrames(1);
    EXPECT_EQ(ok, true);

    // Device "a" is asked for again after "b", so its id has to come back from its folder and not
    // from a value still in memory. That call also makes "a" the current device, which the token
    // check after it relies on.
    const std::string a = playerOf("a"), b = playerOf("b");
    EXPECT_EQ(a.size(), 21u) << a;
    EXPECT_NE(a, b);
    EXPECT_EQ(playerOf("a"), a) << "the same device on its next run";
    EXPECT_EQ(GamesService::PlayerToken(), GamesService::TokenFor("test-key", a));
    EXPECT_NE(GamesService::TokenFor("test-key", b), GamesService::TokenFor("test-key", a));

    // A player set by hand takes the place of the one derived from the device folder, so the token
    // no longer depends on this run.
    GamesService::SetPlayer("g-42", "용사");
    // The literal pins the token for this key and id. Comparing PlayerToken with TokenFor alone
    // would still pass if the way both of them sign were to change.
    EXPECT_EQ(GamesService::PlayerToken(), "520ecf7a29ce45ba9a664da3144f342d371760db1ecef72693df2f323f491e2f");
    EXPECT_NE(GamesService::TokenFor("other-key", "g-42"), GamesService::PlayerToken());
    GamesService::SetSigningKey("");
    EXPECT_EQ(GamesService::PlayerToken(), "") << "no key: the service vouches for nobody";

    // The data path and the identifier are process-wide and SetUp does not name them, so they are
    // put back here, before the folder they refer to is deleted.
    engine::Application::SetPersistentDataPath("");
    engine::SystemInfo::Reset();
    std::filesystem::remove_all(top);
}

TEST_F(PhoneTest, GamesServiceSignInAndReports) {
    using phone::GamesService;
    // The same achievement is reported again once a player is signed in; the single entry expected
    // at the end shows that this early call was not kept for later.
    GamesService::ReportProgress("ach-10", 100);  // nobody signed in: dropped
    EXPECT_EQ(GamesService::PlayerId(), "");

    GamesService::SetSignInOutcome(Outcome{Result::Cancel});
    // Setting the player does not sign anybody in: after the cancelled attempt IsSignedIn is still
    // false.
    GamesService::SetPlayer("g-42", "용사");
    std::optional<phone::SignInStatus> status;
    GamesService::Authenticate([&](phone::SignInStatus s) { status = s; });
    engine::Engine::RunFrames(1);
    EXPECT_EQ(status, phone::SignInStatus::Canceled);
    EXPECT_FALSE(GamesService::IsSignedIn());

    std::optional<bool> local;
    // The cancel set above does not carry over to this call: it succeeds without the outcome being
    // set again, and the player chosen earlier becomes the current one.
    GamesService::AuthenticateLocalUser([&](bool ok) { local = ok; });
    engine::Engine::RunFrames(1);
    EXPECT_EQ(local, true);
    EXPECT_EQ(GamesService::PlayerId(), "g-42");
    EXPECT_EQ(GamesService::PlayerName(), "용사");

    std::optional<bool> reported;
    GamesService::ReportScore(1234, "board-3-4", [&](bool ok) { reported = ok; });
    GamesService::ReportProgress("ach-10", 100);
    GamesService::ShowLeaderboardView();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(reported, true);
    ASSERT_EQ(GamesService::Scores().size(), 1u);
    EXPECT_EQ(GamesService::Scores()[0].boardId, "board-3-4");
    EXPECT_EQ(GamesService::Scores()[0].score, 1234);
    ASSERT_EQ(GamesService::Achievements().size(), 1u);
    EXPECT_EQ(GamesService::OpenedViews(), std::vector<std::string>{"leaderboard"});
}

TEST_F(PhoneTest, NativeBridgeReadsIntsAndDeliversMessagesOnTheNextFrame) {
    using phone::NativeBridge;
    EXPECT_EQ(NativeBridge::GetStaticInt("android.os.Build$VERSION", "SDK_INT"), 33);
    // A name with no int value gives an empty optional, which a caller can tell apart from a real
    // 0.
    EXPECT_EQ(NativeBridge::GetStaticInt("android.os.Build$VERSION", "RELEASE"), std::nullopt);

    std::vector<std::string> got;
    NativeBridge::SetReceiver("iOSManager", [&](const std::string& method, const std::string& message) {
        got.push_back(method + "=" + message);
    });
    NativeBridge::SendFromNative("iOSManager", "SetDeviceID", "abc");
    // Nobody has registered under this name, so the message disappears quietly and does not hold
    // up the one sent before it.
    NativeBridge::SendFromNative("Nobody", "SetCountry", "KR");
    EXPECT_TRUE(got.empty());
    engine::Engine::RunFrames(1);
    EXPECT_EQ(got, std::vector<std::string>{"SetDeviceID=abc"});

    NativeBridge::SendFromNative("iOSManager", "SetCountry", "KR");
    // The receiver is looked up when the message is delivered, not when it is sent, so removing it
    // in between is enough to stop the message.
    NativeBridge::RemoveReceiver("iOSManager");  // gone before delivery: dropped
    engine::Engine::RunFrames(1);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(PhoneTest, WebViewMessagesBackKeyAndLifetime) {
    std::vector<std::string> events;
    auto view = std::make_unique<phone::WebView>();
    // Last only observes the view: it compares equal to the pointer owned here and has to turn
    // null once that owner destroys the view.
    EXPECT_EQ(phone::WebView::Last(), view.get());
    phone::WebViewEvents handlers;
    handlers.onMessage = [&](const std::string& m) { events.push_back("message " + m); };
    handlers.onBackKey = [&] { events.push_back("back"); };
    handlers.onPageFinished = [&](const std::string& u) { events.push_back("loaded " + u); };
    view->SetEvents(handlers);
    view->Load("http://127.0.0.1/notice");
    view->Show(0.4f);
    EXPECT_TRUE(view->isShown());
    engine::Engine::RunFrames(1);

    // A second page gives the view a history of two, which decides what the first press of the
    // back key does.
    view->Load("http://127.0.0.1/notice/2");
    view->PressBackKey();  // the page goes back; the game hears nothing
    // The address changes within the call, with no frame stepped, unlike the events, which wait
    // for the next frame.
    EXPECT_EQ(view->url(), "http://127.0.0.1/notice");
    view->PressBackKey();
    view->ReceivePageMessage("Close");
    engine::Engine::RunFrames(1);
    // Going back to the first page raises no further "loaded" event, and only the second press,
    // with no page left to return to, yields "back".
    const std::vector<std::string> expected = {"loaded http://127.0.0.1/notice", "loaded http://127.0.0.1/notice/2",
                                               "back", "message Close"};
    EXPECT_EQ(events, expected);

    // The message is still waiting when the view is destroyed. Its handlers must not run after
    // that, so the event count stays at the 4 already checked.
    view->ReceivePageMessage("late");
    view.reset();  // destroyed before delivery
    engine::Engine::RunFrames(1);
    EXPECT_EQ(events.size(), expected.size());
    EXPECT_EQ(phone::WebView::Last(), nullptr);
}

}  // namespace
