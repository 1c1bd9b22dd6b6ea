/*
 * Builds and drives the plain parts that item windows are put together from. MakeList makes a
 * clipped panel with a grid inside, PlaceList or List::LayOut then sizes its view, MakeRow adds
 * rows under the grid, and ResetView re-lays them and brings the scroll back home. Parts are held
 * through engine::Ref, so the helpers fetch the pointer and test it before use, and a window that
 * lacks a part passes through them unchanged. Layout goes by child name through PlaceAll, so names
 * given at creation must match the tables here.
 */
#include "itemui/ItemWindowParts.h"

#include "core/AssetVocabulary.h"
#include "core/UtilScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/SpringPanel.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/TouchBox.h"

namespace ItemWindowParts {

// Null when the list was never made or its grid has gone; Clear and MakeRow both stop on that.
engine::GameObject* List::GridObject() const {
    widgets::Grid* g = grid.get();
    return g ? g->gameObject() : nullptr;
}

void List::Clear() const {
    if (engine::GameObject* go = GridObject()) {
        // Out of the layout at once; gone at the end of the frame.
        for (engine::GameObject* child : go->children()) child->SetActive(false);
        Util::DestroyChild(go, false);
    }
}

// The grid is laid out first, then the panel and its clip offset are set together, since the
// visible part depends on both. The spring gets the same target before it is switched off, so an
// old target can't pull the list away if it is enabled again.
void List::ResetView(engine::Vector3 position, engine::Vector2 clip) const {
    if (widgets::Grid* g = grid.get()) g->Reposition();
    if (widgets::Panel* p = panel.get()) {
        p->gameObject()->transform().SetLocalPosition(position);
        p->clipOffset = clip;
    }
    if (widgets::SpringPanel* s = springPanel.get()) {
        s->target = position;
        s->SetEnabled(false);
    }
}

void List::LayOut(float homeY, float offsetY, float top, float bottom, engine::Vector2 cell) const {
    widgets::Grid* g = grid.get();
    // A grid with maxPerLine of 0 or 1 counts as one column, so the view is never narrower than
    // one cell. Two columns of 340 give a view 680 wide.
    const float perLine = g && g->maxPerLine > 1 ? static_cast<float>(g->maxPerLine) : 1;
    PlaceList(*this, {0, homeY}, {0, offsetY}, top, bottom, cell, cell.x * perLine);
}

// Changes nothing unless both the list and the window have a panel.
void List::SetDepthAbove(engine::GameObject* window) const {
    widgets::Panel* p = panel.get();
    widgets::Panel* w = window ? window->GetComponent<widgets::Panel>() : nullptr;
    if (p && w) p->depth = w->depth + 1;
}

engine::GameObject* Object(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent);
}

widgets::Label* Label(engine::GameObject* parent, const std::string& name) { return WindowAssets::MakeLabel(parent, name); }

widgets::Sprite* Sprite(engine::GameObject* parent, const std::string& name) {
    return Object(parent, name)->AddComponent<widgets::Sprite>();
}

widgets::Button* Button(engine::GameObject* parent, const std::string& name, std::function<void()> onClick) {
    return WindowAssets::MakeButton(parent, name, std::move(onClick));
}

widgets::Toggle* Toggle(engine::GameObject* parent, const std::string& name, std::function<void()> onClick) {
    engine::GameObject* go = Object(parent, name);
    go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();
    auto* t = go->AddComponent<widgets::Toggle>();
    t->optionCanBeNone = true;
    // An empty function stays off the callback list, because calling an empty std::function
    // throws.
    if (onClick) t->onChange.push_back(std::move(onClick));
    return t;
}

List MakeList(engine::GameObject* parent, const std::string& name, int perLine) {
    List list;
    engine::GameObject* panelObject = Object(parent, name);
    list.panel = panelObject->AddComponent<widgets::Panel>();
    // A list shows its rows inside its view only (a tab's part of the content frame, below the battle view,
    // unless its window sets one): rows scrolled out take no touch.
    list.panel->clipping = widgets::Panel::Clipping::SoftClip;
    // The region is centre x, centre y, width and height: a centre of -207.5 and a height of 505
    // run from 45 down to -460. PlaceList overwrites it for a window with its own view.
    list.panel->baseClipRegion = {0, -207.5f, 720, 505};
    auto* scroll = panelObject->AddComponent<widgets::ScrollView>();
    scroll->movement = widgets::ScrollView::Movement::Vertical;
    list.scrollView = scroll;
    auto* spring = panelObject->AddComponent<widgets::SpringPanel>();
    spring->SetEnabled(false);
    list.springPanel = spring;
    auto* g = Object(panelObject, "Grid")->AddComponent<widgets::Grid>();
    g->maxPerLine = perLine;
    list.grid = g;
    return list;
}

