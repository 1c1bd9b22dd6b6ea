/*
 * Runs one floating number from its start to its return to the pool. Show stores what to display
 * and starts one of two coroutines, which set the text and then animate size, height and fade
 * frame by frame. Meanwhile BattleUpdate, called by the manager, keeps the object at the target's
 * head and lifts the label by its place in the stack. Both sides write the same transform, so the
 * rise builds on the position the battle step left. DoDestroy ends the number by taking it off the
 * manager's list and giving its object back.
 */
#include "combat/CombatText.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "battle/GameManager.h"
#include "combat/CombatTextManager.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"

namespace {

constexpr float NORMAL_POP_TIME = 0.3f;     // battle seconds
constexpr float CRITICAL_POP_TIME = 0.6f;   // battle seconds
constexpr float RISE_TIME = 0.6f;           // battle seconds
constexpr float HOLD_TIME = 0.2f;           // engine seconds after the pop
constexpr float RISE_HEIGHT = 0.09f;        // world units at a curve value of 1

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

bool SmallText() { return GameOption::GetOptionValue(eOptionType::CombatTextSize) == 1; }

float BattleTime() { return GameManager::Instance()->GetDeltaTime(true); }

}  // namespace

void CombatText::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        CombatText* number = go->AddComponent<CombatText>();
        // The label sits on a child object: the stack offset moves the child, while the parent
        // holds the head position, the pop scale and the rise. Neither overwrites the other.
        engine::GameObject* labelObject = engine::GameObject::Create("Label", go);
        auto* label = labelObject->AddComponent<widgets::Label>();
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        label->SetSupportEncoding(false);
        number->text = label;
        return go;
    });
}

void CombatText::Show(eCombatTextType type, eDamageType kind, Unit* unit, int64_t value) {
    gameObject()->SetActive(true);
    widgets::Label* label = text.get();
    // Set on every use, because an evade may have left the bold default font on this pooled label.
    if (label) label->font = UIManager::Instance()->combatTextFont;
    combatTextType = type;
    damageType = kind;
    target = unit;
    amount = value;
    targetHashCode = unit ? unit->hashCode : 0;
    // Must be cleared before GetOffSetY, which never lowers it; otherwise a reused number would
    // start at the height of its last use. The type is stored earlier because GetOffSetY reads it
    // too.
    offsetY = 0;
    if (label) label->gameObject()->transform().SetLocalPosition({0, GetOffSetY(), 0});
    SetCurPos();
    if (label) {
        label->SetText("");
        label->SetColor(engine::Color::white());
    }
    if (type == eCombatTextType::CriticalDamage) CriticalEffect();
    else NormalEffect();
}

void CombatText::NormalEffect() { StartCoroutine(coNormalEffect()); }
void CombatText::CriticalEffect() { StartCoroutine(coCriticalEffect()); }

void CombatText::BattleUpdate(int stack, const ExtensionMethods::UIPosScene& scene) {
    if (widgets::Label* label = text.get()) label->gameObject()->transform().SetLocalPosition({0, GetOffSetY(stack), 0});
    // After the target dies the number stops following it, but the label still climbs when newer
    // numbers push it up.
    if (!IsTargetIsNullOrDead()) SetCurPos(scene);
}

Unit* CombatText::GetTarget() const { return target.get(); }

engine::Vector2 CombatText::GetTargetPos() const {
    Unit* u = target.get();
    return u ? u->GetHeadPos() : lastPos;
}

void CombatText::SetCurPos() { SetCurPos(ExtensionMethods::ReadUIPosScene()); }

