#pragma once
// One row of the continuous reinforce log.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
}

class ContinuityReinforceLogItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ContinuityReinforceLogItem";

    engine::Ref<widgets::Label> label;

    void Init(const std::string& s);
    std::string Text() const;
    float Height() const;  // the label's printed height and a gap of 6
    static void RegisterTemplate();
};
