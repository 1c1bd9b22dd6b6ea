/*
 * Shows a text bubble above a unit's head for a set time and gives the pooled object back
 * afterwards. Init binds a balloon to its unit and pool handle, while Show gives a bound one new
 * text and a fresh time; both start coInit, which fits the frame to the text. FixedUpdate follows
 * the unit and counts the time until DoHide. The handle `poi` doubles as the sign that the balloon
 * is in use.
 */
#include "combat/Balloon.h"

#include "battle/GameManager.h"
#include "combat/BalloonManager.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

void Balloon::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        Balloon* b = go->AddComponent<Balloon>();
        b->panel = go->AddComponent<widgets::Panel>();
        engine::GameObject* holder = engine::GameObject::Create("Content", go);
        b->contentObject = holder;
        b->frame = engine::GameObject::Create("Frame", holder)->AddComponent<widgets::Sprite>();
        auto* label = engine::GameObject::Create("Label", holder)->AddComponent<widgets::Label>();
        // The label grows with its text, and coInit derives the frame's size from it.
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        b->content = label;
        b->bottom = engine::GameObject::Create("Bottom", holder);
        return go;
    });
}

void Balloon::Init(std::shared_ptr<PoolingObjectInfo> pooled, const std::string& text, Unit* owner, float duration) {
    // Without an owner nothing is touched, not even `poi`.
    if (!owner) return;
    poi = std::move(pooled);
    unit = owner;
    if (engine::GameObject* c = contentObject.get()) c->SetActive(true);
    showTime = duration;
    sumTime = 0;
    if (widgets::Panel* p = panel.get()) p->depth = 0;
    UpdatePos();
    StartCoroutine(coInit(text));
}

void Balloon::Show(const std::string& text, float duration) {
    if (engine::GameObject* c = contentObject.get()) c->SetActive(true);
    sumTime = 0;
    showTime = duration;
    UpdatePos();
    StartCoroutine(coInit(text));
}

// The text is taken by value because the coroutine continues after its caller has returned; a
// reference could dangle by then.
engine::Routine Balloon::coInit(std::string text) {
    if (widgets::Label* l = content.get()) l->SetText(text);
    // The printed size is read one frame after the text is set, so that it belongs to the new
    // text. A text of 100 by 20 then gets a frame of 130 by 43.
    co_await engine::NextFrame{};
    widgets::Label* l = content.get();
    if (widgets::Sprite* f = frame.get(); f && l)
        f->SetDimensions(static_cast<int>(l->printedSize().x) + 30, static_cast<int>(l->printedSize().y) + 23);
    UpdatePos();
}

void Balloon::UpdatePos() {
    Unit* u = unit.get();
    // When the unit is gone the balloon stays at its last place until its time runs out.
    if (!u) return;
    const engine::Vector2 p = ExtensionMethods::ToUIPosFromWorldPos(u->GetHeadPos());
    gameObject()->transform().SetPosition({p.x, p.y, 0});
}

void Balloon::FixedUpdate() {
    if (!poi) return;  // idle in the pool
    GameManager* game = GameManager::Instance();
    // A pause stops the countdown as well as the following.
    if (!GameManager::inited || game->IsPause()) return;
    UpdatePos();
    if (sumTime < showTime) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    sumTime = 0;
    DoHide();
}

void Balloon::DoHide() {
    gameObject()->SetActive(false);
    BalloonManager::Instance()->DoDestroy(this);
    // Moving the handle out leaves `poi` null, so FixedUpdate idles and a second DoHide cannot
    // return the object twice. The pool gets it last, after the balloon is hidden and
    // BalloonManager has been told.
    if (std::shared_ptr<PoolingObjectInfo> pooled = std::move(poi)) PoolingManager::Instance()->ReturnInPooling(pooled);
}
