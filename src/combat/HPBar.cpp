/*
 * Runs the health bar that follows a unit: a front bar that jumps to the new health, a trail that
 * slides after it, and a white flash on a loss. Bars are pooled, so Init has to prepare one for
 * each new owner and Remove stops its routines before giving it back. BattleUpdate moves the bar
 * and decides when it hides, while UpdateHPBar reacts to changed health. The hide timer links the
 * two: UpdateHPBar sets it back and BattleUpdate lets it run.
 */
#include "combat/HPBar.h"

#include <algorithm>
#include <cmath>

#include "battle/eUnitLevelType.h"
#include "battlemenu/Raid.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsUI.h"
#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// The name serves both as object name and as sprite name, so it must match a sprite of the atlas.
widgets::Sprite* MakeBar(engine::GameObject* parent, const char* name, int width, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* s = go->AddComponent<widgets::Sprite>();
    s->SetSpriteName(name);
    s->type = widgets::Sprite::Type::Filled;
    s->fillDirection = widgets::Sprite::FillDirection::Horizontal;
    s->SetDimensions(width, 8);
    s->SetDepth(depth);
    return s;
}

// The speed icon's 3x mark, once the boost bar's icon carries it.
template <typename Item>
bool Is3xSpeed(const Item& item) {
    // The member is looked for at compile time, which needs a template: an item type without
    // is3xSpeed still compiles and answers false.
    if constexpr (requires { item.is3xSpeed; }) return item.is3xSpeed;
    else return false;
}

}  // namespace

void HPBar::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        HPBar* hp = go->AddComponent<HPBar>();
        widgets::Sprite* f = MakeBar(go, "Frame", TEMPLATE_FRAME_WIDTH, 0);
        // MakeBar gives a filled sprite; the frame is switched to sliced because it keeps its full
        // length while the bars drain.
        f->type = widgets::Sprite::Type::Sliced;
        hp->frame = f;
        // Depth 1 lies between the frame and the front bar, so the trail shows only where the
        // front bar has already drained.
        hp->bar2 = MakeBar(go, "Bar2", TEMPLATE_BAR_WIDTH, 1);
        hp->bar = MakeBar(go, "Bar", TEMPLATE_BAR_WIDTH, 2);
        engine::GameObject* container = engine::GameObject::Create("UserNickname", go);
        container->transform().SetLocalPosition({0, -14, 0});
        container->SetActive(false);
        hp->userNicknameContainer = container;
        hp->nickname = container->AddComponent<widgets::Label>();
        hp->nickname->SetSupportEncoding(false);
        return go;
    });
}

// Clears what the previous owner left: nickname, running routines and colours. The nickname has to
// be emptied before ShowHPBar, which would otherwise bring the old name back. A null owner gets
// the enemy colour.
void HPBar::Init(std::shared_ptr<PoolingObjectInfo> pooled, Unit* owner) {
    poi = std::move(pooled);
    unit = owner;
    if (widgets::Sprite* b = bar.get()) b->SetFillAmount(1);
    if (engine::GameObject* c = userNicknameContainer.get()) c->SetActive(false);
    if (widgets::Label* n = nickname.get()) n->SetText("");
    inited = true;
    speedItem = BuffManager::Instance()->GetBuffItem(eBuffMenuType::Speed);
    StopRoutines();
    ReadTemplateWidths();
    const engine::Color c = owner && owner->IsAlly() ? ALLY_COLOR : ENEMY_COLOR;
    if (widgets::Sprite* b = bar.get()) b->SetColor(c);
    if (widgets::Sprite* b = bar2.get()) b->SetColor({c.r, c.g, c.b, TRAIL_ALPHA});
    orgColor = c;
    ShowHPBar(!(owner && owner->IsMaxHp()));
}

// A request to show is ignored for a raid boss and for a unit at full health; hiding always goes
// through. A nickname that is set is switched on in both cases, so the name stays visible while
// the bars are hidden.
void HPBar::ShowHPBar(bool show) {
    Unit* u = unit.get();
    if (u && u->unitLevelType == eUnitLevelType::RaidBoss && show) return;
    if (!show) sumTimeForHideHPBar = 0;
    else if (u && u->IsMaxHp()) return;
    SetBarsActive(show);
    widgets::Label* n = nickname.get();
    if (n && !n->text().empty())
        if (engine::GameObject* c = userNicknameContainer.get()) c->SetActive(true);
}

void HPBar::SetBarsActive(bool active) {
    for (widgets::Sprite* s : {frame.get(), bar.get(), bar2.get()})
        if (s) s->gameObject()->SetActive(active);
}

bool HPBar::IsShow() const {
    widgets::Sprite* f = frame.get();
    return f && f->gameObject()->activeSelf();
}

void HPBar::BattleUpdate() {
    if (!inited) return;
    Unit* u = unit.get();
    if (!u) return;
    engine::Vector3 anchor{u->GetCurPos().x, u->GetCurPos().y, 0};
    // The unit's own bar anchor wins; the unit's position is the fallback when it has none.
    if (engine::GameObject* a = u->hpBarPos.get()) anchor = a->transform().position();
    const engine::Vector2 ui = ExtensionMethods::ToUIPosFromWorldPos(
        ExtensionMethods::ToVector2(anchor), anchorOnScreen, ExtensionMethods::ReadUIPosScene());
    gameObject()->transform().SetPosition({ui.x, ui.y, 0});

    // A damaged unit's bars stay until HIDE_TIME has passed since the timer was last set back; at
    // full health they hide on the next step.
    if (!u->IsMaxHp()) {
        if (!IsShow()) return;
        if (sumTimeForHideHPBar < HIDE_TIME) {
            sumTimeForHideHPBar += engine::Time::deltaTime();
            return;
        }
    }
    ShowHPBar(false);
}

