#pragma once
// Where the side notices learn of each other. Each notice registers the object that is its visible part;
// a notice is shown while that object is active itself. A notice places itself (or hides) from what
// the others answer here, so no notice needs another's class. A notice not built or not registered reads
// as not shown; a destroyed object reads as not shown.
#include <functional>
#include <initializer_list>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/eSideNotice.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class SideNotices {
public:
    static void Register(eSideNotice notice, engine::GameObject* main);  // replaces an earlier one
    static bool IsShow(eSideNotice notice);
    static int CountShown(std::initializer_list<eSideNotice> notices);
    static bool AnyShown(std::initializer_list<eSideNotice> notices) { return CountShown(notices) > 0; }

    // The parts a notice builds when its layout holds none: "Main" (hidden) under `holder`, with "Content",
    // whose "Item" is the icon that calls `onTouch` and whose "Title" is the label.
    struct Parts {
        engine::GameObject* main;
        engine::GameObject* content;
        widgets::Sprite* icon;
        widgets::Label* title;
    };
    static Parts MakeParts(engine::GameObject* holder, std::function<void()> onTouch);

    // Calls onShown(true) each time `main` is shown and onShown(false) each time it is hidden or goes, by
    // whoever does it, so that a notice whose step has nothing to do while hidden can leave the step. Only
    // for a `main` that is a child of the notice's own object: while the notice runs, shown is then active
    // in the hierarchy. Answers whether it watches.
    static bool WatchShown(engine::GameObject* notice, engine::GameObject* main, std::function<void(bool)> onShown);
    // A notice leaves its fixed step while `main` is hidden, where WatchShown can watch it; setIdle is the
    // notice's own SetCallbackIdle.
    template <class Notice>
    static void RestWhileHidden(Notice* notice, engine::GameObject* main,
                                void (engine::Behaviour::*setIdle)(engine::eBehaviourCallback, bool)) {
        const engine::Ref<Notice> self(notice);
        const auto rest = [self, setIdle](bool shown) {
            if (Notice* n = self.get()) (n->*setIdle)(engine::eBehaviourCallback::FixedUpdate, !shown);
        };
        if (WatchShown(notice->gameObject(), main, rest)) rest(main->activeSelf());
    }

    // The notices' blink, one step of `frameTime`: the elapsed time of the half period of `time` seconds
    // grows (clamped), the icon's alpha is the curve at that share (read backwards while inverseEffect),
    // and at the end of the half the time starts again in the other direction. Answers the alpha.
    static float Blink(float& sumTime, bool& inverseEffect, float frameTime, float time, const engine::AnimationCurve& curve);
};