void CombatText::SetCurPos(const ExtensionMethods::UIPosScene& scene) {
    Unit* u = target.get();
    if (!u) return;
    // Kept as the anchor for the rest of the animation once the target is dead or gone.
    lastPos = ExtensionMethods::ToUIPosFromWorldPos(u->GetHeadPos(), headOnScreen, scene);
    engine::Transform& t = gameObject()->transform();
    const engine::Transform* parent = t.parent();
    if (!parent) {
        t.SetPosition({lastPos.x, lastPos.y, 0});
        return;
    }
    // What SetPosition works out, the parent's frame read by its version (never given to another frame).
    const uint64_t frame = parent->currentFrameVersion();
    // Compared as bits rather than as floats: a NaN then equals itself and is not worked out again
    // on each step, while 0 and -0 count as different.
    const uint32_t x = std::bit_cast<uint32_t>(lastPos.x), y = std::bit_cast<uint32_t>(lastPos.y);
    if (!placed.kept || placed.parent != parent || placed.parentFrame != frame || placed.x != x || placed.y != y)
        placed = {parent, frame, x, y, parent->InverseTransformPoint({lastPos.x, lastPos.y, 0}), true};
    t.SetLocalPosition(placed.local);
}

engine::Vector3 CombatText::WorldPoint() {
    engine::Transform& t = gameObject()->transform();
    const engine::Transform* parent = t.parent();
    if (!parent) return t.position();
    const uint64_t frame = parent->currentFrameVersion();
    const engine::Vector3 local = t.localPosition();
    // What position() works out from the parent's frame and the local point, read by the frame's version.
    if (!here_.kept || here_.parent != parent || here_.parentFrame != frame || std::memcmp(&here_.local, &local, sizeof local) != 0)
        here_ = {parent, frame, local, t.position(), true};
    return here_.world;
}

float CombatText::GetOffSetY() {
    if (combatTextType == eCombatTextType::CriticalDamage) return 0;
    return GetOffSetY(CombatTextManager::Instance()->GetOffset(this));
}

float CombatText::GetOffSetY(int n) {
    if (combatTextType == eCombatTextType::CriticalDamage) return 0;
    // The newest number has n = 1 and offset 0; n = 3 gives 2 * 14.025 = 28.05. The max keeps a
    // number at its height when newer ones end: falling back to n = 2 still returns 28.05. It also
    // turns n = 0 into 0 rather than a negative offset.
    offsetY = std::max(offsetY, static_cast<float>(n - 1) * STACK_STEP);
    return offsetY;
}

bool CombatText::IsTargetIsNullOrDead() const {
    Unit* u = target.get();
    return !u || u->IsDead();
}

void CombatText::DoDestroy() {
    if (widgets::Label* label = text.get()) label->SetText("");
    // Leaves the list before the object goes back to the pool, so the manager does not keep
    // stepping an object that may be handed out again.
    CombatTextManager::Instance()->Remove(this);
    // Moving poi out empties the member, so a second call has nothing to return and the object
    // cannot go into the pool twice.
    if (std::shared_ptr<PoolingObjectInfo> pooled = std::move(poi)) PoolingManager::Instance()->ReturnInPooling(pooled);
}

std::string CombatText::GetDamageText(int64_t value) { return ExtensionMethods::ToAbbFormat(value, true); }

void CombatText::SetLabelScale(float x, float y) { gameObject()->transform().SetLocalScale({x, y, 1}); }

