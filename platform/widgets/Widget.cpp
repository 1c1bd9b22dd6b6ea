#include "widgets/Widget.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "widgets/Panel.h"
#include "widgets/UIRoot.h"

namespace widgets {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

namespace {
// Alpha of the nearest widget or panel above `go` (not on it), 1 when there is none.
float ParentAlpha(const GameObject* go) {
    for (const GameObject* g = go->parent(); g; g = g->parent()) {
        if (auto* w = g->GetComponent<Widget>()) return w->finalAlpha();
        if (auto* p = g->GetComponent<Panel>()) return p->finalAlpha();
    }
    return 1;
}

// What an anchor target's rectangle is taken from: a widget, a clipping panel, or the screen of a UI root.
struct RectSource {
    const Widget* widget = nullptr;
    const Panel* panel = nullptr;
    const UIRoot* root = nullptr;
};

RectSource FindRectSource(GameObject* target) {
    RectSource s;
    if (!target) return s;
    if ((s.widget = target->GetComponent<Widget>())) return s;
    if (auto* p = target->GetComponent<Panel>(); p && p->clipping != Panel::Clipping::None) {
        s.panel = p;
        return s;
    }
    s.root = target->GetComponent<UIRoot>();
    if (!s.root && target->parent()) s.root = target->parent()->GetComponentInParent<UIRoot>();
    return s;
}

// The rectangle (left, bottom, right, top) of an anchor target, in world space.
bool TargetRect(const RectSource& s, Vector3& bl, Vector3& tr) {
    if (s.widget) {
        auto c = s.widget->worldCorners();
        bl = c[0], tr = c[2];
        return true;
    }
    if (s.panel) {
        auto c = s.panel->worldCorners();
        bl = c[0], tr = c[2];
        return true;
    }
    if (!s.root) return false;
    Vector2 size = s.root->screenSize();
    const engine::Transform& t = s.root->transform();
    bl = t.TransformPoint({-size.x * 0.5f, -size.y * 0.5f, 0});
    tr = t.TransformPoint({size.x * 0.5f, size.y * 0.5f, 0});
    return true;
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
}  // namespace

float Widget::finalAlpha() const { return color_.a * ParentAlpha(gameObject()); }

bool Widget::IsVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

void Widget::SetDimensions(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    OnDimensionsChanged();
}

void Widget::SetDimensionsQuietly(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void Widget::SetRawPivot(Pivot pivot) { pivot_ = pivot; }

void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    Vector3 before = worldCorners()[0];
    pivot_ = pivot;
    Vector3 after = worldCorners()[0];
    engine::Transform& t = transform();
    t.SetPosition(t.position() + (before - after));
}

std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    float x0 = -po.x * w, y0 = -po.y * h, x1 = x0 + w, y1 = y0 + h;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto c = localCorners();
    const engine::Transform& t = transform();
    for (auto& v : c) v = t.TransformPoint(v);
    return c;
}

Panel* Widget::panel() const { return gameObject()->GetComponentInParent<Panel>(); }

int Widget::raycastDepth() const {
    Panel* p = panel();
    return p ? p->depth * 1000 + depth_ : depth_;
}

void Widget::SetAnchors(const AnchorPoint& left, const AnchorPoint& bottom, const AnchorPoint& right, const AnchorPoint& top) {
    leftAnchor_ = left;
    bottomAnchor_ = bottom;
    rightAnchor_ = right;
    topAnchor_ = top;
    anchorInputs_.reset();
    SetCallbackIdle(engine::eBehaviourCallback::Update, !updatesEveryFrame_ && !isAnchored());
}

void Widget::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
    SetAnchors({target, 0, left}, {target, 0, bottom}, {target, 1, right}, {target, 1, top});
}

void Widget::ResetAnchors() { SetAnchors({}, {}, {}, {}); }

void Widget::UpdateEveryFrame() {
    updatesEveryFrame_ = true;
    SetCallbackIdle(engine::eBehaviourCallback::Update, false);
}

