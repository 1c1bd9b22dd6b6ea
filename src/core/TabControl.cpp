/*
 * Passes calls on the strip down to its items, skipping empty slots. A tap comes back up from an
 * item through SetActiveTab, which informs the owner and then updates every item.
 */
#include "core/TabControl.h"

#include "core/TabControlItem.h"

void TabControl::Init(iTabControl* owner, int index) {
    caller = owner;
    tabControlIndex = index;
    for (size_t i = 0; i < tabItems.size(); ++i)
        if (TabControlItem* item = tabItems[i].get()) item->Init(this, static_cast<int>(i));
}

void TabControl::SetLabel(int tabIndex, const std::string& text) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabItems.size())) return;
    if (TabControlItem* item = tabItems[tabIndex].get()) item->SetLabel(text);
}

void TabControl::SetActiveTab(int tabIndex, bool setActive, bool fireChangedTabEvent) {
    // The items still hold their old state while the owner runs OnChangedTab.
    if (fireChangedTabEvent && caller) caller->OnChangedTab(tabControlIndex, tabIndex);
    // With setActive false, or a tabIndex outside the strip, every tab ends up inactive.
    for (size_t i = 0; i < tabItems.size(); ++i)
        if (TabControlItem* item = tabItems[i].get()) item->SetActiveTab(setActive && static_cast<int>(i) == tabIndex);
}

void TabControl::SetDecativeAllTab() {
    for (auto& item : tabItems)
        if (item) item->SetActiveTab(false);
}

int TabControl::GetActivedIndex() const {
    for (size_t i = 0; i < tabItems.size(); ++i)
        if (tabItems[i] && tabItems[i]->IsActive()) return static_cast<int>(i);
    return -1;
}