void HPBar::UpdateHPBar() {
    Unit* u = unit.get();
    if (!u) return;
    if (u->unitLevelType == eUnitLevelType::RaidBoss) {
        Raid::Instance()->SetHP(u->GetHPRatio());
        return;
    }
    widgets::Sprite* b = bar.get();
    widgets::Sprite* trail = bar2.get();
    if (!b || !trail) return;
    // Read from the trail and before it is changed below, so a second hit during a slide goes on
    // from where the trail stands. With the trail at 0.8 and health at 0.5, the front bar jumps to
    // 0.5 and the trail slides down to it.
    const float prev = trail->fillAmount();
    const float goal = u->GetHPRatio();
    if (goal != 1) sumTimeForHideHPBar = 0;
    b->SetFillAmount(goal);
    if (b->fillAmount() == 1) trail->SetFillAmount(1);
    // Healing leaves the trail where it is, except at full health, where it was set to 1 above.
    if (prev > goal && gameObject()->activeInHierarchy()) {  // routines need the bar object live
        StopRoutines();
        ieUpdateHP = StartCoroutine(coUpdateHP(prev, goal));
        ieUpdateHPEffect = StartCoroutine(coUpdateHPEffect());
    }
}

int HPBar::SpeedBoost() const {
    BuffItem* item = speedItem.get();
    if (!item || !item->enableBuff) return 0;
    return Is3xSpeed(*item) ? 3 : 2;
}

// Slides the trail along the curve: from 0.8 to 0.5, a curve value of 0.5 gives 0.8 - 0.5 * 0.3 =
// 0.65. Time is clamped to the duration, so the last step evaluates the curve exactly at its end.
// A speed boost shortens the slide.
engine::Routine HPBar::coUpdateHP(float prevRatio, float goalRatio) {
    const int boost = SpeedBoost();
    const float duration = boost == 3 ? 0.2f : boost == 2 ? 0.3f : 0.6f;
    const engine::AnimationCurve& curve = UIManager::Instance()->hpBarCurve;
    float t = 0;
    while (t < duration) {
        co_await engine::NextFrame{};
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
        if (widgets::Sprite* trail = bar2.get())
            trail->SetFillAmount(prevRatio - curve.Evaluate(t / duration) * (prevRatio - goalRatio));
    }
    ieUpdateHP = {};
}

engine::Routine HPBar::coUpdateHPEffect() {
    const int boost = SpeedBoost();
    const float duration = boost == 3 ? 0.15f : boost == 2 ? 0.2f : 0.3f;
    const engine::AnimationCurve& curve = UIManager::Instance()->animationOpenCurve;
    const engine::Color white = engine::Color::white();
    float t = 0;
    while (t < duration) {
        co_await engine::NextFrame{};
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
        // Clamped because a curve may overshoot, which would push the colour past its two ends. At
        // 0 the bar is white and at 1 it has orgColor again; halfway, a channel of 0.2 stands at
        // 0.6.
        const float k = std::clamp(curve.Evaluate(t / duration), 0.0f, 1.0f);
        if (widgets::Sprite* b = bar.get())
            b->SetColor({white.r + (orgColor.r - white.r) * k, white.g + (orgColor.g - white.g) * k,
                         white.b + (orgColor.b - white.b) * k, white.a + (orgColor.a - white.a) * k});
    }
    ieUpdateHPEffect = {};
}

void HPBar::StopRoutines() {
    if (ieUpdateHP) StopCoroutine(ieUpdateHP);
    if (ieUpdateHPEffect) StopCoroutine(ieUpdateHPEffect);
    ieUpdateHP = {};
    ieUpdateHPEffect = {};
}

// Call it after Init, which empties and hides the nickname.
void HPBar::SetUserNickName(const std::string& text) {
    if (widgets::Label* n = nickname.get()) n->SetText(text);
    if (engine::GameObject* c = userNicknameContainer.get()) c->SetActive(true);
}

// A frameWidth of 0 means not read yet. The widths are taken once, before any scaling, so SetScale
// always works from the template's size: 100 scaled by 0.8 and later by 0.5 ends at 50, not 40.
void HPBar::ReadTemplateWidths() {
    if (frameWidth != 0) return;
    if (widgets::Sprite* f = frame.get()) frameWidth = f->width();
    if (widgets::Sprite* b = bar.get()) barWidth = b->width();
}

void HPBar::SetScale(float scale) {
    ReadTemplateWidths();
    const int f = static_cast<int>(std::floor(static_cast<float>(frameWidth) * scale));
    const int w = static_cast<int>(std::floor(static_cast<float>(barWidth) * scale));
    if (widgets::Sprite* s = frame.get()) s->SetWidth(f);
    if (widgets::Sprite* s = bar.get()) s->SetWidth(w);
    if (widgets::Sprite* s = bar2.get()) s->SetWidth(w);
}

void HPBar::SetSow(bool /*show*/) { BattleUpdate(); }

// Clearing inited and unit turns later updates into no-ops, and dropping poi keeps a second call
// from returning the same object to the pool twice.
void HPBar::Remove() {
    StopRoutines();
    inited = false;
    unit.reset();
    if (poi) PoolingManager::Instance()->ReturnInPooling(poi);
    poi.reset();
}
