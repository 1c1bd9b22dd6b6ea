#pragma once
// One job filter button of the hero encyclopedia; Max stands for all jobs.
#include "core/UnitVocabulary.h"
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class HeroJobButtonItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroJobButtonItem";

    eUnitJob unitJob = eUnitJob::Max;
    bool selected = false;
    engine::Ref<widgets::Sprite> icon, frame;
    engine::Ref<widgets::Label> jobName;
    engine::Ref<widgets::Button> button;

    // Caption and icon for the job; moves right by `width` when above 0; answers its own width.
    int Init(eUnitJob job, int width);
    void SetSelect(bool select);
    void UpdatePos(float x);
    int GetWidth() const;
    void OnClick_Select();

    static void RegisterTemplate();  // "Prefabs/UI/HeroJobButtonItem"
};
