/*
 * Shows one army on the forest map, moves it when its stage changes and runs the gold gauge of
 * other players' armies. Init has to fill userData first, because the portrait, the gauge limit
 * and IsMe all depend on it. The public UpdatePos then takes a rank and a stage, and its private
 * overload compares that stage with prevStage to decide between a jump to a road node and a coMove
 * walk along a searched path. A rise in another player's stage also feeds the gauge through
 * IncreaseCount. A full gauge shows the gold button, and tapping it pays and empties the gauge.
 */
#include "worldmap/MapArmy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

}  // namespace

// The template holds just the component, which makes its own widgets when attached. A template
// already registered under the path is kept.
void MapArmy::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        go->AddComponent<MapArmy>();
        return go;
    });
}

// Parts that are already set are kept, and the rest are created. Placing and hiding at the end
// applies to both kinds.
void MapArmy::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    engine::Ref<MapArmy> me(this);
    auto sprite = [self](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent ? parent : self)->AddComponent<widgets::Sprite>();
    };
    if (!spot) spot = sprite("Spot", nullptr);
    if (!icon) icon = sprite("Icon", nullptr);
    if (!userInfo) {
        widgets::Button* plate = WindowAssets::MakeButton(self, "UserInfo", [me] {
            if (MapArmy* army = me.get()) army->OnClick_UserInfo();
        });
        // The nickname and the arrows are made as children of this plate, so it has to exist
        // before them.
        userInfo = plate->gameObject();
    }
    if (!nickname) nickname = WindowAssets::MakeLabel(userInfo.get(), "Nickname");
    // Names come from other players' records: their markup is shown as typed, never read.
    nickname->SetSupportEncoding(false);
    for (size_t i = 0; i < arrow.size(); ++i)
        if (!arrow[i]) arrow[i] = engine::GameObject::Create(i == 0 ? "ArrowRight" : "ArrowLeft", userInfo.get());
    if (!progress) {
        progress = sprite("Progress", nullptr);
        progress->type = widgets::Sprite::Type::Filled;
        progress->fillDirection = widgets::Sprite::FillDirection::Horizontal;
    }
    if (!gold) {
        gold = WindowAssets::MakeButton(self, "Gold", [me] {
            if (MapArmy* army = me.get()) army->OnClick_GetGift();
        });
    }
    // The position in this list becomes the depth offset in UpdateUserInfo: spot 0, icon 1,
    // nickname 2, gauge 3.
    if (widgets.empty())
        widgets = {engine::Ref<widgets::Widget>(spot.get()), engine::Ref<widgets::Widget>(icon.get()),
                   engine::Ref<widgets::Widget>(nickname.get()), engine::Ref<widgets::Widget>(progress.get())};
    // The name plate beside the army (its side set by the rank), the gold icon over it.
    if (engine::GameObject* plate = userInfo.get()) widgets::Layout::Size(plate, {150, 44});
    if (widgets::Button* icon_ = gold.get()) widgets::Layout::Place(icon_->gameObject(), {0, 64}, {56, 56});
    // Arrows and gold start hidden. UpdateUserInfo turns on the arrow that fits the rank, and
    // IncreaseCount turns on the gold.
    for (auto& a : arrow) SetActive(a, false);
    if (widgets::Button* icon_ = gold.get()) icon_->gameObject()->SetActive(false);
}

// Copying the user number from DataManager is what makes IsMe true for this marker. Without user
// data the nickname, portrait and badge keep their defaults.
void MapArmy::Init() {
    ArmyUserInfoClass me;
    const DataManager* data = DataManager::Instance();
    me.userID = DataManager::GetUserID();
    me.userNo = data->GetUserNo();
    if (const UserData* user = data->userData.get()) {
        me.nickname = user->GetNickName();
        me.portrait = user->GetPortraitIndex();
        me.badgeLevel = static_cast<int>(user->userSaveData.badgeLevel);
    }
    Init(me, 0);
}

