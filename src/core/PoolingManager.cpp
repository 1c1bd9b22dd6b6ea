#include "core/PoolingManager.h"

#include <iterator>
#include <string_view>

#include "combat/eEffectType.h"
#include "combat/eUnitID.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Debug.h"
#include "engine/Templates.h"

namespace {

constexpr std::string_view kUnitTemplate = "Prefabs/Unit/Unit";

struct FillKind {
    eGamePrefabType type;
    const char* name;
    int steps;
    int instancesPerStep;
};

// The plain kinds of the initial fill in order, one template each; the effects come before HPBar, the units
// last.
constexpr FillKind kFillPlain[] = {
    {eGamePrefabType::UI, "AllHeroItem", 20, 1},
    {eGamePrefabType::Effect, "StageTreasureItemEffect", 20, 1},
    {eGamePrefabType::UI, "Balloon", 20, 1},
    {eGamePrefabType::UI, "WorldMapIslandCloudItem", 20, 1},
    {eGamePrefabType::UI, "HeroSkillReadyItem", 10, 1},
    {eGamePrefabType::UI, "HeroSkillItem", 10, 1},
    {eGamePrefabType::UI, "HeroSkillItem2", 10, 1},
    {eGamePrefabType::UI, "CombatText", 30, 10},
    {eGamePrefabType::Bullet, "Bullet", 30, 1},
    {eGamePrefabType::UI, "HPBar", 20, 20},
};
constexpr size_t kEffectsBeforeKind = 9;  // HPBar
constexpr int kFirstFilledEffect = 2;   // ArcaneFlash2
constexpr int kLastFilledEffect = 121;  // HellGate
constexpr int kEffectInstances = 5;
constexpr int kLastFilledUnit = 532;  // the last job block's last unit
constexpr int kUnitInstances = 2;

bool IsUnitKey(std::string_view key) { return key.find("/Unit") != std::string_view::npos; }
bool IsUIKey(std::string_view key) { return key.find("/UI") != std::string_view::npos; }
bool IsUnitMarker(std::string_view name) {
    return name.find("Start") != std::string_view::npos || name.find("End") != std::string_view::npos;
}

}  // namespace

void PoolingManager::Awake() {
    if (!poolingContainer) poolingContainer = engine::GameObject::Create("PoolingContainer", gameObject());
    if (!uiPoolingContainer) uiPoolingContainer = engine::GameObject::Create("UIPoolingContainer", gameObject());
}

void PoolingManager::Init() {
    finishedLoading = false;
    poolingDict.reserve(1024);  // the fill's 630 keys without growing the table step by step
    StartCoroutine(coInit());
}

PoolingManager::Stack& PoolingManager::StackFor(std::string_view key) {
    auto it = poolingDict.find(key);
    if (it == poolingDict.end()) it = poolingDict.emplace(std::string(key), Stack{}).first;
    return it->second;
}

std::shared_ptr<PoolingObjectInfo> PoolingManager::GetPoolingObject(eGamePrefabType type, std::string_view name) {
    RecentTake& recent = recent_[RecentSlot(type, name)];
    const bool known = recent.stack && recent.type == type && recent.name == name;
    std::shared_ptr<PoolingObjectInfo> poi;
    if (known && !recent.stack->empty()) poi = TakeIdle(*recent.stack, recent.ui);
    if (!poi) {  // not taken lately, or nothing working idle: the whole take, by the key
        keyBuffer_.assign("Prefabs/");  // the key of Util::GetPrefabPath, built in place
        keyBuffer_ += codec::EnumName(type);
        keyBuffer_ += '/';
        keyBuffer_ += name;
        Stack& stack = StackFor(keyBuffer_);
        const bool ui = IsUIKey(keyBuffer_);
        if (!known) {
            recent.type = type;
            recent.name.assign(name);
        }
        recent.stack = &stack;
        recent.ui = ui;
        poi = Take(std::string_view(keyBuffer_), stack, ui);
    }
    if (poi) Util::ChangeUIFont(&poi->go->transform());
    return poi;
}

std::shared_ptr<PoolingObjectInfo> PoolingManager::GetPoolingObject(std::string_view path) {
    return Take(path, StackFor(path), IsUIKey(path));
}

size_t PoolingManager::RecentSlot(eGamePrefabType type, std::string_view name) {
    size_t mix = static_cast<size_t>(type) * 31 + name.size() * 7;
    if (!name.empty()) {
        mix += static_cast<unsigned char>(name.back()) * 5u + static_cast<unsigned char>(name[name.size() / 2]) * 3u +
               static_cast<unsigned char>(name[name.size() * 3 / 4]);
    }
    return (mix ^ (mix >> 6)) & (kRecentSlots - 1);
}

uint64_t PoolingManager::NextEpoch() {
    static uint64_t last = 0;  // main thread only; 0 is no pool's
    return ++last;
}

void PoolingManager::NoteHome(PoolingObjectInfo& poi, Stack& stack, bool ui, uint64_t epoch) {
    poi.home_ = &stack;
    poi.homeEpoch_ = epoch;
    poi.homeIsUI_ = ui;
}

