/*
 * Holds the state of one selectable recipe entry: a raw pointer to the recipe data and a link back
 * to its cube, with the click handler and the selected state as separate entry points; GetCubeInfo
 * returns null until info is assigned.
 */
#pragma once
// One recipe row of the magic cube.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class MagicCube;
class MagicCubeInfo;

namespace widgets {
class Label;
}

class MagicCubeProductItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "MagicCubeProductItem";

    engine::Ref<engine::GameObject> selectedFrame;
    engine::Ref<widgets::Label> title;
    engine::Ref<MagicCube> parent;
    const MagicCubeInfo* info = nullptr;  // owned by the cube's recipe list

    void Init(MagicCube* parent, const MagicCubeInfo* info);
    void OnClick_SetSelect();
    const MagicCubeInfo* GetCubeInfo() const { return info; }
    void SetSelected(bool value);

    static void RegisterTemplate();
};