bool Widget::isAnchored() const {
    return leftAnchor_.target || bottomAnchor_.target || rightAnchor_.target || topAnchor_.target;
}

// Everything the anchoring reads: this widget's frame (its own values and every parent's), size and pivot,
// and for each side what its target's rectangle comes from. A clipping panel's region has no such summary,
// so a side on one always counts as changed.
struct Widget::AnchorInputs {
    struct Side {
        uint64_t frame = 0;  // the target widget's or root's frame version; 0: no rectangle
        uint32_t a = 0, b = 0, c = 0;  // a widget's width, height and pivot; a root's screen width and height
        bool operator==(const Side&) const = default;
    };
    struct Reading {
        uint64_t frame = 0;
        int width = 0, height = 0;
        Pivot pivot = Pivot::Center;
        std::array<Side, 4> sides{};
        bool operator==(const Reading&) const = default;
    };
    Reading read;
    bool readKept = false;  // `read` is what a pass that changed nothing read
    // The first target's rectangle source, kept while the target is the same live object with the same
    // components in the same order: a widget of its own, or a root of its own beside no panel.
    struct Source {
        bool kept = false;
        const GameObject* target = nullptr;
        uint32_t slot = 0, generation = 0;
        size_t count = 0;
        std::array<std::pair<uint32_t, uint32_t>, 4> components{};
        RectSource source;

        // The kept source still holds for `target`.
        bool Holds(const GameObject* target) const {
            if (!kept || target != this->target || target->InstanceId() != slot || target->Generation() != generation)
                return false;
            const auto& list = target->components();
            if (list.size() != count) return false;
            for (size_t i = 0; i < count; ++i)
                if (list[i]->InstanceId() != components[i].first || list[i]->Generation() != components[i].second) return false;
            return true;
        }

        RectSource Of(GameObject* target) {
            if (Holds(target)) return source;
            const auto& list = target->components();
            source = FindRectSource(target);
            kept = list.size() <= components.size() &&
                   (source.widget || (source.root && source.root->gameObject() == target && !target->GetComponent<Panel>()));
            this->target = target;
            slot = target->InstanceId();
            generation = target->Generation();
            count = list.size();
            for (size_t i = 0; i < count && kept; ++i) components[i] = {list[i]->InstanceId(), list[i]->Generation()};
            return source;
        }
    } source;

    // Whether the widget reads now what the last pass that changed nothing read, for the usual anchoring: every
    // side on one target whose source is kept. False where that does not hold: the full reading decides then.
    bool ReadsTheSame(const Widget& w, const AnchorPoint* const (&points)[4]) const {
        if (!readKept) return false;
        const int sideCount = oneTarget ? 1 : 4;  // one target: the reading gave every side the same
        const GameObject* found = nullptr;
        Side foundSide;
        for (int i = 0; i < sideCount; ++i) {
            const GameObject* target = points[i]->target.get();
            if (!target) {
                if (!(read.sides[i] == Side{})) return false;
                continue;
            }
            if (target != found) {
                if (found || !source.Holds(target)) return false;
                found = target;
                if (const Widget* tw = source.source.widget) {
                    foundSide = {tw->transform().currentFrameVersion(), static_cast<uint32_t>(tw->width_),
                                 static_cast<uint32_t>(tw->height_), static_cast<uint32_t>(tw->pivot_)};
                } else if (const UIRoot* r = source.source.root) {
                    Vector2 size = r->screenSize();
                    foundSide = {r->transform().currentFrameVersion(), Bits(size.x), Bits(size.y), 0};
                } else {
                    return false;
                }
            }
            if (!(read.sides[i] == foundSide)) return false;
        }
        return read.frame == w.transform().currentFrameVersion() && read.width == w.width_ && read.height == w.height_ &&
               read.pivot == w.pivot_;
    }

    // Every side holds the same reference (set so when made: the anchors do not change while it lives), so
    // all four sides resolve alike, alive or gone.
    bool oneTarget = false;
};

