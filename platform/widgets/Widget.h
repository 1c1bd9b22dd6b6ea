#pragma once
// Base of every drawn widget: a rectangle of width x height interface units around its object's origin,
// placed by its pivot, with a drawing depth, a colour and an alpha. Headless: nothing is drawn; every
// value is kept. Widgets draw in the order (panel depth, widget depth); the higher takes touches first.
//
// A widget may be anchored: each side follows a side of a target (another widget, a clipping panel, or
// the UI root's screen) at a relative position plus an absolute offset in units. Anchors are applied by
// UpdateAnchors(), and by the widget itself on enable or every frame as `anchorUpdate` says. An unanchored
// widget has no frame work and stays out of the frame's update pass.
#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
engine::Vector2 PivotOffset(Pivot pivot);  // (0, 0) bottom-left .. (1, 1) top-right

class Widget : public engine::Behaviour {
public:
    // ---- looks
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    float finalAlpha() const;  // alpha times that of the enclosing widgets and panels
    bool IsVisible() const;    // active, enabled and not fully transparent

    // ---- size and placement
    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int width) { SetDimensions(width, height_); }
    void SetHeight(int height) { SetDimensions(width_, height); }
    void SetDimensions(int width, int height);
    engine::Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Pivot pivot() const { return pivot_; }
    engine::Vector2 pivotOffset() const { return PivotOffset(pivot_); }
    void SetPivot(Pivot pivot);     // moves the object so the rectangle stays where it is
    void SetRawPivot(Pivot pivot);  // keeps the object where it is; the rectangle moves
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vector3, 4> localCorners() const;
    std::array<engine::Vector3, 4> worldCorners() const;

    Panel* panel() const;      // the nearest panel on this object or above it
    int raycastDepth() const;  // panel depth x 1000 + depth: the order in which touches find widgets

    // ---- anchoring
    struct AnchorPoint {
        engine::Ref<engine::GameObject> target;
        float relative = 0;  // 0 = target's left/bottom side, 1 = right/top side
        float absolute = 0;  // units added to that
    };
    enum class AnchorUpdate { OnEnable, OnUpdate };
    AnchorUpdate anchorUpdate = AnchorUpdate::OnUpdate;
    void SetAnchors(const AnchorPoint& left, const AnchorPoint& bottom, const AnchorPoint& right, const AnchorPoint& top);
    // All four sides to `target` (relative 0, 0, 1, 1) with these offsets.
    void SetAnchor(engine::GameObject* target, float left, float bottom, float right, float top);
    void ResetAnchors();  // no anchors
    bool isAnchored() const;
    void UpdateAnchors();

    ~Widget() override;

protected:
    Widget();
    // A widget kind with its own work in every frame's update (not only anchors) calls this once.
    void UpdateEveryFrame();
    // A widget whose size follows its content (a label) sets it through this without re-entering.
    void SetDimensionsQuietly(int width, int height);
    virtual void OnDimensionsChanged() {}
    void OnEnable() override;
    void Update() override;

private:
    int depth_ = 0;
    engine::Color color_ = engine::Color::white();
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    AnchorPoint leftAnchor_, bottomAnchor_, rightAnchor_, topAnchor_;
    bool updatesEveryFrame_ = false;
    // What the last anchoring read, kept while it summarises them; absent until then.
    struct AnchorInputs;
    std::unique_ptr<AnchorInputs> anchorInputs_;
};

}  // namespace widgets
