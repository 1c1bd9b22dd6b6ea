/*
 * Places child objects in a grid in two passes. The first measures each listed child and widens
 * its column and row to fit; the second walks the cells and moves each child by its measured
 * bounds. Handlers run last, when the positions are final.
 */
#include "widgets/Table.h"

#include <algorithm>

#include "widgets/Handlers.h"
#include "widgets/WidgetBounds.h"

namespace widgets {

using engine::GameObject;

std::vector<GameObject*> Table::GetChildList() const {
    std::vector<GameObject*> list;
    for (GameObject* c : gameObject()->children())
        if (!hideInactive || c->activeSelf()) list.push_back(c);
    // Stable sorting keeps children with equal names in child order. Custom sorting without a
    // function also leaves child order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
    else if (sorting == Sorting::Custom && onCustomSort)
        std::stable_sort(list.begin(), list.end(), onCustomSort);
    return list;
}

void Table::Reposition() {
    // Cleared first, so a handler that sets it again gets another pass at the next Update.
    repositionNow = false;
    std::vector<GameObject*> list = GetChildList();
    // At least one column, even for an empty list, since the count divides below. Seven children
    // in 3 columns give (7 + 2) / 3 = 3 rows.
    size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(1, list.size());
    std::vector<engine::Bounds> bounds;
    std::vector<float> colWidth(cols, 0), rowHeight((list.size() + cols - 1) / std::max<size_t>(1, cols), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Bounds b = CalculateRelativeWidgetBounds(list[i]->transform(), list[i], !hideInactive);
        bounds.push_back(b);
        colWidth[i % cols] = std::max(colWidth[i % cols], b.size.x);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], b.size.y);
    }
    float y = 0;
    for (size_t row = 0; row < rowHeight.size(); ++row) {
        float x = 0;
        for (size_t col = 0; col < cols; ++col) {
            size_t i = row * cols + col;
            if (i >= list.size()) break;
            const engine::Bounds& b = bounds[i];
            engine::Transform& t = list[i]->transform();
            float z = t.localPosition().z;
            // Subtracting the near edge allows for any pivot: with x 0, padding 5 and bounds from
            // -20 to 20, the child goes to 25 and its left edge to 5.
            float px = x + padding.x - b.min().x;
            float py = direction == Direction::Down ? y - padding.y - b.max().y : y + padding.y - b.min().y;
            t.SetLocalPosition({px, py, z});
            x += colWidth[col] + padding.x * 2;
        }
        y += direction == Direction::Down ? -(rowHeight[row] + padding.y * 2) : rowHeight[row] + padding.y * 2;
    }
    CallHandlers(onReposition);
}

}  // namespace widgets
