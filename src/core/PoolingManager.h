#pragma once
// The object pool: idle, ready-made instances of templates, one last-in-first-out stack per pool key (the
// template path, "Prefabs/UI/HPBar"), never limited or trimmed. Unit keys ("Prefabs/Unit/{eUnitID name}")
// each have their own stack, but every unit instance is made from the one template "Prefabs/Unit/Unit".
// Idle UI instances ("/UI" in the key) wait under uiPoolingContainer once handed back; every other idle
// instance, and every instance of the initial fill, waits under poolingContainer.
//
// Init starts the initial fill: 843 steps and 2,436 instances over many frames, reporting its progress.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/PoolingObjectInfo.h"
#include "core/Singleton.h"
#include "core/eGamePrefabType.h"
#include "engine/Routine.h"

class PoolingManager : public SingletonMono<PoolingManager> {
public:
    using Stack = std::vector<std::shared_ptr<PoolingObjectInfo>>;

    static constexpr int FILL_STEPS = 843;
    static constexpr int FILL_INSTANCES = 2436;

    engine::Ref<engine::GameObject> poolingContainer;
    engine::Ref<engine::GameObject> uiPoolingContainer;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // A stack is made empty on first use of its key.
    std::unordered_map<std::string, Stack, KeyHash, std::equal_to<>> poolingDict;
    float progress = 0;            // share of the initial fill done, 0..1
    bool finishedLoading = false;  // false from Init until the fill has ended

    void Init();                                // starts the initial fill
    float GetProgress() const { return progress * 0.8f; }  // the fill is the first 80 % of the start bar

    // An instance for the key made from the group and the name, active, at local zero, with the language's
    // fonts. An instance from a stack is still a child of its container, a new one has no parent: the
    // caller places it. Null when the key has no template (logged).
    std::shared_ptr<PoolingObjectInfo> GetPoolingObject(eGamePrefabType type, std::string_view name);
    std::shared_ptr<PoolingObjectInfo> GetPoolingObject(std::string_view path);
    void ReturnInPooling(const std::shared_ptr<PoolingObjectInfo>& poi);
    // Empties every stack and destroys the idle instances; instances in use are not touched.
    void ClearAll();

protected:
    void Awake() override;

private:
    engine::Routine coInit();
    void FillStep(const std::string& templatePath, const std::string& key, int instances);
    engine::GameObject* ContainerFor(std::string_view key) const;
    Stack& StackFor(std::string_view key);
    std::string keyBuffer_;  // reused to build keys without allocating on every take
};
