#pragma once
// The rewarded-video ads service, as a stand-in. One ad per request: Load, then Show once it has loaded.
// Show's outcome decides the run: Succeed opens, records an impression, earns the reward and closes;
// Cancel opens and closes without a reward (the player left early); Fail reports a failure to show.
// Services differ in the order of the last two events: by default the reward comes before closing, and
// SetEarnedAfterClosed(true) reports closing first, as some do.
// Main thread only; every event arrives later through engine::MainThread::Post.
#include <functional>
#include <string>
#include <vector>

#include "phone/Outcome.h"

namespace phone {

struct AdReward {
    std::string type = "Reward";
    double amount = 1;
};

struct RewardedAdEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void(const AdReward& reward)> onEarnedReward;
    std::function<void()> onClosed;
    std::function<void()> onImpression;
};

struct AdRequest {
    std::string unitId;
    std::string keyword;
};

class RewardedAds {
public:
    static void Initialize(const std::vector<std::string>& testDeviceIds, std::function<void()> onComplete);
    static bool IsInitialized();
    static const std::vector<std::string>& TestDeviceIds();

    // Starts loading an ad; the returned id is what Show takes. A new request replaces the old ad.
    static int Load(const AdRequest& request, RewardedAdEvents events);
    static void Show(int adId);  // ignored unless that ad has loaded and not been shown

    // Set by tests and the headless run.
    static void SetLoadOutcome(Outcome outcome);
    static void SetShowOutcome(Outcome outcome);  // its delay applies before opening and again before closing
    static void SetReward(AdReward reward);
    static void SetEarnedAfterClosed(bool after);
    static const std::vector<AdRequest>& Requests();  // every load asked for, oldest first
    static void Reset();
};

}  // namespace phone
