/*
 * Keeps one table of the side notices' visible parts and answers from it which are shown. A notice
 * registers its main object; IsShow and CountShown then look at that object's active flag, so
 * nothing has to be reported when it changes. MakeParts, WatchShown and Blink are helpers that do
 * not touch the table.
 */
#include "ui/SideNotices.h"

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

// The table is created on first use, with every entry empty until Register fills it. Entries are
// Refs, so they do not keep an object alive.
std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(eSideNotice::Max)>& Mains() {
    static std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(eSideNotice::Max)> mains;
    return mains;
}

// Lives on a notice's visible part and reports it shown and hidden.
class SideNoticeShownWatch : public engine::Behaviour {
public:
    std::function<void(bool)> onShown;

protected:
    void OnEnable() override {
        if (onShown) onShown(true);
    }
    void OnDisable() override {
        if (onShown) onShown(false);
    }
};

// Max is the size of the table and not a notice, so it is refused along with negative values
// before any indexing.
bool InRange(eSideNotice notice) { return static_cast<int>(notice) >= 0 && notice < eSideNotice::Max; }

}  // namespace

SideNotices::Parts SideNotices::MakeParts(engine::GameObject* holder, std::function<void()> onTouch) {
    Parts parts{};
    parts.main = engine::GameObject::Create("Main", holder);
    parts.content = engine::GameObject::Create("Content", parts.main);
    engine::GameObject* item = engine::GameObject::Create("Item", parts.content);
    parts.icon = item->AddComponent<widgets::Sprite>();
    item->AddComponent<widgets::TouchBox>();
    item->AddComponent<widgets::Button>()->onClick.push_back(std::move(onTouch));
    parts.title = engine::GameObject::Create("Title", parts.content)->AddComponent<widgets::Label>();
    parts.main->SetActive(false);
    return parts;
}

bool SideNotices::WatchShown(engine::GameObject* notice, engine::GameObject* main, std::function<void(bool)> onShown) {
    // Only a direct child is accepted; a main deeper under the notice gives false and no watch is
    // added.
    if (!notice || !main || main->transform().parent() != &notice->transform()) return false;
    // The callback is set after the component is added, so the present state is not reported.
    // RestWhileHidden therefore calls its own function once after a successful watch.
    main->AddComponent<SideNoticeShownWatch>()->onShown = std::move(onShown);
    return true;
}

void SideNotices::Register(eSideNotice notice, engine::GameObject* main) {
    if (InRange(notice)) Mains()[static_cast<size_t>(notice)] = main;
}

bool SideNotices::IsShow(eSideNotice notice) {
    if (!InRange(notice)) return false;
    const engine::GameObject* main = Mains()[static_cast<size_t>(notice)].get();
    // Reads the object's own flag, so a hidden parent does not make the notice count as hidden.
    return main && main->activeSelf();
}

// The caller keeps sumTime and inverseEffect between steps, and time must be above zero because it
// divides. With time 1, sumTime 0.9 and a step of 0.2, the sum is clamped to 1 and the curve is
// read at 1; then sumTime returns to 0 and the direction flips, so the next 0.2 reads the curve at
// 0.8.
float SideNotices::Blink(float& sumTime, bool& inverseEffect, float frameTime, float time,
                         const engine::AnimationCurve& curve) {
    sumTime = engine::Mathf::Clamp(sumTime + frameTime, 0, time);
    const float v = curve.Evaluate(inverseEffect ? (time - sumTime) / time : sumTime / time);
    if (sumTime >= time) {
        sumTime = 0;
        inverseEffect = !inverseEffect;
    }
    return v;
}

int SideNotices::CountShown(std::initializer_list<eSideNotice> notices) {
    int n = 0;
    // A notice named twice in the list is counted twice.
    for (eSideNotice notice : notices) n += IsShow(notice) ? 1 : 0;
    return n;
}
