#pragma once
// The grid of the 52 user icons that the first-time user window and the icon window share: built 0.1 s
// after the window opens with the stored icon picked, one pick at a time.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "social/settings/UserIconItem.h"


struct UserIconGrid {
    static constexpr int ICON_COUNT = 52;

    ItemWindowParts::List list;  // panel, grid and scroll spring
    std::vector<engine::Ref<UserIconItem>> iconList;  // in index order

    // Fills iconList with one cell per index, each initialised by init(cell, index), then ResetView.
    template <class Init>
    void AddItem(Init init);
    void ResetView() const;
    void SetSelectIcon(UserIconItem* item) const;
    int GetSelectedIndex() const;  // the first picked icon, 1 when none is
};

template <class Init>
void UserIconGrid::AddItem(Init init) {
    iconList.clear();
    for (int i = 1; i <= ICON_COUNT; ++i) {
        engine::GameObject* go = ItemWindowParts::MakeRow(list, "UserIconItem");
        auto* cell = go ? go->GetComponent<UserIconItem>() : nullptr;
        if (!cell) continue;
        init(cell, i);
        iconList.emplace_back(cell);
    }
    ResetView();
}
