#pragma once
// The guild windows' list layout: a list's view between `top` and `bottom` (window units) with the list at
// its home position and clip offset, its cells of `cell` from the view's top, the lines centred.
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace GuildLayout {

inline void List(const ItemWindowParts::List& list, engine::Vector2 home, engine::Vector2 clipOffset, float top,
                 float bottom, engine::Vector2 cell, float width = 680) {
    if (widgets::Panel* panel = list.panel.get()) {
        panel->baseClipRegion = {-home.x - clipOffset.x, (top + bottom) / 2 - home.y - clipOffset.y, width, top - bottom};
        widgets::Layout::Place(panel->gameObject(), home);
    }
    if (widgets::Grid* grid = list.grid.get()) {
        grid->cellWidth = cell.x;
        grid->cellHeight = cell.y;
        const int perLine = grid->maxPerLine > 1 ? grid->maxPerLine : 1;
        const float firstX = -static_cast<float>(perLine - 1) * cell.x / 2;
        widgets::Layout::Place(grid->gameObject(), {firstX - home.x, top - cell.y / 2 - home.y});
    }
}

}  // namespace GuildLayout
