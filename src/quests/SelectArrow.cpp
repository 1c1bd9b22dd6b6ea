/*
 * Shows one shared arrow over a target object and follows it while shown. Show stores the target
 * and depth, restarts the bobbing and wakes the fixed step; Hide clears the target and puts the
 * step to sleep. Each step first places the whole arrow, then moves the icon and scales the label
 * from one curve value, and turns the direction at the end of a run.
 */
#include "quests/SelectArrow.h"

#include "core/Locale.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "worldmap/WorldMap.h"

// ---- what callers use

void SelectArrow::DoShow(engine::GameObject* target, int depth) { Instance()->Show(target, depth); }

void SelectArrow::DoHide() { Instance()->Hide(); }

bool SelectArrow::IsShow() { return Instance()->shown_; }

engine::GameObject* SelectArrow::Target() {
    SelectArrow* a = Instance();
    return a->shown_ ? a->pivot.get() : nullptr;
}

// Keeps the last depth after Hide, unlike Target, which turns null.
int SelectArrow::Depth() { return Instance()->depth_; }

// ---- the arrow

void SelectArrow::Show(engine::GameObject* target, int depth) {
    pivot = target;
    depth_ = depth;
    if (widgets::Panel* p = panel.get()) p->depth = depth;
    widgets::Label* label = touch.get();
    if (label) {
        const engine::Vector3& o = orgTouchHerePos;
        // A nonzero rest position such as (0, -40, 0) has a squared length of 1600 and is not read
        // again; by then UpdatePosition may have moved the label.
        if (o.x * o.x + o.y * o.y + o.z * o.z < 1e-10f) orgTouchHerePos = label->transform().localPosition();
        UIManager* ui = UIManager::Instance();
        label->font = DataManager::GetSystemLanguage() == engine::SystemLanguage::English ? ui->combatTextFont
                                                                                         : ui->defaultBoldFont;
        label->SetText(Locale::Text("터치"));
    }
    const eLayerType layer = depth < WINDOW_LAYER_DEPTH ? eLayerType::UI : eLayerType::MessageBox;
    Util::SetLayer(&transform(), layer, true);
    sumTime = 0;
    inverse = false;
    UpdatePosition();
    if (engine::GameObject* graphic = icon.get()) graphic->transform().SetLocalPosition({0, 0, 0});
    if (label) label->transform().SetLocalScale({1, 1, 1});
    shown_ = true;
    // Undoes the idle state that Hide set; without it the shown arrow would neither follow nor
    // bob.
    SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, false);
    if (engine::GameObject* go = arrow.get()) go->SetActive(true);
}

void SelectArrow::Hide() {
    shown_ = false;
    SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true);  // a hidden arrow has no step
    pivot.reset();
    if (engine::GameObject* go = arrow.get()) go->SetActive(false);
}

void SelectArrow::UpdatePosition() {
    engine::GameObject* target = pivot.get();
    if (!shown_ || !target) return;
    // Set anew from the target each time, so the raise added below does not build up from step to
    // step.
    transform().SetPosition(target->transform().position());
    widgets::Label* label = touch.get();
    if (WorldMap::IsShow()) {
        if (label) label->transform().SetLocalPosition(orgTouchHerePos - engine::Vector3{0, WORLD_MAP_LABEL_DROP, 0});
        return;
    }
    if (label) label->transform().SetLocalPosition(orgTouchHerePos);
    transform().SetLocalPosition(transform().localPosition() + engine::Vector3{0, RAISE, 0});
}

void SelectArrow::FixedUpdate() {
    if (!shown_) return;
    UpdatePosition();
    sumTime = engine::Mathf::Clamp(sumTime + engine::Time::deltaTime(), 0, ANI_TIME);
    // A quarter into a run the curve is read at 0.25, or at 0.75 when inverse, so the way back
    // retraces the way up.
    v = curve.Evaluate(inverse ? (ANI_TIME - sumTime) / ANI_TIME : sumTime / ANI_TIME);
    if (engine::GameObject* graphic = icon.get()) graphic->transform().SetLocalPosition({0, BOB_HEIGHT * v, 0});
    if (widgets::Label* label = touch.get()) {
        const float s = 1 + 0.1f * v;
        label->transform().SetLocalScale({s, s, s});
    }
    // The clamp lets sumTime land exactly on ANI_TIME, so each run reaches the curve's end before
    // it turns.
    if (sumTime >= ANI_TIME) {
        sumTime = 0;
        inverse = !inverse;
    }
}
