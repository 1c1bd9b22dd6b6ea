#pragma once
// One stat row of the rune stat window: the stat's name and the active rune page's sum, abbreviated and
// in full (whole-number stats) or as a percentage with two decimals.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eStatType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class RuneStatInfoItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "RuneStatInfoItem";

    engine::Ref<widgets::Label> title, abbValue, realValue;
    eStatType statType = eStatType::Attack;

    void Init(eStatType statType);
    void OnClick_Help();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