Widget::Widget() { SetCallbackIdle(engine::eBehaviourCallback::Update, true); }
Widget::~Widget() = default;

void Widget::UpdateAnchors() {
    if (!isAnchored()) return;
    engine::Transform& t = transform();

    if (!anchorInputs_) {
        anchorInputs_ = std::make_unique<AnchorInputs>();
        const GameObject* first = leftAnchor_.target.get();
        anchorInputs_->oneTarget = first && rightAnchor_.target == first && bottomAnchor_.target == first &&
                                   topAnchor_.target == first;
    }
    AnchorInputs& kept = *anchorInputs_;
    // Sides usually share one target: its rectangle's source is found once, not once per side.
    const AnchorPoint* points[4] = {&leftAnchor_, &rightAnchor_, &bottomAnchor_, &topAnchor_};
    if (kept.ReadsTheSame(*this, points)) return;  // what the reading below would find, read without building it
    RectSource sources[4];
    AnchorInputs::Reading read;
    bool summarised = true;
    GameObject* found = nullptr;
    RectSource foundSource;
    AnchorInputs::Side foundSide;
    for (int i = 0; i < 4; ++i) {
        GameObject* target = points[i]->target.get();
        if (!target) continue;
        if (target != found) {
            foundSource = found ? FindRectSource(target) : kept.source.Of(target);
            found = target;
            foundSide = {};
            if (const Widget* w = foundSource.widget) {
                foundSide = {w->transform().currentFrameVersion(), static_cast<uint32_t>(w->width_),
                             static_cast<uint32_t>(w->height_), static_cast<uint32_t>(w->pivot_)};
            } else if (const UIRoot* r = foundSource.root) {
                Vector2 size = r->screenSize();
                foundSide = {r->transform().currentFrameVersion(), Bits(size.x), Bits(size.y), 0};
            } else if (foundSource.panel) {
                summarised = false;
            }
        }
        sources[i] = foundSource;
        read.sides[i] = foundSide;
    }
    read.frame = t.currentFrameVersion();
    read.width = width_;
    read.height = height_;
    read.pivot = pivot_;
    // The same inputs as a pass that changed nothing give the same nothing.
    if (summarised && kept.readKept && kept.read == read) return;
    kept.read = read;
    kept.readKept = summarised;

    engine::Transform* parent = t.parent();
    auto toParent = [&](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    Vector3 scale = t.localScale();
    float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;

    // Current sides in the parent's space; an unanchored side stays where it is.
    auto corners = worldCorners();
    Vector3 bl = toParent(corners[0]), tr = toParent(corners[2]);
    float sides[4] = {bl.x, tr.x, bl.y, tr.y};  // left, right, bottom, top
    GameObject* rectOf = nullptr;
    bool haveRect = false;
    Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
        const AnchorPoint& a = *points[i];
        GameObject* target = a.target.get();
        if (!target) continue;
        if (target != rectOf) {
            rectOf = target;
            Vector3 tbl, ttr;
            haveRect = TargetRect(sources[i], tbl, ttr);
            if (haveRect) lo = toParent(tbl), hi = toParent(ttr);
        }
        if (!haveRect) continue;
        sides[i] = i < 2 ? lo.x + (hi.x - lo.x) * a.relative + a.absolute : lo.y + (hi.y - lo.y) * a.relative + a.absolute;
    }
    float left = sides[0], right = sides[1], bottom = sides[2], top = sides[3];

    int w = static_cast<int>(std::lround((right - left) / sx));
    int h = static_cast<int>(std::lround((top - bottom) / sy));
    SetDimensions(w, h);
    Vector2 po = pivotOffset();
    Vector3 pos = t.localPosition();
    t.SetLocalPosition({left + (right - left) * po.x, bottom + (top - bottom) * po.y, pos.z});
}

void Widget::OnEnable() { UpdateAnchors(); }

void Widget::Update() {
    if (anchorUpdate == AnchorUpdate::OnUpdate) UpdateAnchors();
}

}  // namespace widgets
