#pragma once
// Small building blocks shared by the item windows: their parts made in code (what the window templates
// hold), the scroll list every window fills, the tab colours and the null-safe widget setters. It brings
// the widget headers the windows use.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/SpringPanel.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace ItemWindowParts {

// A scroll list: the clipping panel with its scroll view and spring, and the grid that holds the rows.
struct List {
    engine::Ref<widgets::Panel> panel;
    engine::Ref<widgets::ScrollView> scrollView;
    engine::Ref<widgets::SpringPanel> springPanel;
    engine::Ref<widgets::Grid> grid;

    engine::GameObject* GridObject() const;
    void Clear() const;  // every row goes (destroyed at the end of the frame)
    // Re-lays the grid, puts the panel at its home position and clip offset and stops its spring.
    void ResetView(engine::Vector3 position, engine::Vector2 clipOffset) const;
    void SetDepthAbove(engine::GameObject* window) const;  // one above the window's panel
    // The view from `top` to `bottom` (the parent's units) of the list at its home position and clip
    // offset (the ones ResetView gives it), its rows `cell` apart from the view's top, the grid's cells of
    // a line centred.
    void LayOut(float homeY, float offsetY, float top, float bottom, engine::Vector2 cell) const;
};

engine::GameObject* Object(engine::GameObject* parent, const std::string& name);
widgets::Label* Label(engine::GameObject* parent, const std::string& name);
widgets::Sprite* Sprite(engine::GameObject* parent, const std::string& name);
widgets::Button* Button(engine::GameObject* parent, const std::string& name, std::function<void()> onClick);
widgets::Toggle* Toggle(engine::GameObject* parent, const std::string& name, std::function<void()> onClick);
List MakeList(engine::GameObject* parent, const std::string& name, int perLine);
// A window's list: its view from `top` to `bottom` (window units, `width` wide) as seen with the panel at
// the home position and clip offset its window's view reset gives, its cells of `cell` from the view's top
// down, the lines centred.
void PlaceList(const List& list, engine::Vector2 home, engine::Vector2 clipOffset, float top, float bottom,
               engine::Vector2 cell, float width = 680);
// The tab at `index` of a window's row of four tabs (160 by 64, 170 apart, centred) at height `y`.
void PlaceTab(engine::GameObject* tab, int index, float y);

// The chosen tab's label and border in RGB 240, 175, 60, the others in RGB 255, 235, 171.
void ColorTabs(const std::vector<engine::Ref<widgets::Label>>& labels,
               const std::vector<engine::Ref<widgets::Sprite>>& borders, int chosen);

// Children of `parent` placed by name: each its middle and, unless zero, its size; a name that `parent`
// has no child of is passed over (a window built without that part).
struct Placed {
    const char* name;
    engine::Vector2 middle;
    engine::Vector2 size = {};
};
void PlaceAll(engine::GameObject* parent, std::initializer_list<Placed> places);
// What the item upgrade windows share: the title, the item now and after, two materials with their amount
// and shop or pick buttons, the notes, and the answer buttons along the bottom.
void LayOutUpgradeWindow(engine::GameObject* body);
// An extraction row: the item at the left, what extracting it pays at the right.
void LayOutSellRow(engine::GameObject* row);

void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
void SetText(const engine::Ref<widgets::Label>& label, const std::string& text);
void SetEnabled(const engine::Ref<widgets::Button>& button, bool enabled);
bool IsActive(const engine::Ref<engine::GameObject>& go);

// A row made from the UI template `name` under the list's grid (registered as an object carrying T when
// the scene brought none); null when it cannot be made.
engine::GameObject* MakeRow(const List& list, const char* name);

// The sell windows' rows: the sell button is enabled while some row still shows an item, rows left
// empty are hidden, then the grid is re-laid. Row has GetItem() (its item widget) and SetActive(bool).
template <class Row>
void UpdateSellRows(const List& list, const std::vector<engine::Ref<Row>>& rows,
                    const engine::Ref<widgets::Button>& sellButton) {
    SetEnabled(sellButton, false);
    for (const auto& ref : rows) {
        Row* row = ref.get();
        if (!row) continue;
        auto* widget = row->GetItem();
        if (widget && !widget->IsEmpty())
            SetEnabled(sellButton, true);
        else
            row->SetActive(false);
    }
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

}  // namespace ItemWindowParts
