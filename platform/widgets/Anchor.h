#pragma once
// Keeps its object at a side or corner of the screen (or of a container widget or clipping panel), as
// the UI camera sees it, moved by relativeOffset (shares of the rectangle's size) and pixelOffset (screen
// pixels). It places the object when it starts and, unless runOnlyOnce, every frame; Refresh() places it
// now and UpdateAll() refreshes every anchor.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class Anchor : public engine::Behaviour {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    engine::Ref<engine::GameObject> container;  // null: the screen
    engine::Ref<engine::Camera> uiCamera;        // null: the camera that draws this object's layer
    Side side = Side::Center;
    engine::Vector2 relativeOffset{};
    engine::Vector2 pixelOffset{};
    bool runOnlyOnce = true;

    void Refresh();
    static void UpdateAll();

protected:
    void OnAttached() override;
    void OnDetaching() override;
    void Start() override { Refresh(); }
    void Update() override {
        if (!runOnlyOnce) Refresh();
    }
};

}  // namespace widgets
