/*
 * Keeps a filtered text value in step with the on-screen keyboard and a label. Selecting the input
 * opens the keyboard and remembers the value; Update then copies the keyboard's text in on each
 * pass until the keyboard closes or a press elsewhere ends the selection. Every new value goes
 * through SetValue, which filters it, refreshes the label and then tells the change handlers.
 */
#include "widgets/TextInput.h"

#include "engine/Keyboard.h"
#include "widgets/Handlers.h"
#include "widgets/Label.h"
#include "widgets/UICamera.h"

namespace widgets {

TextInput* TextInput::current = nullptr;

namespace {
size_t CharLength(unsigned char lead) { return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1; }

// The rules look at the text kept so far, not the raw input: as an Integer "x-5" gives "-5", and
// as a Float "1.2.3" gives "1.23".
bool Allowed(TextInput::Validation v, const std::string& so_far, const std::string& ch) {
    if (v == TextInput::Validation::None) return true;
    if (ch.size() != 1) return false;
    char c = ch[0];
    bool digit = c >= '0' && c <= '9';
    switch (v) {
        case TextInput::Validation::Integer: return digit || (c == '-' && so_far.empty());
        case TextInput::Validation::Float:
            return digit || (c == '-' && so_far.empty()) || (c == '.' && so_far.find('.') == std::string::npos);
        case TextInput::Validation::Alphanumeric: return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default: return true;
    }
}
}  // namespace

std::string TextInput::Filter(const std::string& text) const {
    std::string out;
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        // A character cut off at the end of the text yields only the bytes that are left.
        size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string ch = text.substr(i, n);
        i += n;
        if (!Allowed(validation, out, ch)) continue;
        int u = n == 4 ? 2 : 1;  // a character beyond the basic plane takes two UTF-16 units
        // Stops instead of skipping, so the result never takes a later, narrower character after
        // one that did not fit.
        if (characterLimit > 0 && units + u > characterLimit) break;
        units += u;
        out += ch;
    }
    return out;
}

void TextInput::SetValue(const std::string& value, bool notify) {
    std::string v = Filter(value);
    bool changed = v != value_;
    value_ = std::move(v);
    ShowValue();
    if (!changed || !notify) return;
    CallHandlersAs(current, this, onChange);
}

void TextInput::Insert(const std::string& text) { SetValue(value_ + text); }

void TextInput::ShowValue() {
    if (Label* l = label.get()) l->SetText(value_.empty() && !selected_ ? defaultText : value_);
}

bool TextInput::keyboardShown() const { return selected_ && engine::Keyboard::visible(); }

void TextInput::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    if (selected) {
        valueWhenSelected_ = value_;
        // The count at selection keeps the press that selected the input from ending the
        // selection; only a later one can.
        pressesWhenSelected_ = UICamera::pressCount();
        engine::Keyboard::Open(value_);
    } else {
        engine::Keyboard::Hide();
    }
    ShowValue();
}

void TextInput::RemoveFocus() { SetSelected(false); }

void TextInput::Submit() {
    CallHandlersAs(current, this, onSubmit);
}

void TextInput::OnClick() {
    if (isActiveAndEnabled()) SetSelected(true);
}

void TextInput::Update() {
    if (!selected_) return;
    if (UICamera::pressCount() != pressesWhenSelected_ && UICamera::selectedObject() != gameObject()) {
        RemoveFocus();
        return;
    }
    using engine::Keyboard;
    if (Keyboard::visible()) {
        SetValue(Keyboard::text());
        // With Integer validation, a typed "12a" is kept as "12" and written back to the keyboard.
        if (Keyboard::text() != value_) Keyboard::SetText(value_);  // the keyboard shows what was kept
        return;
    }
    switch (Keyboard::status()) {
        case engine::KeyboardStatus::Done:
            SetValue(Keyboard::text());
            // Cleared before Submit, so the submit handlers find the input no longer selected.
            selected_ = false;
            ShowValue();
            Submit();
            break;
        case engine::KeyboardStatus::Canceled:
            // Cleared before the value is restored, so an empty value shows defaultText again.
            selected_ = false;
            SetValue(valueWhenSelected_);
            break;
        default:
            selected_ = false;
            ShowValue();
            break;
    }
}

}  // namespace widgets