// This sets the marker's looks and leaves its place alone; UpdatePos puts it on the road.
void MapArmy::Init(const ArmyUserInfoClass& user, int rank) {
    userData = user;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(user.portrait));
    if (widgets::Label* l = nickname.get()) l->SetText(user.nickname);
    UpdateUserInfo(rank);
}

void MapArmy::UpdateUserInfo(int rank) {
    index = rank;
    // Ranks are ten depths apart, so the widgets of two armies do not mix: rank 3 uses 30 to 33,
    // rank 4 starts at 40. The own army at 3000 stays on top for ranks below 300.
    const int base = rank != 0 ? 10 * rank : MY_ARMY_DEPTH;
    for (size_t i = 0; i < widgets.size(); ++i)
        if (widgets::Widget* w = widgets[i].get()) w->SetDepth(base + static_cast<int>(i));
    if (widgets::Sprite* s = spot.get()) s->SetColor(rank != 0 ? Util::ToColor(255, 255, 255, 163) : engine::Color::white());
    for (auto& a : arrow) SetActive(a, false);
    // Odd ranks have the plate on the left with arrow 1, even ranks and the own army on the right
    // with arrow 0. Both arrows are switched off first, because a new rank can change the side.
    const bool left = rank % 2 == 1;
    SetActive(arrow[left ? 1 : 0], true);
    if (engine::GameObject* plate = userInfo.get())
        plate->transform().SetLocalPosition({left ? -PLATE_OFFSET_X : PLATE_OFFSET_X, 0, 0});
}

void MapArmy::Invalidate() {
    // Headless nothing is drawn: the widgets take their values again, as a redraw would.
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(userData.portrait));
    if (widgets::Label* l = nickname.get()) l->SetText(userData.nickname);
    if (widgets::Sprite* s = progress.get()) s->SetFillAmount(s->fillAmount());
}

bool MapArmy::IsMe() const { return userData.userNo == DataManager::Instance()->GetUserNo(); }

// The button's active state is itself the record that gold is waiting, so hiding the button also
// withdraws the offer.
bool MapArmy::IsShowGold() const {
    const widgets::Button* button = gold.get();
    return button && button->gameObject()->activeSelf();
}

// ---- the gauge and the gold

int MapArmy::GetMaxCount() const {
    // ⌈0.1 × best⌉ in whole numbers: 10 → 1, 11 → 2, 1234 → 124.
    const int best = std::max(userData.realMaxStage, 0);
    // A best stage of 0 still gives 1, which keeps GetProgress from dividing by zero.
    return std::max(1, (best + 9) / 10);
}

float MapArmy::GetProgress() const {
    return std::clamp(static_cast<float>(userData.clearedStageCount) / static_cast<float>(GetMaxCount()), 0.0f, 1.0f);
}

// The own army has no gold to collect, so its button is hidden and nothing is counted.
void MapArmy::IncreaseCount(int count) {
    if (IsMe()) {
        if (widgets::Button* button = gold.get()) button->gameObject()->SetActive(false);
        return;
    }
    // The count stops at the limit: with a best stage of 1234 the limit is 124, so 120 + 10
    // becomes 124 and the gauge is full. A count of 0 just shows the stored value again.
    userData.clearedStageCount = std::clamp(userData.clearedStageCount + count, 0, GetMaxCount());
    const float fill = GetProgress();
    if (widgets::Sprite* s = progress.get()) s->SetFillAmount(fill);
    if (fill >= 1.0f)
        if (widgets::Button* button = gold.get()) button->gameObject()->SetActive(true);
}

int64_t MapArmy::GetGoldAmount() const {
    const int64_t reward = GameManager::Instance()->GetRewardGoldAmount(GetMaxCount());
    // A whole division: the reward is a whole number of gold, and a sixtieth of it is never rounded up.
    return std::max<int64_t>(100, reward / 60);
}

int64_t MapArmy::GetGiftGoldAmount() const { return IsShowGold() ? GetGoldAmount() : 0; }

