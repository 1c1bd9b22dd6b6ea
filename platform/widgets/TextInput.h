#pragma once
// A text field. A tap selects it and opens the phone's keyboard (engine::Keyboard) with its value; while
// selected, the keyboard's text becomes the value. Closing the keyboard with Done submits, cancelling
// restores the value it had when selected, and a later press elsewhere ends the selection (an input selected
// from code stays selected until then). The label shows the value, or defaultText while the value is empty.
// The character limit counts UTF-16 units, as the phone does.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class Label;

class TextInput : public engine::Behaviour, public TouchReceiver {
public:
    enum class Validation { None, Integer, Float, Alphanumeric };

    engine::Ref<Label> label;
    std::string defaultText;
    int characterLimit = 0;  // 0: none
    Validation validation = Validation::None;
    std::vector<std::function<void()>> onSubmit;
    std::vector<std::function<void()>> onChange;

    const std::string& value() const { return value_; }
    // Keeps what the validation allows, up to the limit; the change handlers run when it changed.
    void SetValue(const std::string& value, bool notify = true);
    void Insert(const std::string& text);  // typed at the end

    bool isSelected() const { return selected_; }
    void SetSelected(bool selected);
    bool keyboardShown() const;
    void Submit();       // runs the submit handlers
    void RemoveFocus();  // ends the selection, closing the keyboard

    static TextInput* current;  // the input whose handlers are running

    void OnClick() override;

protected:
    void Update() override;
    void OnDisable() override { RemoveFocus(); }

private:
    void ShowValue();
    std::string Filter(const std::string& text) const;
    std::string value_;
    std::string valueWhenSelected_;
    bool selected_ = false;
    int pressesWhenSelected_ = 0;
};

}  // namespace widgets
