#pragma once
// One step of the stage-clear ladder in the achievement window: its stage, its reward and the claim,
// with a cover while the stage is still ahead.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Archivement2;
class ItemInfo;
class StageClearArchivementInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class StageArchivementItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "StageArchivementItem";

    engine::Ref<widgets::Label> stage, title;
    engine::Ref<widgets::Sprite> rewardIcon;
    engine::Ref<widgets::Label> rewardLabel, buttonLabel;
    engine::Ref<widgets::Button> buttonGet;
    engine::Ref<engine::GameObject> canClaim;         // the cover of a stage not reached
    engine::Ref<engine::GameObject> amountContainer;  // the amount badge
    engine::Ref<Archivement2> parent;
    StageClearArchivementInfo* archivement = nullptr;
    std::shared_ptr<ItemInfo> rewardItem;

    void Init(Archivement2* parent, StageClearArchivementInfo* archivement);
    void UpdateInfo();
    bool CanGetReward() const;  // the claim button's state: not claimed and the stage reached
    void OnClick_GetReward();
    void OnClick_RewardInfo();

    static void RegisterTemplate();
};
