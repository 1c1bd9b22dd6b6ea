/*
 * Runs the hand that pops up over the stage's treasure chest. Show starts the coroutine coShow,
 * which places the hand, draws whether it opens the chest, grows it and then either opens the
 * chest or sets the shake going. Update does the shaking from the fields coShow leaves behind:
 * shake, forcePower and positionTemp. One routine handle is kept, so a new Show or a SetHide stops
 * the showing in progress.
 */
#include "itemui/MageHand.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void MageHand::Awake() {
    SetInstance(this);
    // A sprite already assigned is kept; otherwise one is made and left hidden until coShow wants
    // it.
    if (!hand) {
        engine::GameObject* go = engine::GameObject::Create("Hand", gameObject());
        hand = go->AddComponent<widgets::Sprite>();
        go->SetActive(false);
    }
}

bool MageHand::IsVisible() const {
    const widgets::Sprite* s = hand.get();
    return s && s->gameObject()->activeSelf();
}

// Also 0 while there is no user data, which makes Show do nothing.
float MageHand::GetChance() {
    const DataManager* data = DataManager::Instance();
    return data->userData ? data->userData->userArtifactData.GetAbilityValue(eArtifactAbilityType::MagesHand)
                          : 0.0f;
}

void MageHand::Init() {
    if (widgets::Sprite* s = hand.get()) {
        s->SetSpriteName("hand_touch1");
        s->gameObject()->SetActive(false);
    }
    canOpen = false;
}

void MageHand::Show() {
    if (GetChance() == 0.0f) return;
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(coShow());
}

void MageHand::SetHide() {
    if (routine_.IsRunning()) StopCoroutine(routine_);
    Hide();
}

// Kept apart from SetHide because coShow calls it at its own end, where it must not stop the
// routine it runs in.
void MageHand::Hide() {
    shake = false;
    if (!IsVisible()) return;
    hand->SetSpriteName("hand_touch1");
    hand->gameObject()->SetActive(false);
    canOpen = false;
}

engine::Vector3 MageHand::ChestPositionOnUI() const {
    // Over the chest's picture, where it is drawn and touched, not its holder.
    const StageTreasureBox* chest = GameManager::Instance()->stageTreasureBox.get();
    const widgets::Sprite* picture = chest ? chest->sprite.get() : nullptr;
    const engine::GameObject* at = picture ? picture->gameObject() : chest ? chest->gameObject() : nullptr;
    engine::Vector3 p = at ? at->transform().position() : engine::Vector3{};
    UIManager* ui = UIManager::Instance();
    engine::Camera* main = ui->GetMainCamera();
    engine::Camera* uiCamera = ui->uiCamera.get();
    // The chest and the hand are seen by different cameras, so the point goes through screen
    // space. If either camera is missing, the chest's world position is used as it is.
    if (main && uiCamera) p = uiCamera->ScreenToWorldPoint(main->WorldToScreenPoint(p));
    p.z = 0;
    return p;
}

engine::Routine MageHand::coShow() {
    co_await engine::WaitForSeconds{0.5f};
    widgets::Sprite* s = hand.get();
    if (!s) co_return;
    engine::Transform& t = s->gameObject()->transform();
    shake = false;
    s->SetSpriteName("hand_touch1");
    s->gameObject()->SetActive(true);
    // The world position is set first and read back as a local one, so that the offsets below are
    // in the parent's units.
    t.SetPosition(ChestPositionOnUI());

    engine::Vector3 local = t.localPosition();
    const float r = engine::Random::Value();
    // With a chance of 0.25, a draw of 0.1 opens the chest and a draw of 0.6 misses.
    if (GetChance() >= r) {
        local += {20, -20, 0};
        canOpen = true;
    } else {
        const int angle = engine::Random::Range(0, 360);
        const int distance = engine::Random::Range(40, 60);
        const float a = static_cast<float>(angle) * kDegToRad;
        // An angle of 90 and a distance of 50 put the hand 50 units above the chest.
        local += {static_cast<float>(distance) * std::cos(a), static_cast<float>(distance) * std::sin(a), 0};
        canOpen = false;
    }
    t.SetLocalPosition(local);
    positionTemp = local;
    t.SetLocalScale({0, 0, 1});

    float elapsed = 0;
    for (;;) {
        // The clamp makes the last step exactly POP_TIME, so the curve ends at 1 and the loop can
        // stop.
        elapsed = std::clamp(elapsed + engine::Time::deltaTime(), 0.0f, POP_TIME);
        const float k = scale.Evaluate(elapsed / POP_TIME);
        // The hand is fetched anew after waits, as it may have been destroyed meanwhile.
        if (widgets::Sprite* h = hand.get()) h->gameObject()->transform().SetLocalScale({k, k, 1});
        if (elapsed >= POP_TIME) break;
        co_await engine::NextFrame{};
    }

    co_await engine::WaitForSeconds{0.5f};
    if (widgets::Sprite* h = hand.get()) h->SetSpriteName("hand_touch2");
    co_await engine::WaitForSeconds{0.1f};

    if (canOpen) {
        if (StageTreasureBox* chest = GameManager::Instance()->stageTreasureBox.get()) chest->DoOpen(false);
        co_await engine::WaitForSeconds{0.8f};
    } else {
        shake = true;
        // Update damps this offset during the one-second wait; Hide then ends the shake.
        forcePower = -power;
        co_await engine::WaitForSeconds{1.0f};
    }
    Hide();
}

void MageHand::Update() {
    if (!GameManager::inited || !shake || !IsVisible()) return;
    const engine::Vector3 f = forcePower;
    if (f.x * f.x + f.y * f.y + f.z * f.z < 0.001f) return;
    // A frame of 0.02 s takes off a tenth, 10 becoming 9. The clamp keeps a frame longer than 0.2
    // s from turning the force round.
    forcePower = f - f * std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float wave = std::cos(80.0f * engine::Time::time());
    // Counted from the resting position, not the current one, so the swings don't add up to a
    // drift.
    hand->gameObject()->transform().SetLocalPosition(positionTemp + forcePower * wave);
}
