/*
 * Runs one ad at a time through load, open and close, each step posted through Later. Load raises
 * the current ad id and stores that ad's handlers; Show accepts only this id, once its load has
 * succeeded. ForAd checks the id again on delivery, so events of a replaced ad are dropped.
 * Outcomes are copied when a call is made, while the reward and its order are read when the ad
 * closes.
 */
#include "phone/RewardedAds.h"

#include <memory>

#include "phone/Later.h"

namespace phone {
namespace {

struct State {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool initialized = false;
    std::vector<std::string> testDevices;
    Outcome loadOutcome, showOutcome;
    AdReward reward;
    bool earnedAfterClosed = false;
    std::vector<AdRequest> requests;
    int currentAd = 0;
    bool loaded = false;
    std::shared_ptr<RewardedAdEvents> events;  // of the current ad; each delivery keeps its own copy alive
};

State& S() {
    static State state;
    return state;
}

// Runs fn only while `adId` is still the current ad.
template <class Fn>
void ForAd(const Outcome& when, int adId, Fn fn) {
    // The handlers are shared with the delivery, so one that calls Load and replaces the state's
    // set does not destroy the set it is running from.
    Later::Post(when, S().alive, [adId, fn, events = S().events] {
        if (S().currentAd == adId) fn(*events);
    });
}

}  // namespace

void RewardedAds::Initialize(const std::vector<std::string>& testDeviceIds, std::function<void()> onComplete) {
    S().testDevices = testDeviceIds;
    Later::Post(1, 0, S().alive, [done = std::move(onComplete)] {
        S().initialized = true;
        if (done) done();
    });
}

bool RewardedAds::IsInitialized() { return S().initialized; }
const std::vector<std::string>& RewardedAds::TestDeviceIds() { return S().testDevices; }

int RewardedAds::Load(const AdRequest& request, RewardedAdEvents events) {
    State& s = S();
    s.requests.push_back(request);
    // Ids start at 1, so 0 means no ad was requested. Raising the id also silences events still
    // waiting for the previous ad.
    int adId = ++s.currentAd;
    s.loaded = false;
    s.events = std::make_shared<RewardedAdEvents>(std::move(events));
    Outcome outcome = s.loadOutcome;
    ForAd(outcome, adId, [outcome](RewardedAdEvents& e) {
        if (outcome.result == Result::Succeed) {
            S().loaded = true;
            if (e.onLoaded) e.onLoaded();
        } else if (e.onFailedToLoad) {
            e.onFailedToLoad(outcome.error.empty() ? "No fill" : outcome.error);
        }
    });
    return adId;
}

void RewardedAds::Show(int adId) {
    State& s = S();
    if (adId != s.currentAd || !s.loaded) return;
    s.loaded = false;  // an ad is shown once
    Outcome outcome = s.showOutcome;
    // The ad is already used up here, so showing again after a failure needs a new Load.
    if (outcome.result == Result::Fail) {
        ForAd(outcome, adId, [outcome](RewardedAdEvents& e) {
            if (e.onFailedToShow) e.onFailedToShow(outcome.error.empty() ? "Ad failed to show" : outcome.error);
        });
        return;
    }
    ForAd(outcome, adId, [outcome, adId](RewardedAdEvents& e) {
        if (e.onOpening) e.onOpening();
        if (outcome.result == Result::Succeed && e.onImpression) e.onImpression();
        // Posted from the opening step, so the delay runs a second time: with delayFrames 2 the ad
        // opens two frames after Show and closes two frames later. If an opening handler loads
        // another ad, this step is dropped.
        ForAd(outcome, adId, [outcome](RewardedAdEvents& e) {
            const bool earned = outcome.result == Result::Succeed;
            const bool after = S().earnedAfterClosed;
            if (!after && earned && e.onEarnedReward) e.onEarnedReward(S().reward);
            if (e.onClosed) e.onClosed();
            // No id check comes between closing and this, so the reward still reaches this ad's
            // handlers when onClosed has already loaded the next ad.
            if (after && earned && e.onEarnedReward) e.onEarnedReward(S().reward);
        });
    });
}

void RewardedAds::SetLoadOutcome(Outcome outcome) { S().loadOutcome = std::move(outcome); }
void RewardedAds::SetShowOutcome(Outcome outcome) { S().showOutcome = std::move(outcome); }
void RewardedAds::SetReward(AdReward reward) { S().reward = std::move(reward); }
void RewardedAds::SetEarnedAfterClosed(bool after) { S().earnedAfterClosed = after; }
const std::vector<AdRequest>& RewardedAds::Requests() { return S().requests; }
// Ids start over at 1, but old deliveries cannot reach a new ad because their token has expired.
void RewardedAds::Reset() { S() = State{}; }

}  // namespace phone
