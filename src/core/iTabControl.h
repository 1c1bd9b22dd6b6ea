#pragma once
// The owner of a tab strip, told when the player switches to another tab.
class iTabControl {
public:
    virtual void OnChangedTab(int tabControlIndex, int tabIndex) = 0;

protected:
    ~iTabControl() = default;
};
