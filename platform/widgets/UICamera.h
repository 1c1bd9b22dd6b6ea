#pragma once
// Sends touches to widgets. Put it beside an engine::Camera that draws an interface; the camera's
// eventMask says which layers take touches through it.
//
// At the start of every frame the primary pointer (mouse button 0, or touch 0 on a phone) is read:
// a press finds the object under it - the topmost (by panel depth, then widget depth) enabled touch box
// on an admitted layer, inside every clipping panel above it, looked for through the UI cameras from the
// highest camera depth down - and sends it OnPress(true); movement of the held pointer beyond
// dragThreshold pixels is a drag, sent as OnDrag to the pressed object and, unless a receiver used it,
// to the scroll view around it; the release sends OnPress(false) and, when it ends on the pressed object
// without a drag, OnClick. Tap() does a press and release at once, for tests and the headless run.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class UICamera : public engine::Behaviour {
public:
    static float dragThreshold;  // pixels, 10 unless set

    engine::Camera* camera() const { return GetComponent<engine::Camera>(); }

    // The object a touch at this screen point would reach, or null.
    static engine::GameObject* Raycast(engine::Vector2 screen);
    // Press and release at once at this screen point; the object reached gets OnPress and OnClick.
    static engine::GameObject* Tap(engine::Vector2 screen);

    // What a touch at a screen point reaches, and through which camera at which world point.
    struct Hit {
        engine::GameObject* object = nullptr;
        engine::Camera* camera = nullptr;
        engine::Vector3 world{};
    };
    static Hit RaycastHit(engine::Vector2 screen);
    // Tap(screen) for a point whose RaycastHit was taken with nothing run since: the press takes that hit
    // instead of searching again (the release searches, after the press's handlers ran).
    static engine::GameObject* Tap(engine::Vector2 screen, const Hit& pressed);

    // What the last event saw
    static engine::GameObject* pressedObject();   // held now, or null
    static engine::GameObject* selectedObject();  // the last pressed object (text inputs keep focus by it)
    static int pressCount();                      // presses so far, taps included
    static engine::Vector2 lastEventPosition();   // screen pixels
    static engine::Vector3 lastWorldPosition();   // that point in the world of the camera that took it
    static engine::Camera* currentCamera();       // that camera
    static bool isDragging();

    // UI cameras on active objects, highest camera depth first.
    static std::vector<UICamera*> list();
    static void ProcessInput();  // run by the frame start; public for a headless loop of its own
    static void Reset();         // forgets the pressed and selected objects

protected:
    void OnAttached() override;
    void OnDetaching() override;
};

}  // namespace widgets
