#pragma once
// One recipe row of the enchantress: the recipe's long title and its highlight.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Enchantress;
struct EnchantInfo;

namespace widgets {
class Label;
}

class EnchantressScrollItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "EnchantressScrollItem";

    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<Enchantress> parent;
    const EnchantInfo* enchantInfo = nullptr;  // owned by the enchantress's table

    void Init(Enchantress* parent, const EnchantInfo* enchantInfo);
    void OnClick_Select();
    const EnchantInfo* GetEnchantInfo() const { return enchantInfo; }
    void SetSelected(bool value);

    static void RegisterTemplate();
};
