/*
 * Builds one tappable option button and paints its selected or dimmed state; a tap goes to the
 * owning row, which calls SetSelect back on its buttons, so Init must hand over the row first.
 */
#include "social/settings/OptionButton.h"

#include "itemui/ItemWindowParts.h"
#include "social/settings/iOptionButton.h"

namespace P = ItemWindowParts;

namespace {
constexpr engine::Color kLabel{255 / 255.0f, 235 / 255.0f, 171 / 255.0f, 1};
constexpr engine::Color kLabelDim{255 / 255.0f, 235 / 255.0f, 171 / 255.0f, 120 / 255.0f};
constexpr engine::Color kFrameDim{163 / 255.0f, 163 / 255.0f, 163 / 255.0f, 1};
}  // namespace

OptionButton* OptionButton::Make(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = P::Object(parent, name);
    auto* b = go->AddComponent<OptionButton>();
    engine::Ref<OptionButton> self(b);
    b->button = P::Button(go, "Frame", [self] {
        if (OptionButton* o = self.get()) o->OnClick_Item();
    });
    b->frame = b->button->gameObject()->GetComponent<widgets::Sprite>();
    b->label = P::Label(go, "Label");
    return b;
}

// Leaves the button unselected, so the row has to pick the stored one after this call.
void OptionButton::Init(iOptionButton* owner, const std::string& title) {
    parent = owner;
    P::SetText(label, title);
    SetSelect(false);
}

void OptionButton::SetSelect(bool select) {
    selected = select;
    if (widgets::Label* l = label.get()) l->SetColor(select ? kLabel : kLabelDim);
    const engine::Color frameColor = select ? engine::Color::white() : kFrameDim;
    if (widgets::Sprite* s = frame.get()) s->SetColor(frameColor);
    // The press and hover tints start from the frame's colour.
    if (widgets::Button* b = button.get()) b->SetDefaultColor(frameColor);
}

// Blocks taps but leaves `selected` alone, so a disabled button still counts in the row's
// SelectedIndex.
void OptionButton::SetDisable() { P::SetEnabled(button, false); }

// Does nothing before Init, while `parent` is still null.
void OptionButton::OnClick_Item() {
    if (parent) parent->SetSelect(this);
}
