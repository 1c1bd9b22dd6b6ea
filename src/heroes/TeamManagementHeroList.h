#pragma once
// The owned heroes beside the formation grid: placed ones first, then by grade and reinforce level. A
// chosen row is placed by the next tap on a grid place.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"

class TeamManagementItem;
class TeamManagementUI;
class UserCharacterInfo;

class TeamManagementHeroList : public SingletonMono_Destroyable<TeamManagementHeroList> {
public:
    ItemWindowParts::List list;  // panel, grid and spring
    std::vector<engine::Ref<TeamManagementItem>> teamManagementItemList;
    engine::Ref<TeamManagementItem> newHero;  // the first row not placed in the formation shown
    TeamManagementUI* teamManagementUI = nullptr;

    void Init(TeamManagementUI* owner);
    void UpdateHeroList();  // the rows go now and come back 0.1 s later
    void AddHeroList();
    void UpdateInfo();
    void UpdateActiveFrame();
    void SetSelect(TeamManagementItem* row);
    void SetUnSelect();
    UserCharacterInfo* GetSelectedHero() const;
    void ShowQuestArrow();
    void ResetView();

    // The list once it woke; never creates one.
    static TeamManagementHeroList* Current() { return live_.get(); }

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<TeamManagementHeroList> live_;
};
