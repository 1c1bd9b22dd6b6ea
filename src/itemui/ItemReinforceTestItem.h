#pragma once
// One row of the rate test: the trial's number and its outcome.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
}

class ItemReinforceTestItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ItemReinforceTestItem";

    engine::Ref<widgets::Label> title, result;

    void Init(int cnt, bool success);
    static void RegisterTemplate();
};
