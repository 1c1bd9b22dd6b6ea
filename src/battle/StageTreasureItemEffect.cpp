/*
 * One coroutine carries the coin from start to finish, and Init starts it. Place the coin before
 * calling Init, because the local position found there becomes the base of the burst. On arrival
 * the routine calls the chest's DoGetReward and then asks the chest to remove the coin. Update
 * runs beside it and turns the icon, so movement and spin share no state.
 */
#include "battle/StageTreasureItemEffect.h"

#include <algorithm>
#include <cmath>

#include "battle/StageTreasureBox.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/AssetUI.h"
#include "widgets/Sprite.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

const char* IconOf(eAssetType asset) {
    switch (asset) {
        case eAssetType::Jewel: return "icon_gem1";
        case eAssetType::Gold: return "icon_gold1";
        default: return "icon_silver";
    }
}

}  // namespace

void StageTreasureItemEffect::Init(StageTreasureBox* box, std::shared_ptr<PoolingObjectInfo> entry, eAssetType kind) {
    parent = box;
    poi = std::move(entry);
    asset = kind;
    // The icon's rotation is reset because a pooled coin may still hold the angle of its last use,
    // and a jewel's Update would not correct it.
    if (widgets::Sprite* s = icon.get()) {
        s->SetSpriteName(IconOf(kind));
        s->gameObject()->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    orgPos = gameObject()->transform().localPosition();
    sumTime = 0;
    rotationTime = engine::Random::Range(0.4f, 0.6f);
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * kDegToRad;
    const float d = engine::Random::Range(0.4f, 1.0f);
    const float sign = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    // The sign flips both axes, so the burst is 0.24 to 0.6 long. An angle of 90 degrees with d at
    // 0.5 and sign -1 gives about (0, -0.3).
    goalPosX = std::cos(angle) * (sign * 0.6f * d);
    goalPosY = std::sin(angle) * (sign * 0.6f * d);
    ieMoveAni = StartCoroutine(coMoveAni());
}

// Halts the routine where it stands, so this coin neither pays nor removes itself afterwards.
void StageTreasureItemEffect::Stop() { StopCoroutine(ieMoveAni); }

void StageTreasureItemEffect::DoDestroy() {
    if (StageTreasureBox* box = parent.get()) box->RemoveEffect(this);
}

engine::Routine StageTreasureItemEffect::coMoveAni() {
    engine::Transform& tr = gameObject()->transform();
    float duration = engine::Random::Range(0.5f, 1.0f);
    for (float t = 0;;) {
        // The clamp makes the last step land exactly on p = 1.
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
        const float p = t / duration;
        tr.SetLocalPosition({orgPos.x + curveForMoveX[0].Evaluate(p) * goalPosX,
                             orgPos.y + goalPosY + curveForJump[0].Evaluate(p), orgPos.z});
        if (t >= duration) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{REST_TIME};

    const AssetUI* bar = AssetUI::Current();
    const engine::Vector3 target = bar ? bar->GetAssetWorldPos(asset) : engine::Vector3{};
    // A zero vector stands for having no target, so the flight is skipped and the coin pays at
    // once.
    if (!(target == engine::Vector3{})) {
        const engine::Vector3 start = tr.position();
        duration = engine::Random::Range(0.8f, 1.0f);
        for (float t = 0;;) {
            co_await engine::NextFrame{};
            t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
            tr.SetPosition(start + (target - start) * curveForMoveX[0].Evaluate(t / duration));
            if (t >= duration) break;
        }
    }
    // The first coin to arrive pays the whole reward; the rest pay nothing.
    if (StageTreasureBox* box = parent.get()) box->DoGetReward();
    DoDestroy();
}

void StageTreasureItemEffect::Update() {
    if (asset == eAssetType::Jewel) return;
    widgets::Sprite* s = icon.get();
    if (!s || rotationTime <= 0) return;
    // With rotationTime 0.4 and sumTime 0.1 the icon stands at 90 degrees.
    const float angle = std::nearbyint(sumTime * 360.0f / rotationTime);  // halves to even
    s->gameObject()->transform().SetLocalEulerAngles({0, angle, 0});
    sumTime += engine::Time::deltaTime();
    if (sumTime >= rotationTime) sumTime = 0;
}
