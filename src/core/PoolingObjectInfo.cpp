#include "core/PoolingObjectInfo.h"

#include "core/AutoDestroy.h"
#include "core/UtilScene.h"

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
    timers_.clear();
    if (!object) return;
    for (AutoDestroy* timer : object->GetComponentsInChildren<AutoDestroy>(true)) timers_.emplace_back(timer);
    object->SetActive(false);
}

void PoolingObjectInfo::DoReset() {
    engine::GameObject* object = go.get();
    if (!object) return;
    ResetLocal(object);
    object->SetActive(true);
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
