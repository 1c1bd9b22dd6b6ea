#pragma once
// Lays its children out in cells of cellWidth x cellHeight, row by row (Horizontal) or column by column
// (Vertical), maxPerLine to a line (0: one line). The first cell sits at the grid's origin and the others
// go right and down; a pivot other than top-left moves the whole block so that the pivot point of the
// block lies at the origin. Reposition() lays out now; RepositionInUpdate() asks for it in the next update.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/Widget.h"

namespace widgets {

class Grid : public engine::Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;  // inactive children take no cell
    std::function<bool(engine::GameObject*, engine::GameObject*)> onCustomSort;  // "a before b"
    std::vector<std::function<void()>> onReposition;

    // A grid is in the update pass only while a layout is asked for there: most of them sit still.
    Grid() { SetCallbackIdle(engine::eBehaviourCallback::Update, true); }

    std::vector<engine::GameObject*> GetChildList() const;  // in layout order
    void Reposition();
    void RepositionInUpdate() {
        repositionNow_ = true;
        SetCallbackIdle(engine::eBehaviourCallback::Update, false);
    }

protected:
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow_) Reposition();
    }

private:
    bool repositionNow_ = false;
};

}  // namespace widgets
