#pragma once
// The object pool: idle, ready-made instances of templates, one last-in-first-out stack per pool key (the
// template path, "Prefabs/UI/HPBar"), never limited or trimmed. Unit keys ("Prefabs/Unit/{eUnitID name}")
// each have their own stack, but every unit instance is made from the one template "Prefabs/Unit/Unit".
// Idle UI instances ("/UI" in the key) wait under uiPoolingContainer once handed back; every other idle
// instance, and every instance of the initial fill, waits under poolingContainer.
//
// Init starts the initial fill: 843 steps and 2,436 instances over many frames, reporting its progress.
// Main thread only.
#include <array>
#include <cstdint>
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
    // A stack is made empty on first use of its key. Only ClearAll removes entries: records and recent
    // takes keep pointers to their stacks.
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
    // A group and name taken lately, with its key's stack: a take of it again neither builds nor looks
    // up the key while the stack has an idle instance. One slot per cheap mix of the two; a clash replaces.
    struct RecentTake {
        eGamePrefabType type{};
        std::string name;
        Stack* stack = nullptr;
        bool ui = false;
    };

    engine::Routine coInit();
    void FillStep(const std::string& templatePath, const std::string& key, int instances);
    Stack& StackFor(std::string_view key);
    std::shared_ptr<PoolingObjectInfo> Take(std::string_view path, Stack& stack, bool ui);
    std::shared_ptr<PoolingObjectInfo> TakeIdle(Stack& stack, bool ui);
    static void NoteHome(PoolingObjectInfo& poi, Stack& stack, bool ui, uint64_t epoch);
    static uint64_t NextEpoch();
    static size_t RecentSlot(eGamePrefabType type, std::string_view name);

    std::string keyBuffer_;  // reused to build keys without allocating on every take
    uint64_t epoch_ = NextEpoch();  // the table's: renewed when ClearAll empties it, never shared by two pools
    static constexpr size_t kRecentSlots = 64;  // a power of two
    std::array<RecentTake, kRecentSlots> recent_{};
};
