/*
 * Positions and sizes game objects for screens built in code. Row and Column are Cells with one
 * spacing set to zero, Cells goes through Place for each item, and Place hands the size on to
 * Size; null objects are skipped throughout.
 */
#include "widgets/Layout.h"

#include "widgets/Widget.h"

namespace widgets::Layout {

void Size(engine::GameObject* go, engine::Vector2 size) {
    if (!go || size == engine::Vector2{}) return;
    if (auto* w = go->GetComponent<Widget>()) w->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Place(engine::GameObject* go, engine::Vector2 middle, engine::Vector2 size) {
    if (!go) return;
    go->transform().SetLocalPosition({middle.x, middle.y, go->transform().localPosition().z});
    Size(go, size);
}

void Cells(std::span<engine::GameObject* const> items, engine::Vector2 first, engine::Vector2 cell, int perLine) {
    int i = 0;
    for (engine::GameObject* go : items) {
        int column = perLine > 0 ? i % perLine : i, line = perLine > 0 ? i / perLine : 0;
        Place(go, {first.x + cell.x * static_cast<float>(column), first.y - cell.y * static_cast<float>(line)});
        ++i;
    }
}

void Row(std::span<engine::GameObject* const> items, engine::Vector2 first, float step) { Cells(items, first, {step, 0}, 0); }

void Column(std::span<engine::GameObject* const> items, engine::Vector2 first, float step) {
    Cells(items, first, {0, step}, 1);
}

Anchor* ToScreen(engine::GameObject* go, Anchor::Side side, engine::Vector2 offset) {
    if (!go) return nullptr;
    auto* anchor = go->GetComponent<Anchor>();
    if (!anchor) anchor = go->AddComponent<Anchor>();
    anchor->side = side;
    anchor->pixelOffset = offset;
    return anchor;
}

}  // namespace widgets::Layout
