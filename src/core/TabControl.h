#pragma once
// A strip of tabs in a window. Exactly one tab shows as active; tapping an inactive one tells the owner
// (before the tabs change their look) and makes it the active one. How tabs look is set per strip: the
// frame's sprite swaps (the default), or the frame is tinted; the label may be tinted and the frame's depth
// raised as well. Owners set a strip up with Init, SetLabel for each tab, then SetActiveTab(0, true, true).
#include <string>
#include <vector>

#include "core/iTabControl.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TabControlItem;

class TabControl : public engine::Behaviour {
public:
    std::vector<engine::Ref<TabControlItem>> tabItems;  // a tab's index here is its tabIndex
    std::string tabOnImage = "tab_on";
    std::string tabOffImage = "tab_off";
    bool useChangeTabColor = false;  // tint the frame instead of swapping its sprite
    engine::Color tabOnColor = engine::Color::white();
    engine::Color tabOffColor = engine::Color::white();
    bool useChangeFontColor = false;
    engine::Color onFontColor = engine::Color::white();
    engine::Color offFontColor = engine::Color::white();
    bool useChangeTabDepth = false;
    int tabOnDepth = 0;
    int tabOffDepth = 0;
    iTabControl* caller = nullptr;
    int tabControlIndex = 0;

    void Init(iTabControl* owner, int index);
    void SetLabel(int tabIndex, const std::string& text);
    // Tells the owner first when asked to; then tab tabIndex is active when setActive, every other inactive.
    void SetActiveTab(int tabIndex, bool setActive, bool fireChangedTabEvent);
    void SetDecativeAllTab();
    int GetActivedIndex() const;  // the first active tab, -1 when none
};