engine::Routine CombatText::coNormalEffect() {
    CombatTextManager* manager = CombatTextManager::Instance();
    widgets::Label* label = text.get();
    if (!label) co_return;
    // The count includes this number, so a lone one gets depth 3 and the third on the same target
    // gets 5, each newer one above the older.
    label->SetDepth(manager->GetCount(this) + 2);
    int size = SmallText() ? 18 : 28;
    label->applyGradient = true;
    label->gradientTop = engine::Color::white();
    label->gradientBottom = engine::Color::white();
    // The order of the tests matters: a heal wins over everything, and an evade is caught before
    // the damage kind, so it shows the word and not its amount. Any other kind that is not
    // physical falls to the last branch.
    if (damageType == eDamageType::Heal) {
        label->SetColor(Rgb(0, 255, 23));
        label->SetText(Format::Str("+{0}", GetDamageText(amount)));
    } else if (combatTextType == eCombatTextType::Evade) {
        label->gradientBottom = Rgb(255, 227, 0);
        label->SetColor(engine::Color::white());
        if (DataManager::IsMultibyteLanguage()) label->font = UIManager::Instance()->defaultBoldFont;
        label->SetText(Locale::Text("회피"));
        // The word is set smaller than a number: 28 becomes 23, or 18 becomes 13 with small text.
        size -= 5;
    } else if (damageType == eDamageType::PhysicsDamage) {
        label->gradientBottom = Rgb(216, 216, 216);
        label->SetColor(engine::Color::white());
        label->SetText(GetDamageText(amount));
    } else {
        label->SetColor(Rgb(135, 146, 255));
        label->SetText(GetDamageText(amount));
    }
    label->SetFontSize(size);

    // Pop.
    const engine::Vector3 s = gameObject()->transform().localScale();
    float t = 0;
    while (t < NORMAL_POP_TIME) {
        co_await engine::NextFrame{};
        // The clamp makes the last pass read the curve exactly at its end, whatever the frame
        // length, so the pop finishes at the curve's final value.
        t = std::min(t + BattleTime(), NORMAL_POP_TIME);
        const float k = manager->normalCurve.Evaluate(t / NORMAL_POP_TIME);
        SetLabelScale(s.x * k, s.y * k);
    }
    co_await engine::WaitForSeconds{HOLD_TIME};

    // Rise and fade from where the battle step put the number, or from the last head position.
    const engine::Color rgb = label->color();
    t = 0;
    while (t < RISE_TIME) {
        co_await engine::NextFrame{};
        engine::Vector2 base = lastPos;
        // With a living target the battle step has moved the object back to the head, so its
        // present point is a base without the last rise. Without that reset each frame's rise
        // would add to the one before. For a dead target no reset comes, so the stored lastPos is
        // the base.
        if (!IsTargetIsNullOrDead()) {
            const engine::Vector3 here = WorldPoint();
            base = {here.x, here.y};
        }
        t = std::min(t + BattleTime(), RISE_TIME);
        // r runs from 1 to 2 and drives everything: halfway it is 1.5, which gives a lift of
        // 0.135, an alpha of 0.5 and a scale of 0.55. At the end the alpha is 0.
        const float r = manager->positionCurve.Evaluate(t / RISE_TIME);
        gameObject()->transform().SetPosition({base.x, base.y + r * RISE_HEIGHT, 0});
        label->SetColor({rgb.r, rgb.g, rgb.b, 2 - r});
        const float scale = 1 - 0.3f * r;
        gameObject()->transform().SetLocalScale({scale, scale, scale});
    }
    co_await engine::NextFrame{};
    DoDestroy();
}

engine::Routine CombatText::coCriticalEffect() {
    CombatTextManager* manager = CombatTextManager::Instance();
    widgets::Label* label = text.get();
    if (!label) co_return;
    // Critical depths lie in 1000 to 1999, above normal numbers, whose depth is just the target's
    // count plus 2.
    label->SetDepth(manager->GetDepth() + 1000);
    label->applyGradient = true;
    label->gradientTop = engine::Color::white();
    label->gradientBottom = engine::Color::white();
    label->SetColor(Rgb(255, 47, 47));
    label->SetFontSize(SmallText() ? 20 : 32);
    label->SetText(GetDamageText(amount));

    const engine::Vector3 s = gameObject()->transform().localScale();
    float t = 0;
    while (t < CRITICAL_POP_TIME) {
        co_await engine::NextFrame{};
        t = std::min(t + BattleTime(), CRITICAL_POP_TIME);
        // The extra 1.3 applies to the whole curve: its peak of 1.3 at t = 0.24 shows as 1.69
        // times the size, and the number then rests at 1.3 for the hold.
        const float k = manager->criticalCurve.Evaluate(t / CRITICAL_POP_TIME) * 1.3f;
        SetLabelScale(s.x * k, s.y * k);
    }
    co_await engine::WaitForSeconds{HOLD_TIME};
    DoDestroy();
}