void MapArmy::ClearGauge() {
    needToUpdate = true;
    if (widgets::Sprite* s = progress.get()) s->SetFillAmount(0);
    // The button has to be hidden here, because for other players' armies IncreaseCount turns it
    // on but not off.
    if (widgets::Button* button = gold.get()) button->gameObject()->SetActive(false);
    userData.clearedStageCount = 0;
    // The count goes up 15 s later, not at the next full 20.
    if (WorldMap* map = WorldMap::Live()) map->SetSumTimeForStageCountUpdate(5);
}

void MapArmy::PayGold(int64_t amount) {
    Toast::Show(eToastType::WorldMapMessage,
                Format::Str(Locale::Text("{0} {1}{2}을 획득했습니다"), Util::GetAssetString(eAssetType::Gold),
                            ExtensionMethods::ToNumberFormat(amount), Util::GetAssetAmountString(eAssetType::Gold)),
                0, 2.3f);
    DataManager::Instance()->UpdateAsset(eAssetType::Gold, amount);
    SoundManager::Instance()->PlaySound("gold");
}

void MapArmy::GetGift() {
    const int64_t amount = GetGoldAmount();
    if (WorldMap* map = WorldMap::Live()) map->SetTouchDelay(5);
    PayGold(amount);
    ClearGauge();
}

// A caller that pays must read GetGiftGoldAmount before this call, since the hidden button makes
// that amount 0 afterwards.
void MapArmy::ProcessGetGold() { ClearGauge(); }

void MapArmy::OnClick_GetGift() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    GetGift();
}

void MapArmy::OnClick_UserInfo() {
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox() || sumTimeForTouchDelay > 0)
        return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userData.userNo);
}

void MapArmy::FixedUpdate() {
    if (sumTimeForTouchDelay > 0) sumTimeForTouchDelay = std::max(0.0f, sumTimeForTouchDelay - engine::Time::deltaTime());
}

// ---- the road

int MapArmy::GetMapIndex(int stageLevel) {
    // Stage 799 lies on screen 0 and stage 800 on screen 1. Stages past the last screen stay on
    // it: 5000 / 800 is 6, which is limited to 5.
    return std::clamp(stageLevel / STAGE_PER_MAP, 0, WorldMap::FOREST_MAP_COUNT - 1);
}

float MapArmy::GetStageProgress(int stageLevel, int mapIndex) {
    // Stage 1000 on screen 1 gives (1000 - 800) / 800 = 0.25. Stage 5000 on screen 5 would give
    // 1.25 and is held at 1, the end of the road.
    return std::clamp(static_cast<float>(stageLevel - STAGE_PER_MAP * mapIndex) / static_cast<float>(STAGE_PER_MAP), 0.0f,
                      1.0f);
}

// Maps the share onto indexes 0 to nodeCount - 1: 0.25 on a road of 41 nodes gives node 10, and a
// share of 1 gives node 40, the last. An empty road gives -1, so callers check for that before
// indexing.
int MapArmy::GetRoadNodeIndex(int stageLevel, int mapIndex, int nodeCount) {
    if (nodeCount <= 0) return -1;
    return static_cast<int>(std::floor(GetStageProgress(stageLevel, mapIndex) * static_cast<float>(nodeCount - 1)));
}

// A change of 20 stages walks at 15, and from 40 stages on the speed stays at 20.
float MapArmy::GetWalkSpeed(int stageDiff) { return 10.0f + std::clamp(0.25f * static_cast<float>(stageDiff), 0.0f, 10.0f); }

MapArmy::WalkStep MapArmy::StepToward(engine::Vector3 p, engine::Vector3 q, float speed, float dt) {
    auto direction = [](engine::Vector3 v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // Very short vectors become zero, which avoids dividing by a length near 0.
        return length > 1e-5f ? v * (1.0f / length) : engine::Vector3{0, 0, 0};
    };
    const engine::Vector3 u = direction(q - p);
    const engine::Vector3 next = p + u * (speed * dt);
    const engine::Vector3 after = direction(q - next);
    // Passing q turns the direction to it around, so the dot product falls to about -1. From x = 0
    // toward x = 3 with speed 10 and dt 0.5, the step lands on 5, the directions are +1 and -1,
    // and the army is put on 3 instead.
    if (u.x * after.x + u.y * after.y + u.z * after.z < -0.9f) return {q, true};
    return {next, false};
}

