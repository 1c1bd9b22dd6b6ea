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
}  // namespace

void PoolingObjectInfo::SetData(std::string key, engine::GameObject* object) {
    path = std::move(key);
    go = object;
    particles_.clear();
    timers_.clear();
    if (!object) return;
    for (auto* effect : object->GetComponentsInChildren<engine::ParticleSystem>(true)) particles_.emplace_back(effect);
    for (AutoDestroy* timer : object->GetComponentsInChildren<AutoDestroy>(true)) timers_.emplace_back(timer);
    object->SetActive(false);
}

void PoolingObjectInfo::DoReset() {
    engine::GameObject* object = go.get();
    if (!object) return;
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