// Index 0 lands at x -255, 1 at -85, 2 at 85 and 3 at 255.
void PlaceTab(engine::GameObject* tab, int index, float y) {
    widgets::Layout::Place(tab, {-255.0f + 170.0f * static_cast<float>(index), y}, {160, 64});
}

void PlaceList(const List& list, engine::Vector2 home, engine::Vector2 clipOffset, float top, float bottom,
               engine::Vector2 cell, float width) {
    if (widgets::Panel* panel = list.panel.get()) {
        // The region is measured from the panel, whose home and clip offset shift it, so both are
        // taken off to keep the view where the window wants it. With both at zero, a top of 520
        // and a bottom of 220 give a centre of 370 and a height of 300.
        panel->baseClipRegion = {-home.x - clipOffset.x, (top + bottom) / 2 - home.y - clipOffset.y, width, top - bottom};
        widgets::Layout::Place(panel->gameObject(), home);
    }
    if (widgets::Grid* grid = list.grid.get()) {
        grid->cellWidth = cell.x;
        grid->cellHeight = cell.y;
        const int perLine = grid->maxPerLine > 1 ? grid->maxPerLine : 1;
        // The grid's origin is the middle of its first cell. Two columns of 340 start at -170, so
        // the pair is centred on 0; with a top of 520 and cells 60 high, the first line's middle
        // is at 490.
        const float firstX = -static_cast<float>(perLine - 1) * cell.x / 2;
        widgets::Layout::Place(grid->gameObject(), {firstX - home.x, top - cell.y / 2 - home.y});
    }
}

void PlaceAll(engine::GameObject* parent, std::initializer_list<Placed> places) {
    if (!parent) return;
    for (const Placed& p : places)
        if (engine::GameObject* go = parent->FindChild(p.name)) widgets::Layout::Place(go, p.middle, p.size);
}

void LayOutSellRow(engine::GameObject* row) {
    PlaceAll(row, {{"ItemContainer", {-220, 0}}, {"AssetIcon", {120, 0}, {80, 80}}, {"AssetAmount", {240, 0}, {140, 40}}});
}

// One table serves several windows, as names a body lacks are passed over. MaterialPlus and
// MaterialPlus2 share one place, so a body holding both would draw them over each other.
void LayOutUpgradeWindow(engine::GameObject* body) {
    PlaceAll(body, {{"Title", {0, 330}, {400, 60}},
                    {"CurrentItem", {-150, 210}},
                    {"NextItem", {150, 210}},
                    {"Material1", {-150, 60}},
                    {"Material2", {150, 60}},
                    {"MaterialAmount", {150, 0}, {160, 30}},
                    {"MaterialPlus", {150, -50}, {100, 50}},
                    {"MaterialPlus1", {-150, -50}, {100, 50}},
                    {"MaterialPlus2", {150, -50}, {100, 50}},
                    {"Info", {0, -120}, {600, 40}},
                    {"SelectItemInfo", {0, -165}, {600, 40}},
                    {"Process", {-130, -260}, {220, 72}},
                    {"Cancel", {130, -260}, {220, 72}}});
}

// Labels and borders are walked separately, so the two lists may differ in length. An index
// outside them, such as -1, leaves no tab chosen.
void ColorTabs(const std::vector<engine::Ref<widgets::Label>>& labels,
               const std::vector<engine::Ref<widgets::Sprite>>& borders, int chosen) {
    const engine::Color on = Util::ToColor(240, 175, 60);
    const engine::Color off = Util::ToColor(255, 235, 171);
    for (size_t i = 0; i < labels.size(); ++i)
        if (widgets::Label* l = labels[i].get()) l->SetColor(static_cast<int>(i) == chosen ? on : off);
    for (size_t i = 0; i < borders.size(); ++i)
        if (widgets::Sprite* s = borders[i].get()) s->SetColor(static_cast<int>(i) == chosen ? on : off);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* o = go.get()) o->SetActive(active);
}

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

void SetEnabled(const engine::Ref<widgets::Button>& button, bool enabled) {
    if (widgets::Button* b = button.get()) b->SetIsEnabled(enabled);
}

// A missing object counts as inactive.
bool IsActive(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* o = go.get();
    return o && o->activeSelf();
}

engine::GameObject* MakeRow(const List& list, const char* name) {
    engine::GameObject* parent = list.GridObject();
    if (!parent) return nullptr;
    return UITemplate::Instantiate(name, parent);
}

}  // namespace ItemWindowParts