// prevStage is left alone, so UpdatePos can still see the difference.
void MapArmy::UpdateStage(int newStage) {
    userData.stage = newStage;
    stage = newStage;
}

bool MapArmy::UpdatePos(int rank, int newStage, bool checkNeedToMoveToArmy) {
    index = rank;
    stage = newStage;
    // The old screen has to be compared before the next line overwrites it. If the own army goes
    // from stage 790 to 805, the screen changes from 0 to 1 and the map moves to it.
    if (IsMe() && checkNeedToMoveToArmy && currentMapIndex != GetMapIndex(stage)) WorldMap::MoveToMyArmy();
    currentMapIndex = GetMapIndex(stage);
    UpdateUserInfo(rank);
    UpdatePos();
    return true;
}

void MapArmy::UpdatePos() {
    if (prevStage == stage) return;
    // Difference and direction are taken before prevStage is overwritten. As that happens ahead of
    // the early returns below, one change feeds the gauge once, even if the army cannot move.
    const int diff = std::abs(stage - prevStage);
    const bool rose = stage > prevStage;
    prevStage = stage;
    // The first placement is not counted: going from prevStage 0 to stage 1500 does not mean that
    // 1500 stages were cleared while the marker was shown.
    if (rose && !IsMe() && inited) {
        IncreaseCount(diff);
        needToUpdate = true;
    }
    WorldMap* map = WorldMap::Instance();
    // After the first placement, a difference of 199 walks and one of 200 jumps.
    if (IsJump(diff, inited)) {
        const std::vector<Node>* road = map->GetNodeList(currentMapIndex);
        if (!road || road->empty()) return;
        nodeList = *road;
        const Node& node = nodeList[static_cast<size_t>(GetRoadNodeIndex(stage, currentMapIndex, static_cast<int>(nodeList.size())))];
        transform().SetPosition(node.GetWorldPos());
        inited = true;
        // Adds nothing, but draws the gauge from the stored count and shows the gold if that count
        // is already full.
        IncreaseCount(0);
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;  // walks from where it stands at the next change shown
    const int m = GetMapIndex(stage);
    const std::vector<Node>* road = map->GetNodeList(m);
    if (!road || road->empty()) return;
    NodeManager* grid = NodeManager::Instance();
    Node* start = grid->GetNearestNodeInLocal(transform().localPosition());
    const Node& goalCopy = (*road)[static_cast<size_t>(GetRoadNodeIndex(stage, m, static_cast<int>(road->size())))];
    // The search runs between nodes of the walk grid, so the road node is exchanged for the grid
    // node nearest to it.
    Node* goal = grid->GetNearestNodeInLocal(goalCopy.GetLocalPos());
    if (!start || !goal) return;
    AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
    std::optional<std::vector<Node>> path = search.FindPath(start, goal);
    // coMove starts by aiming at node 1, so a path with fewer than two nodes has nowhere to go.
    if (!path || path->size() < 2) return;
    nodeList = std::move(*path);
    // An earlier walk is stopped first; otherwise two routines would move the same marker along
    // the new node list.
    if (ieMove) StopCoroutine(ieMove);
    ieMove = StartCoroutine(coMove(diff));
}

// Moves the army one step per frame at a speed fixed for the whole walk. On reaching a node it
// stops there for that frame and aims at the next one, and the walk ends after the last. Clearing
// ieMove then tells UpdatePos that there is no walk to stop.
engine::Routine MapArmy::coMove(int diffStage) {
    const float speed = GetWalkSpeed(diffStage);
    size_t aim = 1;  // node 0 is where the walk starts
    walking = true;
    while (aim < nodeList.size()) {
        const WalkStep step = StepToward(transform().localPosition(), nodeList[aim].GetLocalPos(), speed,
                                         engine::Time::deltaTime());
        transform().SetLocalPosition(step.position);
        if (step.reached) ++aim;
        co_await engine::NextFrame{};
    }
    walking = false;
    ieMove = {};
}
