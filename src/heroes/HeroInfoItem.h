#pragma once
// One row of the hero info view's strip of purchased heroes: portrait and job, marks for a hero placed
// in the current formation, on the island team, or held by the island season. A tap shows its hero.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class UserCharacterInfo;

namespace widgets {
class Sprite;
}

class HeroInfoItem : public engine::Behaviour {
public:
    ~HeroInfoItem() override = default;

    UserCharacterInfo* hero = nullptr;
    bool selected = false;
    bool inited = false;
    engine::Ref<widgets::Sprite> icon, classSprite, allocatedFrameSprite;
    engine::Ref<engine::GameObject> classContainer, selectFrame, allocatedFrame, unavailabelContainer;

    void Init(UserCharacterInfo* hero);
    void UpdateInfo();
    void SetSelect();
    void SetUnselect();
    bool IsSelected() const { return selected; }
    virtual void OnClick_Item();
    bool IsHeldByIsland() const;  // the player takes part in the island season and the hero is on its team

    static HeroInfoItem* Create(engine::GameObject* parent);

protected:
    // The row's widgets on `go` (the equipment window's list rows share them).
    static void BuildWidgets(engine::GameObject* go, HeroInfoItem* row);
    void ShowIslandHeldToast() const;
};
