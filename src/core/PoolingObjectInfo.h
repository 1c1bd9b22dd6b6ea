#pragma once
// One pooled scene-object instance and the pool key it goes back under. The caller that takes it keeps
// this record while the object is in use and hands the same record back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

class AutoDestroy;
namespace engine {
class ParticleSystem;
}

class PoolingObjectInfo {
public:
    std::string path;                   // the pool key, set by SetData
    engine::Ref<engine::GameObject> go;  // absent once the object was destroyed

    // Stores both and deactivates go. The effects and timers a take restarts are found now, or, for an
    // instance that waits idle until its first take (the initial fill: most are never taken), at that take.
    void SetData(std::string path, engine::GameObject* go, bool findEffectsNow = true);
    // Local position zero, scale one, no rotation, active, particle effects from their beginning, and
    // self-removal timers restarted.
    void DoReset();
    // Puts go under parent at local zero, then deactivates and re-activates it so that it starts afresh there.
    void SetParent(engine::Transform* parent);

private:
    friend class PoolingManager;
    // The key's stack in the pool's table and whether the key is a UI one, noted by the pool with its
    // table's epoch so that a hand-back need not look the key up again; SetData or a later epoch voids them.
    std::vector<std::shared_ptr<PoolingObjectInfo>>* home_ = nullptr;
    uint64_t homeEpoch_ = 0;
    bool homeIsUI_ = false;

    // The instance's particle effects and self-removal timers, found once (templates carry them from the
    // start), so that a take does not search the subtree.
    std::vector<engine::Ref<engine::ParticleSystem>> particles_;
    std::vector<engine::Ref<AutoDestroy>> timers_;
    bool effectsFound_ = false;
};
