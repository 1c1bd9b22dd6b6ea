#pragma once
// The nickname label under a guild battle's head hero. Every frame it stands 0.6 below its unit, mapped to
// the HUD; once the unit is dead the label hides and goes.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace widgets {
class Label;
}
class Unit;

class HeroNickname : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroNickname";

    engine::Ref<widgets::Label> nickname;
    engine::Ref<Unit> unit;
    bool inited = false;

    static void RegisterTemplate();
    // The nickname comes from another player's record: it is shown as plain text, never read for label codes.
    void Init(Unit* owner, const std::string& text);

protected:
    void LateUpdate() override;
};
