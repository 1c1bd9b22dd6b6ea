#pragma once
// The ad bubble on the main screen: one rewarded ad offer per hour. The hour is the game server's (the
// time of the last offer it stored), so it runs across restarts. A press when the hour has passed
// reserves the offer with the server, draws one reward from the table (seeded by the reserved time, so one
// reservation always gives the same reward) and opens the offer window RandomAD, whose button plays the
// ad; after an ad earned and closed the watched ad is logged and the reward mailed.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class RandomADManager : public SingletonMono_Destroyable<RandomADManager>, public iWWWResult, public iMessageBox {
public:
    static constexpr int AD_DELAY = 3600;  // seconds between two offers

    engine::Ref<engine::GameObject> container;  // the bubble; its countdown runs only while shown
    engine::Ref<widgets::Label> leftTime;
    engine::Ref<widgets::Sprite> progress;      // the share of the hour left: 1 just used, 0 ready
    engine::Ref<widgets::Button> button;
    bool inited = false;                        // the first server date has arrived
    std::string lastRequestDate;                // when the last offer was taken (server clock)
    AssetInfoClass asset;                       // the reward drawn for the current offer
    bool drawn = false;                         // asset holds this offer's reward
    std::vector<AssetInfoClass> assetList;      // the reward table
    bool finisehdShowAD = false;                // an ad was watched to its reward; its log is due

    void Init();
    void SetLeftPos();  // to the event gift's place, on the servers that hide the gift
    void UpdateProgress();
    bool CanShowAD() const;
    int64_t Elapsed() const;  // seconds since the last offer
    void OnClick_ShowAD();
    void DoReward();
    void SetFinishedShowAD(bool finished) { finisehdShowAD = finished; }
    static void OnWatchedAD();  // the ads service's hand-over: an ad of the bubble was earned and closed
    // The reward of the offer reserved at `date`: always the same for the same text.
    AssetInfoClass DrawReward(const std::string& date) const;

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The bubble under `parent`, where the main screen places it.
    static RandomADManager* Build(engine::GameObject* parent);

protected:
    void OnAttached() override { MakeMissingParts(); }
    void Update() override;

private:
    void MakeMissingParts();
    void Draw();
};
