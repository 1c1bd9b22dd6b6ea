/*
 * Runs one object of the forest map: it adds up time into stacks, shows the stack count in its
 * picture and answers touches. BattleUpdate drives production until the object is full;
 * RequestMove asks the map to send the worker, and SetEmpty starts the cycle over. The worker base
 * shares the class but produces nothing: it shows the full storage marker and opens the storage.
 * Lumber and flower times come from the level of the logger and the gardener.
 */
#include "worldmap/WorldMapObjectItem.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmap/WorldMapObjectManaer.h"
#include "worldmap/WorldMapUI.h"

namespace {

// Per type: the sprite at creation, its size and the sprite by stack ("" for none).
struct ObjectLook {
    const char* sprite;
    int width, height;
    const char* stackSprite;
};
// LookOf uses the type's numeric value as the row number, so the rows must keep the order of the
// enum. In the last column {0} takes the stack count: three stacks of lumber show lumber_03.
constexpr ObjectLook kLooks[] = {
    {"gold_box_00", 30, 30, "gold_box_0{0}"},
    {"lumber_00", 30, 30, "lumber_0{0}"},
    {"flower_00", 30, 30, "flower_0{0}"},
    {"worker_base", 97, 62, ""},
};

const ObjectLook* LookOf(eWorldMapObjectType type) {
    // The 4 is the number of rows; a new type needs both a row and a higher bound, or it gets no
    // look.
    const int i = static_cast<int>(type);
    return i >= 0 && i < 4 ? &kLooks[i] : nullptr;
}

// Looked up afresh on each call, so a level bought while a stack is filling already counts for
// that stack. Gives 0 without user data or a spot for the NPC.
float NPCProductTime(eNPCID npc) {
    UserData* user = DataManager::Instance()->userData.get();
    const WorldMapNPCInfo* info = user ? user->worldMapNPCData.GetNPC(npc) : nullptr;
    return info ? static_cast<float>(info->GetProductSpeed(0)) : 0.0f;
}

bool IsMineOpen() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user && user->worldMapMinerData.IsOpenMine(1);
}

}  // namespace

WorldMapObjectItem* WorldMapObjectItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapObjectItem", parent);
    auto* item = go->AddComponent<WorldMapObjectItem>();
    item->sprite = go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();  // the size of the object's picture
    widgets::Button* button = go->AddComponent<widgets::Button>();
    // The callback holds a reference and asks it for the object at each click, so it never acts on
    // one that is gone.
    engine::Ref<WorldMapObjectItem> self = item;
    button->onClick.push_back([self] {
        // A finger lifted on a worker standing on the object: the worker takes the touch.
        if (engine::Input::GetMouseButtonUp(0) && WorldMapNPC::IsWorkerAt(engine::Input::mousePosition())) return;
        if (WorldMapObjectItem* live = self.get()) live->OnClick_Object();
    });
    item->button = button;
    item->full = engine::GameObject::Create("Full", go);
    return item;
}

void WorldMapObjectItem::Init(eWorldMapObjectType type, int screen, int index) {
    objectType = type;
    mapIndex = screen;
    level = index;
    if (engine::GameObject* marker = full.get()) marker->SetActive(false);
    widgets::Sprite* s = sprite.get();
    const ObjectLook* look = LookOf(type);
    if (s && look) {
        s->SetSpriteName(look->sprite);
        s->SetDimensions(look->width, look->height);
    }
    // The button keeps its own name for the normal picture, so it has to be set along with the
    // sprite, here and in UpdateSprite.
    if (widgets::Button* b = button.get(); b && s) b->normalSprite = s->spriteName();
}

float WorldMapObjectItem::GetProductTime() const {
    switch (objectType) {
        case eWorldMapObjectType::MineWagon: return 30.0f;
        case eWorldMapObjectType::LumberBox: return NPCProductTime(eNPCID::Logger);
        case eWorldMapObjectType::FlowerBox: return NPCProductTime(eNPCID::Gardener);
        // The worker base lands here, but UpdateProductionItem returns before asking for its time.
        default: return 0.0f;
    }
}

