#pragma once
// Rewarded video ads, one at a time, for a store row (ShowAD(row)) or the random ad bubble (ShowAD()).
// The requester is told exactly once per ad that was both earned and closed, in whichever order the
// service reports the two, and never for an ad closed without its reward:
//
//   ADMobManager::Instance()->ShowAD(row);  // later: the store window's DoReward(row), once
//
// The service's handlers only log, set flags, hide the busy indicator and schedule the follow-ups, which
// run as delayed calls: the toasts 1 s after a failure, the reward 0.1 s after closing.
#include <string>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "phone/RewardedAds.h"
#include "store/StoreItem.h"

class ADMobManager : public SingletonMono_Destroyable<ADMobManager> {
public:
    // Where a watched ad's reward goes: the store window's reward of a row (set by the store window's
    // Init) and the bubble's (set by RandomADManager::Init).
    static inline void (*storeRowReward)(StoreItem* row) = nullptr;
    static inline void (*bubbleReward)() = nullptr;

    int rewardedAd = 0;                      // the service's id of the current ad
    engine::Ref<StoreItem> currentItem;      // the row that asked; none when the bubble asked
    bool fromStoreRow = false;               // a row asked (it may be gone by the time of the reward)
    bool canGetReward = false;               // the service reported the reward earned
    bool closed = false;                     // the current ad has closed
    int request = 0;                         // counts requests, so that a late event of an old one is ignored

    void Init();
    static std::string GetADMobUnitID(bool testMode);
    void ShowAD();
    void ShowAD(StoreItem* item);
    void RequestAndLoadRewardedAd();
    static phone::AdRequest CreateAdRequest(const std::string& unitId);
    void FailedLoad();
    void FailedShow();
    void DoReward();
    void ScheduleReward();  // DoReward 0.1 s later, for the current request only
    void HandleInitCompleteAction();
};
