#pragma once
// One row of the mission window: a mission's state ("[진행중]" for the one in progress, "[대기중]"
// otherwise), title, rewards and claim button. A claim first makes sure the bag has room for every item
// reward, then grants them all, so that a full bag never leaves a claim half paid.
#include <vector>

#include "engine/GameObject.h"
#include "quests/eMissionID.h"

class Mission;
class MissionInfo;
struct AssetInfoClass;
namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class MissionItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "MissionItem";
    static constexpr int REWARD_WIDGETS = 3;  // the longest reward list has three entries

    engine::Ref<Mission> missionUI;
    engine::Ref<widgets::Label> progressTitle, title;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Grid> grid;
    std::vector<engine::Ref<engine::GameObject>> reward;  // one reward widget per entry
    engine::Ref<widgets::Button> buttonGet;
    engine::Ref<widgets::Label> buttonLabel;
    engine::Ref<engine::GameObject> buttonObject;

    void Init(Mission* window, const MissionInfo& mission);
    void UpdateInfo();
    bool CanGetReward() const;
    MissionInfo* GetMissionInfo() const;  // null when the player's list has no such mission
    void OnClick_GetReward();

    // Whether the bag takes every item entry of the list; the claim is refused whole otherwise.
    static bool HasRoomFor(const std::vector<AssetInfoClass>& rewards);
    static void RegisterTemplate();  // "Prefabs/UI/MissionItem"

private:
    void GrantItem(const AssetInfoClass& entry);
    void ShowNextArrow();
    eMissionID missionID_ = eMissionID::Max;
};
