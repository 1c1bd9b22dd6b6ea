#pragma once
// A camera on a scene object. Headless: nothing is drawn, but the projection is real, so world-to-screen
// and screen-to-world answer as a phone would. The camera looks along its object's +z; its position and
// rotation come from the object (scale is ignored, as a camera's view is). Screen points are pixels with
// y counted from the bottom; their z is the distance in front of the camera.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera();
    static constexpr int kAllLayers = -1;

    // Drawing
    float depth = 0;               // higher draws later and takes touches first
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int cullingMask = kAllLayers;  // layers drawn: bit n is layer n
    int eventMask = kAllLayers;    // layers whose widgets take touches through this camera

    // The projection: set through these, so that its version tells a reader whether it changed.
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic);
    float orthographicSize() const { return orthographicSize_; }  // half the view's height in world units
    void SetOrthographicSize(float size);
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees, when not orthographic
    void SetFieldOfView(float degrees);
    Rect rect() const { return rect_; }  // viewport, fractions of the screen
    void SetRect(Rect viewport);
    // Moves on whenever the projection's own values change (set again with the same bits, they do not):
    // with the camera's frame version and the screen's size it names everything a projection reads. Never
    // given twice, so another camera has another.
    uint64_t projectionVersion() const { return projectionVersion_; }
    // The last projection version given to any camera: while it stands, no camera's projection has changed,
    // and none was made or taken off its object (which gives up its version then).
    static uint64_t lastProjectionVersion() { return lastProjectionVersion_; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool DrawsLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main();
    // Enabled cameras on active objects, highest depth first.
    static std::vector<Camera*> allCameras();
    // The highest-depth enabled camera that draws `layer`, or null.
    static Camera* ForLayer(int layer);

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    template <typename T>
    void SetProjection(T& field, T value);
    static uint64_t NextProjectionVersion() { return ++lastProjectionVersion_; }
    static inline uint64_t lastProjectionVersion_ = 0;

    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    Rect rect_{0, 0, 1, 1};
    uint64_t projectionVersion_;
};

}  // namespace engine
