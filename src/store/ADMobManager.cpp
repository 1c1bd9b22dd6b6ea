/*
 * Runs one rewarded ad from request to reward. ShowAD notes who asked and loads an ad; the load
 * event shows it, and the earned and closed events set flags. DoReward, run shortly after closing,
 * hands the reward to the store row or the bubble. Each request has a number, and events or
 * follow-ups that carry an older one are dropped.
 */
#include "store/ADMobManager.h"

#include "core/DeploymentConfig.h"
#include "core/Format.h"
#include "core/LoadingIndicatorManager.h"
#include "core/Locale.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "ui/Toast.h"

namespace {

void HideIndicator() { LoadingIndicatorManager::Instance()->ShowLoadingIndicator(false); }

}  // namespace

void ADMobManager::Init() {
    std::vector<std::string> testDevices;
    // An empty id means no test device, so none is put in the list.
    if (std::string id = Util::GetTestDeviceIDForADMob(); !id.empty()) testDevices.push_back(id);
    engine::Ref<ADMobManager> self(this);
    phone::RewardedAds::Initialize(testDevices, [self] {
        if (ADMobManager* ads = self.get()) ads->HandleInitCompleteAction();
    });
}

void ADMobManager::HandleInitCompleteAction() { engine::Debug::Log("Initialization complete."); }

std::string ADMobManager::GetADMobUnitID(bool testMode) {
    // Test units are used when the caller asks for them or on this one device model.
    return Util::GetADMobUnitID(testMode || engine::SystemInfo::deviceModel() == "Test Test");
}

phone::AdRequest ADMobManager::CreateAdRequest(const std::string& unitId) {
    return {unitId, DeploymentConfig::Get().ads.keyword};
}

void ADMobManager::ShowAD() { ShowAD(nullptr); }

void ADMobManager::ShowAD(StoreItem* item) {
    currentItem = engine::Ref<StoreItem>(item);
    // Kept apart from currentItem, whose reference can go empty while the ad plays. The reward of
    // a row that is gone must not pass to the bubble.
    fromStoreRow = item != nullptr;
    // Both flags belong to a single ad; one left set would let the next ad pay out unearned.
    canGetReward = false;
    closed = false;
    LoadingIndicatorManager::Instance()->ShowLoadingIndicator(true);
    RequestAndLoadRewardedAd();
}

void ADMobManager::RequestAndLoadRewardedAd() {
    // Raising the number cuts off the previous ad's handlers: with request now 4, an event that
    // carries 3 fails the test in live.
    const int mine = ++request;
    engine::Ref<ADMobManager> ref(this);
    // Runs fn with this manager while it lives and the request is still the current one.
    auto live = [ref, mine](auto fn) {
        return [ref, mine, fn](auto&&... args) {
            ADMobManager* self = ref.get();
            if (self && self->request == mine) fn(self, args...);
        };
    };
    phone::RewardedAdEvents events;
    events.onLoaded = live([](ADMobManager* self) { phone::RewardedAds::Show(self->rewardedAd); });
    events.onFailedToLoad = live([](ADMobManager* self, const std::string&) {
        engine::Debug::Log("Reward ad failed to load.");
        // Only schedules the toast; FailedLoad also takes down the busy indicator, which stays up
        // for that second.
        self->Invoke("FailedLoad", 1.0f, [self] { self->FailedLoad(); });
    });
    events.onOpening = live([](ADMobManager*) {
        engine::Debug::Log("Reward ad opening.");
        HideIndicator();
    });
    events.onFailedToShow = live([](ADMobManager* self, const std::string& error) {
        engine::Debug::Log("Reward ad failed to show with error: " + error);
        self->Invoke("FailedShow", 1.0f, [self] { self->FailedShow(); });
    });
    events.onEarnedReward = live([](ADMobManager* self, const phone::AdReward& reward) {
        engine::Debug::Log(Format::Str("User earned Reward ad reward: {0}", reward.amount));
        self->canGetReward = true;
        // Reported after closing: the follow-up of the close may have found no reward yet.
        if (self->closed) self->ScheduleReward();
    });
    events.onClosed = live([](ADMobManager* self) {
        engine::Debug::Log("Reward ad closed.");
        self->closed = true;
        self->ScheduleReward();
        HideIndicator();
    });
    events.onImpression = live([](ADMobManager*) { engine::Debug::Log("Reward ad recorded an impression."); });
    // The load event shows the ad by this id.
    rewardedAd = phone::RewardedAds::Load(CreateAdRequest(GetADMobUnitID(false)), std::move(events));
}

void ADMobManager::ScheduleReward() {
    // Taken now, so that a ShowAD within the next 0.1 s makes this follow-up lapse.
    const int mine = request;
    Invoke("DoReward", 0.1f, [this, mine] {
        if (request == mine) DoReward();  // a newer request has its own reward
    });
}

void ADMobManager::FailedLoad() {
    Toast::Show(eToastType::NormalMessage, Locale::Text("광고가 준비되지 않았습니다."), 0, 2.3f);
    HideIndicator();
}

void ADMobManager::FailedShow() {
    Toast::Show(eToastType::NormalMessage,
                Locale::Text("오늘은 광고를 더 이상 볼 수 없거나 알수없는 에러가 발생했습니다."), 0, 2.3f);
    HideIndicator();
}

// Can run twice for one ad. If closing is reported first, the first run finds canGetReward false
// and leaves; the late reward event then schedules another, which pays.
void ADMobManager::DoReward() {
    HideIndicator();
    if (!canGetReward) return;
    canGetReward = false;  // handed on once; a second follow-up of the same ad finds nothing
    if (fromStoreRow) {
        StoreItem* row = currentItem.get();
        // The row may have been destroyed, and the callback stays null until the store window sets
        // it; in either case nothing is called.
        if (row && storeRowReward) storeRowReward(row);
    } else if (bubbleReward) {
        bubbleReward();
    }
}
