#pragma once
// A main-menu tab view; the main menu is its only caller.
class iMenu {
public:
    virtual void Show(bool reload) = 0;
    virtual void Hide() = 0;

protected:
    ~iMenu() = default;
};
