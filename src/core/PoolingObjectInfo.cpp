#include "core/PoolingObjectInfo.h"

#include "core/AutoDestroy.h"
#include "core/UtilScene.h"
#include "engine/ParticleSystem.h"

namespace {
void ResetLocal(engine::GameObject* go) {
    engine::Transform& t = go->transform();
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalRotation(engine::Quaternion::identity());
}

// The particle effects and self-removal timers of the subtree in one walk, each list in the order a search
// of its own kind finds them (an object's components, then its children's, depth first; inactive included).
void CollectEffectsAndTimers(engine::GameObject* g, std::vector<engine::Ref<engine::ParticleSystem>>& particles,
                             std::vector<engine::Ref<AutoDestroy>>& timers) {
    for (const auto& c : g->components()) {
        if (auto* effect = engine::ComponentAs<engine::ParticleSystem>(c.get())) particles.emplace_back(effect);
        if (auto* timer = engine::ComponentAs<AutoDestroy>(c.get())) timers.emplace_back(timer);
    }
    for (engine::GameObject* child : g->children()) CollectEffectsAndTimers(child, particles, timers);
}
}  // namespace

void PoolingObjectInfo::SetData(std::string key, engine::GameObject* object, bool findEffectsNow) {
    path = std::move(key);
    go = object;
    home_ = nullptr;
    homeEpoch_ = 0;
    particles_.clear();
    timers_.clear();
    effectsFound_ = false;
    if (!object) return;
    if (findEffectsNow) {
        CollectEffectsAndTimers(object, particles_, timers_);
        effectsFound_ = true;
    }
    object->SetActive(false);
}

void PoolingObjectInfo::DoReset() {
    engine::GameObject* object = go.get();
    if (!object) return;
    if (!effectsFound_) {  // an idle instance's first take: nothing has changed it since it was wrapped
        CollectEffectsAndTimers(object, particles_, timers_);
        effectsFound_ = true;
    }
    ResetLocal(object);
    object->SetActive(true);
    for (auto& effect : particles_) {
        if (!effect) continue;
        effect->Stop();
        effect->Clear();
        effect->Play();
    }
    for (auto& timer : timers_)
        if (timer) timer->DoReset();
}

void PoolingObjectInfo::SetParent(engine::Transform* parent) {
    engine::GameObject* object = go.get();
    if (!object) return;
    Util::SetParent(object, parent);
    ResetLocal(object);
    object->SetActive(false);
    object->SetActive(true);
}
