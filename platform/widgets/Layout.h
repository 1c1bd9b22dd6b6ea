#pragma once
// The one small layout that window and screen builders place their controls with, in their parent's
// interface units (the UI root's are the 720 x 1280 screen, (0, 0) at its middle, y up):
//
//   Layout::Place(close, {300, 560}, {80, 80});                    // one control, its middle and size
//   Layout::Row(tabs, {-270, -590}, 90);                           // middles 90 apart to the right
//   Layout::Column(rows, {0, 400}, 120);                           // middles 120 apart downwards
//   Layout::Cells(slots, {-240, 300}, {120, 120}, 5);              // 5 to a line, lines go down
//   Layout::ToScreen(topMenu, Anchor::Side::Top, {0, -60});        // kept at the screen's top edge
//
// Place sets the size of the object's widget (a size of zero keeps it); the others only move objects.
#include <span>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "widgets/Anchor.h"

namespace widgets::Layout {

void Place(engine::GameObject* go, engine::Vector2 middle, engine::Vector2 size = {});
void Size(engine::GameObject* go, engine::Vector2 size);  // the widget on the object; none: nothing
// Middles from `first`, `cell.x` to the right and `cell.y` down, `perLine` to a line (0: one line).
void Cells(std::span<engine::GameObject* const> items, engine::Vector2 first, engine::Vector2 cell, int perLine);
void Row(std::span<engine::GameObject* const> items, engine::Vector2 first, float step);
void Column(std::span<engine::GameObject* const> items, engine::Vector2 first, float step);
// Keeps the object at a side or corner of the screen, moved by `offset` pixels (units on the design
// screen); the anchor places it when it starts.
Anchor* ToScreen(engine::GameObject* go, Anchor::Side side, engine::Vector2 offset = {});

}  // namespace widgets::Layout