void WorldMapObjectItem::UpdateProductionItem() {
    // A full object stops counting, so no time is saved up towards the stack after SetEmpty.
    if (!IsProductionObject() || stackAmount == MAX_STACK_COUNT) return;
    // While the mine is not open the wagon keeps its stacks and its summed time unchanged.
    if (objectType == eWorldMapObjectType::MineWagon && !IsMineOpen()) return;
    // The sum is tested before the frame's time is added, so the stack comes one call after the
    // time is reached. For a wagon at 0.5 seconds a frame, 60 calls bring the sum to 30 and the
    // 61st adds the stack.
    if (sumTimeForStack < GetProductTime()) {
        sumTimeForStack += engine::Time::deltaTime();
        return;
    }
    // The time past the production time is dropped.
    stackAmount = std::clamp(stackAmount + 1, 0, MAX_STACK_COUNT);
    sumTimeForStack = 0;
    UpdateSprite();
}

void WorldMapObjectItem::UpdateSprite() {
    const ObjectLook* look = LookOf(objectType);
    widgets::Sprite* s = sprite.get();
    // A type with no picture by stack keeps the one from Init.
    if (!look || !s || !*look->stackSprite) return;
    s->SetSpriteName(Format::Str(look->stackSprite, stackAmount));
    if (widgets::Button* b = button.get()) b->normalSprite = s->spriteName();
}

void WorldMapObjectItem::SetEmpty() {
    // Clearing the request along with the stacks lets the object be queued again once it is full.
    requestedCollecting = false;
    stackAmount = 0;
    sumTimeForStack = 0;
    UpdateSprite();
}

void WorldMapObjectItem::RequestMove() {
    // The request names the type and the screen, not this object. Without a map nothing is sent
    // and the request flag is left alone.
    if (WorldMap* map = MapFigureAnchor::Map()) map->RequestMoveNPCToObject(eNPCID::Worker, objectType, mapIndex);
}

void WorldMapObjectItem::UpdateFull() {
    if (objectType != eWorldMapObjectType::WorkerBase) return;
    if (engine::GameObject* marker = full.get()) marker->SetActive(StorageManager::Instance()->IsFullInventory());
}

void WorldMapObjectItem::FixedUpdate() {
    if (objectType != eWorldMapObjectType::WorkerBase || !GameManager::IsInited()) return;
    // The storage is asked only on frames divisible by QUEUE_FRAMES, so the marker can trail a
    // change in the storage by about that long.
    if (engine::Time::frameCount() % WorldMapObjectManaer::QUEUE_FRAMES == 0) UpdateFull();
}

void WorldMapObjectItem::OnClick_Object() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // A touch is dropped while a message box is up, so a second one cannot open over it. These
    // checks come before the click sound, which keeps a dropped touch silent.
    if (!GameManager::IsInited() || stack->IsActiveMessageBox() || stack->IsShowMessageBox(eMessageBoxType::SimpleOK)) return;
    if (WorldMap::currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    switch (objectType) {
        case eWorldMapObjectType::LumberBox:
            stack->Show(this, eMessageBoxType::SimpleOK, Locale::Text("목재\r\n\r\n목재가 가득차면 일꾼이 수거합니다."));
            break;
        case eWorldMapObjectType::FlowerBox:
            stack->Show(this, eMessageBoxType::SimpleOK, Locale::Text("화초 바구니\r\n\r\n화초가 가득차면 일꾼이 수거합니다."));
            break;
        case eWorldMapObjectType::WorkerBase:
            // The map title is hidden before the storage menu opens; each step is skipped on its
            // own if the map or the bar is absent.
            if (WorldMap* map = MapFigureAnchor::Map()) map->SetShowWorldMapTitle(false);
            if (WorldMapUI* bar = WorldMapUI::Current()) bar->ShowWorldMapMenu(eWorldMapMenu::Storage);
            break;
        // A mine wagon ends here: its touch makes the click sound and opens nothing.
        default: break;
    }
}
