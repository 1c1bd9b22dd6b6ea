#pragma once
// One row of the representative-hero window: a placed hero with its portrait, the mark of the current
// representative and the select button, which makes the hero the representative and tells the server.
#include "combat/eUnitID.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ChangeRepresentationHeroItem : public engine::Behaviour, public iWWWResult {
public:
    static constexpr const char* TEMPLATE_NAME = "ChangeRepresentationHeroItem";

    int slot = 0;  // the hero's place in the current formation (eUnitPosition)
    eUnitID unitID{};
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<widgets::Label> selectLabel;
    static inline eUnitID changedRepHeroID{};  // the hero of the last change the server agreed to

    static void RegisterTemplate();
    void Init(int heroSlot, eUnitID heroUnitID, bool isSelected);
    void OnClick_Select();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
};
