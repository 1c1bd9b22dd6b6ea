#pragma once
// The callback through which an option button reports that it was tapped; the option row implements it.
class OptionButton;

class iOptionButton {
public:
    virtual ~iOptionButton() = default;
    virtual void SetSelect(OptionButton* button) = 0;
};
