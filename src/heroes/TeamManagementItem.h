#pragma once
// One row of the team management hero list: an owned hero with its stars, chosen and placed marks, and
// the unavailable mark of a hero that belongs to the other team type.
#include "engine/GameObject.h"

namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets
class TeamManagementUI;
class UserCharacterInfo;

class TeamManagementItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "TeamManagementItem";
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    UserCharacterInfo* hero = nullptr;  // the roster owns it
    bool selected = false;
    TeamManagementUI* teamManagementUI = nullptr;
    engine::Ref<widgets::Sprite> icon, jobIcon;
    engine::Ref<widgets::Label> heroName, reinforce, level, unavailabelLabel;
    engine::Ref<widgets::Grid> starGrid;
    engine::Ref<engine::GameObject> selectFrame, activeFrame, unavailabel;

    void Init(TeamManagementUI* owner, UserCharacterInfo* row);
    void AddStar();
    void SetSelect(bool select);
    bool IsSelected() const { return selected; }
    UserCharacterInfo* GetHero() const { return hero; }
    void SetActiveFrame();
    // Marks the row unavailable with that text, or clears the mark with the empty text.
    void SetUnavailable(const std::string& text);
    bool IsUnavailable() const;
    void ShowQuestArrow();
    void OnClick_Item();
    void OnClick_JobInfo();

    static void RegisterTemplate();  // "Prefabs/UI/TeamManagementItem"
};
