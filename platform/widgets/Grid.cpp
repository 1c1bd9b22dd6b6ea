/*
 * Reposition collects and sorts the children, gives each a cell, shifts the block for the pivot,
 * writes the local positions and then calls onReposition. A request through RepositionInUpdate
 * runs the same path from Update.
 */
#include "widgets/Grid.h"

#include <algorithm>

#include "widgets/Handlers.h"

namespace widgets {

using engine::GameObject;

std::vector<GameObject*> Grid::GetChildList() const {
    std::vector<GameObject*> list;
    for (GameObject* c : gameObject()->children())
        if (!hideInactive || c->activeSelf()) list.push_back(c);
    // Stable sorts keep children with equal keys in their child order, so repeated layouts don't
    // shuffle them.
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
                return a->transform().localPosition().x < b->transform().localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
                // The greater y comes first, as rows run downwards from the top.
                return a->transform().localPosition().y > b->transform().localPosition().y;
            });
            break;
        case Sorting::Custom:
            // The function must be a strict "before" (false for equal items), as std::stable_sort
            // requires; when it is empty, child order stays.
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
        case Sorting::None: break;
    }
    return list;
}

void Grid::Reposition() {
    // The request is cleared before the handlers run, so a handler that calls RepositionInUpdate
    // gets its new layout in a later update.
    repositionNow_ = false;
    SetCallbackIdle(engine::eBehaviourCallback::Update, true);
    std::vector<GameObject*> list = GetChildList();
    // x counts cells along a line and y counts lines; Vertical swaps them when they become
    // coordinates.
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<engine::Vector3> positions;
    for (GameObject* child : list) {
        float z = child->transform().localPosition().z;
        positions.push_back(arrangement == Arrangement::Horizontal
                                ? engine::Vector3{cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z}
                                : engine::Vector3{cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // With maxPerLine 3 the fourth child gets x 0, y 1; with 0 the line never breaks.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot != Pivot::TopLeft && !list.empty()) {
        // the block spans 0..(cols-1) x cellWidth across and 0..-(rows-1) x cellHeight down
        float cols = static_cast<float>(arrangement == Arrangement::Horizontal ? maxX : maxY);
        float rows = static_cast<float>(arrangement == Arrangement::Horizontal ? maxY : maxX);
        engine::Vector2 po = PivotOffset(pivot);
        // cols and rows count steps between cells. Three columns of 200 with po.x 0.5 give fx = 2
        // * 200 * 0.5 = 200, so 0, 200, 400 become -200, 0, 200.
        float fx = cols * cellWidth * po.x;
        float fy = -rows * cellHeight * (1 - po.y);
        for (auto& p : positions) p = {p.x - fx, p.y - fy, p.z};
    }
    for (size_t i = 0; i < list.size(); ++i) list[i]->transform().SetLocalPosition(positions[i]);
    CallHandlers(onReposition);
}

}  // namespace widgets
