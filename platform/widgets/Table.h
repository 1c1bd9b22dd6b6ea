#pragma once
// Lays its children out in rows of `columns` (0: one row), each cell as large as the widest child of its
// column and the tallest of its row (children are measured by the widgets they hold), with `padding`
// around every cell. The first cell's top-left corner is at the table's origin; rows go down (or up).
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class Table : public engine::Behaviour {
public:
    enum class Direction { Down, Up };
    enum class Sorting { None, Alphabetic, Custom };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    engine::Vector2 padding{};
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<bool(engine::GameObject*, engine::GameObject*)> onCustomSort;
    std::vector<std::function<void()>> onReposition;

    std::vector<engine::GameObject*> GetChildList() const;
    void Reposition();

protected:
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace widgets