// The epoch is read before anything that may run callbacks: a ClearAll inside them voids the note.
std::shared_ptr<PoolingObjectInfo> PoolingManager::TakeIdle(Stack& stack, bool ui) {
    const uint64_t epoch = epoch_;
    while (!stack.empty()) {
        std::shared_ptr<PoolingObjectInfo> poi = std::move(stack.back());
        stack.pop_back();
        if (poi->go) {
            NoteHome(*poi, stack, ui, epoch);
            poi->DoReset();
            return poi;
        }
        // Someone destroyed an idle instance; drop its record and hand out a working one instead.
        engine::Debug::Log("go null");
    }
    return nullptr;
}

std::shared_ptr<PoolingObjectInfo> PoolingManager::Take(std::string_view path, Stack& stack, bool ui) {
    if (auto poi = TakeIdle(stack, ui)) return poi;
    const uint64_t epoch = epoch_;
    std::string templatePath(IsUnitKey(path) ? kUnitTemplate : path);
    engine::GameObject* go =
        engine::Templates::Exists(templatePath) ? engine::Templates::Instantiate(templatePath, nullptr) : nullptr;
    if (!go) {
        engine::Debug::Log("not found path:" + templatePath);
        return nullptr;
    }
    auto poi = std::make_shared<PoolingObjectInfo>();
    poi->SetData(std::string(path), go);
    NoteHome(*poi, stack, ui, epoch);
    poi->DoReset();
    return poi;
}

void PoolingManager::ReturnInPooling(const std::shared_ptr<PoolingObjectInfo>& poi) {
    if (!poi) {
        engine::Debug::Log("poi is null");
        return;
    }
    engine::GameObject* go = poi->go.get();
    if (!go) {
        engine::Debug::Log(poi->path + " game object is deleted");
        return;
    }
    // Whether the key is a UI one follows from the key alone; a note of any epoch tells it.
    const bool ui = poi->homeEpoch_ != 0 ? poi->homeIsUI_ : IsUIKey(poi->path);
    engine::GameObject* container = ui ? uiPoolingContainer.get() : poolingContainer.get();
    Util::SetParent(go, container ? &container->transform() : nullptr);
    go->SetActive(false);
    // The stack is found after the callbacks above, as they may have emptied the table.
    if (poi->homeEpoch_ == epoch_) {
        poi->home_->push_back(poi);
        return;
    }
    Stack& stack = StackFor(poi->path);
    NoteHome(*poi, stack, ui, epoch_);
    stack.push_back(poi);
}

void PoolingManager::ClearAll() {
    poolingDict.clear();
    epoch_ = NextEpoch();  // the records' and the recent takes' stacks are gone
    for (RecentTake& r : recent_) r.stack = nullptr;
    Util::DestroyChild(poolingContainer.get(), true);
    Util::DestroyChild(uiPoolingContainer.get(), true);
}

void PoolingManager::FillStep(const std::string& templatePath, const std::string& key, int instances) {
    if (!engine::Templates::Exists(templatePath)) {
        engine::Debug::Log("not found path:" + templatePath);
        return;
    }
    Stack& stack = StackFor(key);
    if (stack.empty()) stack.reserve(static_cast<size_t>(instances));  // most keys get one step
    for (int i = 0; i < instances; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(templatePath, poolingContainer.get());
        if (!go) continue;
        auto poi = std::make_shared<PoolingObjectInfo>();
        poi->SetData(key, go, false);  // its effects are found and its stack noted when it is taken
        stack.push_back(std::move(poi));
    }
}

engine::Routine PoolingManager::coInit() {
    constexpr float kLastStep = FILL_STEPS - 1;  // so that the last step sets exactly 1
    int step = 0;
    for (size_t k = 0; k < std::size(kFillPlain); ++k) {
        if (k == kEffectsBeforeKind) {
            for (int value = kFirstFilledEffect; value <= kLastFilledEffect; ++value) {
                std::string key =
                    Util::GetPrefabPath(eGamePrefabType::Effect, codec::EnumName(static_cast<eEffectType>(value)));
                FillStep(key, key, kEffectInstances);
                progress = step / kLastStep;
                if (value % 5 == 0) co_await engine::NextFrame{};
                ++step;
            }
        }
        const FillKind& kind = kFillPlain[k];
        std::string key = Util::GetPrefabPath(kind.type, kind.name);
        // Room for every step of the kind at once, in a stack its first step would make anyway.
        if (engine::Templates::Exists(key)) StackFor(key).reserve(static_cast<size_t>(kind.steps * kind.instancesPerStep));
        for (int i = 0; i < kind.steps; ++i) {
            FillStep(key, key, kind.instancesPerStep);
            progress = step / kLastStep;
            if (i % 5 == 0) co_await engine::NextFrame{};
            ++step;
        }
    }
    const std::string unitTemplate(kUnitTemplate);  // once, not once for each of the 500 unit steps
    for (int value = 0; value <= kLastFilledUnit; ++value) {
        std::string_view name = codec::EnumName(static_cast<eUnitID>(value));
        if (!IsUnitMarker(name)) {  // a marker makes nothing and never waits, but counts as a step
            FillStep(unitTemplate, Util::GetPrefabPath(eGamePrefabType::Unit, name), kUnitInstances);
            progress = step / kLastStep;
            if (value % 5 == 0) co_await engine::NextFrame{};
        }
        ++step;
    }
    co_await engine::NextFrame{};
    finishedLoading = true;
}
