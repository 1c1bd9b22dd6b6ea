#pragma once
// The region picker: the four regions with a blue flag on the one shown. The forest and the island open at
// once; the ice kingdom and hellfire wait for their forest stage, and a refusal keeps the picker open.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class WorldMapScroll : public engine::Behaviour, public iWindowShow<> {
public:
    std::array<engine::Ref<widgets::Label>, 4> mapName;  // island, forest, ice kingdom, hellfire
    std::array<engine::Ref<widgets::Sprite>, 4> flag;    // by map mode

    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapScroll"
    void Show() override;
    void OnClick_Kingdom();
    void OnClick_Island();
    void OnClick_IceLand();
    void OnClick_Volcano();
    void Close();
};
