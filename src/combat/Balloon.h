#pragma once
// A speech balloon over a battle unit (pooled template "Balloon"): follows the unit's head on the HUD and
// hides itself once its time is up.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
class Panel;
class Sprite;
}  // namespace widgets
class PoolingObjectInfo;
class Unit;

class Balloon : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "Balloon";

    engine::Ref<widgets::Label> content;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<widgets::Panel> panel;
    engine::Ref<engine::GameObject> contentObject;
    float showTime = 5;  // seconds to show
    float sumTime = 0;   // seconds shown
    std::shared_ptr<PoolingObjectInfo> poi;
    engine::Ref<Unit> unit;
    engine::Vector2 mainScreenPos, uiWorldPos;

    static void RegisterTemplate();
    void Init(std::shared_ptr<PoolingObjectInfo> pooled, const std::string& text, Unit* owner, float duration);
    void Show(const std::string& text, float duration);
    void UpdatePos();
    void DoHide();

protected:
    void FixedUpdate() override;

private:
    engine::Routine coInit(std::string text);
};
