/*
 * Runs the raid battle's screen: the camera, the hero icons, the control mode, the boss bar and
 * the chosen hero's skill bar. Init records how camera and top panel rest, DoStartRaid clears what
 * the last raid left and hands over to GameManager, ReadyToBattle shows the raid view and starts
 * the zoom, and DoFinishRaid puts the recorded state back. Selecting a hero starts a coroutine
 * that rebuilds the skill bar one frame later. The icon list is shared by selection, death marks
 * and that skill bar.
 */
#include "battlemenu/Raid.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/RaidJoystick.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/Format.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "heroes/HeroSkillItem2.h"
#include "player/UserCharacterInfo.h"
#include "ui/UIManager.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;

namespace {

constexpr const char* RAID_BG = "BG/r1";
constexpr float RAID_BG_PIXELS_PER_UNIT = 72;

// Works on each axis alone; std::clamp needs the low bound not above the high one.
engine::Vector2 Clamp(engine::Vector2 p, engine::Vector2 lo, engine::Vector2 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

}  // namespace

void Raid::Awake() { MakeMissingParts(); }

void Raid::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    if (!raidUIContainer) {
        raidUIContainer = P::Object(self, "RaidUI");
        // The two raid containers are made inactive, so nothing of the raid shows until SetView
        // switches them on.
        raidUIContainer->SetActive(false);
    }
    if (!raidBGContainer) {
        raidBGContainer = P::Object(self, "RaidBG");
        raidBGContainer->SetActive(false);
    }
    if (!bg) bg = P::Object(raidBGContainer.get(), "BG")->AddComponent<engine::SpriteRenderer>();
    if (!raidTopUiContainer) raidTopUiContainer = P::Object(raidUIContainer.get(), "RaidTop");
    if (!unitList.panel) {
        unitList = P::MakeList(raidUIContainer.get(), "UnitPanel", 0);
        if (widgets::ScrollView* s = unitList.scrollView.get()) s->movement = widgets::ScrollView::Movement::Horizontal;
    }
    if (raidControlItem.empty()) {
        // The party mode first, the leader alone second.
        for (eRaidControlType type : {eRaidControlType::All, eRaidControlType::Single}) {
            engine::GameObject* go = P::Object(raidUIContainer.get(), Format::Str("RaidControl{0}", static_cast<int>(type)));
            // Made inactive: its parts are set here, not by its Awake.
            engine::GameObject* effect = P::Object(go, "Effect");
            effect->SetActive(false);
            auto* item = go->AddComponent<RaidControlItem>();
            item->effect = effect;
            item->raidControlType = type;
            raidControlItem.emplace_back(item);
        }
    }
    if (!hpRatio) {
        engine::GameObject* bar = P::Object(raidUIContainer.get(), "BossHP");
        hpRatio = P::Label(bar, "Ratio");
        hpProgress = P::Sprite(bar, "Progress");
        hpProgress->type = widgets::Sprite::Type::Filled;
    }
    P::Button(raidUIContainer.get(), "Exit", [] { Raid::Instance()->OnClick_Exit(); });
}

// Has to run while camera and top panel are at rest, because what it records here is what each
// raid's end restores.
void Raid::Init() {
    if (!mainCamera) {
        const auto& cameras = GameManager::Instance()->mainCamera;
        if (!cameras.empty()) mainCamera = cameras.front().get();
    }
    if (engine::Camera* c = mainCamera.get()) {
        orgCamSize = c->orthographicSize();
        orgMainCameraPos = c->gameObject()->transform().localPosition();
    }
    if (engine::GameObject* t = topContainer.get()) orgTopPos = t->transform().localPosition();
    // Raised before DoFinishRaid, which otherwise skips the restore; that call also sets the
    // normal view as the starting state.
    inited = true;
    DoFinishRaid();
}

void Raid::SetRaid(std::shared_ptr<DungeonInfo> raidDungeon, int raidLevel) {
    dungeon = std::move(raidDungeon);
    level = raidLevel;
}

// Job and position sort upwards, then battle power, grade, reinforcement and level downwards, so a
// job 1 hero with power 100 stands before a job 2 hero with power 900. Equal heroes give false, as
// a sort comparison must. Neither pointer may be null.
bool Raid::CompareHero(UserCharacterInfo* a, UserCharacterInfo* b) {
    const int jobA = static_cast<int>(a->GetJob()), jobB = static_cast<int>(b->GetJob());
    if (jobA != jobB) return jobA < jobB;
    const int posA = a->GetPositionValue(-1), posB = b->GetPositionValue(-1);
    if (posA != posB) return posA < posB;
    const int64_t powerA = a->GetTotalBattlePower(), powerB = b->GetTotalBattlePower();
    if (powerA != powerB) return powerA > powerB;
    if (a->grade != b->grade) return a->grade > b->grade;
    if (a->reinforceLevel != b->reinforceLevel) return a->reinforceLevel > b->reinforceLevel;
    return a->level > b->level;
}

// Sorts a copy, so heroList keeps its order, and heroes that compare equal stay in that order.
std::vector<UserCharacterInfo*> Raid::GetHeroList(bool sort) const {
    std::vector<UserCharacterInfo*> list = heroList;
    if (sort) std::stable_sort(list.begin(), list.end(), CompareHero);
    return list;
}

void Raid::SetView(bool raid) {
    battleView = raid;
    P::SetActive(normalUIContainer, !raid);
    P::SetActive(raidUIContainer, raid);
    P::SetActive(normalBGContainer, !raid);
    P::SetActive(raidBGContainer, raid);
}

bool Raid::IsRaidBattleNow() const { return raidUIContainer && raidUIContainer->activeSelf(); }

void Raid::ReadyToBattle() {
    // The highlight shows the mode in force: the last choice carries over from the previous raid.
    RaidControlItem* shown = nullptr;
    for (const auto& ref : raidControlItem)
        if (RaidControlItem* item = ref.get(); item && !shown && item->raidControlType == currentRaidControlType) shown = item;
    if (!shown && !raidControlItem.empty()) shown = raidControlItem.front().get();
    SetView(true);
    for (const auto& ref : raidControlItem)
        if (RaidControlItem* item = ref.get()) item->SetSelect(item == shown);
    GetJoystick()->SetEnabled(true);
    WorldMap::SetShow(false);
    UnitManager* roster = UnitManager::Instance();
    // Comes before any read of allyList, here and in AddHero, so the icons and the leader belong
    // to this raid.
    roster->UpdateRaidAllyList();
    if (engine::SpriteRenderer* picture = bg.get())
        picture->SetSprite(engine::Texture2D::Load(RAID_BG), {0.5f, 0.5f}, RAID_BG_PIXELS_PER_UNIT);
    // The first ally is also the icon AddHero selects; the zoom ends with the camera on it.
    hero = roster->allyList.empty() ? nullptr : roster->allyList.front();
    AddHero();
    StopCoroutine(ieStartEffect);
    ieStartEffect = StartCoroutine(coStartEffect());
}

void Raid::AddHero() {
    raidUnitList.clear();
    unitList.Clear();
    for (Unit* unit : UnitManager::Instance()->allyList) {
        engine::GameObject* go = P::Object(unitList.GridObject(), "RaidUnitItem");
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        auto* item = go->AddComponent<RaidUnitItem>();
        item->Init(unit);
        if (raidUnitList.empty()) {
            // In the list before it is selected, since SetSelectHero and GetSelectedHero look for
            // icons there.
            raidUnitList.emplace_back(item);
            SetSelectHero(item);
        } else {
            raidUnitList.emplace_back(item);
        }
    }
    unitList.ResetView({0, 0, 0}, {-5.5f, 0});
}

// Eases the camera from START_CAM_SIZE to the resting size plus 2, then sets readyToBattle and
// centres on the first hero.
engine::Routine Raid::coStartEffect() {
    co_await engine::WaitForSeconds{ZOOM_DELAY};
    const float target = orgCamSize + 2;
    float elapsed = 0;
    for (;;) {
        // Capped at ZOOM_SECONDS, so the curve is never asked beyond 1 and the last step lands
        // exactly on the exit test.
        elapsed = std::clamp(elapsed + engine::Time::deltaTime(), 0.0f, ZOOM_SECONDS);
        const float c = curve.Evaluate(elapsed / ZOOM_SECONDS);
        // With a start of 10 and a target of 6, a curve value of 0 gives 10, 0.5 gives 8 and 1
        // gives 6.
        if (engine::Camera* camera = mainCamera.get()) camera->SetOrthographicSize(START_CAM_SIZE - c * (START_CAM_SIZE - target));
        if (elapsed >= ZOOM_SECONDS) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (engine::Camera* camera = mainCamera.get()) camera->SetOrthographicSize(target);
    readyToBattle = true;
    if (Unit* first = hero.get()) DoCameraMove(first->GetCurPos());
    ieStartEffect = {};
}

void Raid::DoFinishRaid() {
    StopCoroutine(ieStartEffect);
    ieStartEffect = {};
    MainMenu::Instance()->ShowBottomBGContainer(true);
    SetView(false);
    // Looked up directly because GetJoystick would create one just to disable it.
    if (auto* joystick = gameObject()->GetComponent<RaidJoystick>()) joystick->SetEnabled(false);
    // Before Init nothing has been recorded, so there is nothing to restore.
    if (inited) {
        if (engine::Camera* c = mainCamera.get()) {
            c->gameObject()->transform().SetLocalPosition(orgMainCameraPos);
            c->SetOrthographicSize(orgCamSize);
        }
        if (engine::GameObject* t = topContainer.get()) t->transform().SetLocalPosition(orgTopPos);
    }
    UIManager::Instance()->ResetEnvironment();  // the normal battle cameras
}

void Raid::DoStartRaid() {
    MainMenu::Instance()->ShowBottomBGContainer(false);
    if (engine::GameObject* raidTop = raidTopUiContainer.get())
        if (const engine::GameObject* top = topUiContainer.get()) raidTop->transform().SetPosition(top->transform().position());
    hero = nullptr;
    readyToBattle = false;
    deadUnitList.clear();
    // Stopped before the icons go back to the pool, or a rebuild still waiting could fill the bar
    // again afterwards.
    StopCoroutine(ieAddHaveSkillList);
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
    raidUnitList.clear();
    unitList.Clear();
    GameManager::Instance()->StartRaid();
}

void Raid::IncreaseClearLevel() {
    if (dungeon) dungeon->IncreaseClearLevel(level, false);
}

RaidJoystick* Raid::GetJoystick() {
    auto* joystick = gameObject()->GetComponent<RaidJoystick>();
    if (joystick) return joystick;
    joystick = gameObject()->AddComponent<RaidJoystick>();
    joystick->SetEnabled(false);  // until a raid battle begins
    return joystick;
}

// cameraPos takes the clamped position even without a camera. The top panel follows sideways only
// and keeps its recorded height, and the camera keeps its own z.
void Raid::DoCameraMove(engine::Vector2 pos) {
    cameraPos = Clamp(pos, cameraAreaMin, cameraAreaMax);
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    engine::Transform& t = camera->gameObject()->transform();
    t.SetLocalPosition({cameraPos.x, cameraPos.y, t.localPosition().z});
    if (engine::GameObject* top = topContainer.get()) top->transform().SetLocalPosition({cameraPos.x, orgTopPos.y, orgTopPos.z});
}

engine::Vector2 Raid::GetLimitPos(engine::Vector2 pos) const { return Clamp(pos, movingAreaMin, movingAreaMax); }

// Marks the icon and lists the unit once, however often it is reported; a unit without an icon is
// listed too.
void Raid::SetDead(Unit* unit) {
    if (!unit) return;
    for (const auto& ref : raidUnitList)
        if (RaidUnitItem* item = ref.get(); item && item->GetUnit() == unit) {
            item->SetDead();
            break;
        }
    for (const auto& dead : deadUnitList)
        if (dead.get() == unit) return;
    deadUnitList.emplace_back(unit);
}

// A unit that matches none of the existing icons changes nothing. With no icons at all it is made
// raid leader, which is where coAddHaveSkillList looks when nothing is selected.
void Raid::SetSelectHero(Unit* unit) {
    if (!unit) return;
    for (const auto& ref : raidUnitList)
        if (RaidUnitItem* item = ref.get(); item && item->GetUnit() == unit) {
            SetSelectHero(item);
            return;
        }
    // Without icons (a raid driven without its screen) the unit still leads and its bar is built.
    if (!raidUnitList.empty()) return;
    UnitManager::Instance()->SetRaidLeader(unit);
    AddHaveSkillList();
}

void Raid::SetSelectHero(RaidUnitItem* item) {
    if (!item) return;
    // All icons are cleared before one is set, so at most one stays selected.
    for (const auto& ref : raidUnitList)
        if (RaidUnitItem* other = ref.get()) other->SetSelect(false);
    item->SetSelect(true);
    AddHaveSkillList();
}

RaidUnitItem* Raid::GetSelectedHero() const {
    for (const auto& ref : raidUnitList)
        if (RaidUnitItem* item = ref.get(); item && item->IsSelected()) return item;
    return nullptr;
}

void Raid::SetRaidControl(RaidControlItem* item) {
    if (!item) return;
    for (const auto& ref : raidControlItem)
        if (RaidControlItem* other = ref.get()) other->SetSelect(false);
    item->SetSelect(true);
    currentRaidControlType = item->raidControlType;
}

void Raid::SetHP(float ratio) {
    bossHPRatio = ratio;
    // Rounded up, so a boss with anything left never reads 0%: 0.004 shows as 1%, 0.253 as 26%.
    if (widgets::Label* l = hpRatio.get()) l->SetText(Format::Str("{0}%", static_cast<int>(std::ceil(ratio * 100))));
    if (widgets::Sprite* s = hpProgress.get()) s->SetFillAmount(ratio);
}

void Raid::OnClick_Exit() {
    SoundManager::PlayButtonClick();
    GameManager::Instance()->FinishRaid(eBattleResult::Lose);
}

void Raid::BattleUpdate() {
    for (const auto& ref : haveSkillList)
        if (HeroSkillItem2* item = ref.get()) item->BattleUpdate();
}

engine::GameObject* Raid::GetSkillGrid() {
    if (engine::GameObject* grid = gameObject()->FindChild("SkillGrid")) return grid;
    engine::GameObject* grid = engine::GameObject::Create("SkillGrid", gameObject());
    grid->AddComponent<widgets::Grid>();
    return grid;
}

// Only one rebuild may wait at a time: two quick selections would otherwise both fill the bar
// after their frame, and the skills would show twice.
void Raid::AddHaveSkillList() {
    StopCoroutine(ieAddHaveSkillList);
    ieAddHaveSkillList = StartCoroutine(coAddHaveSkillList());
}

// Empties the bar at once and fills it a frame later from whoever is selected by then. Without a
// hero's character info it stays empty.
engine::Routine Raid::coAddHaveSkillList() {
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
    co_await engine::NextFrame{};

    Unit* leader = nullptr;
    if (RaidUnitItem* selected = GetSelectedHero()) leader = selected->GetUnit();
    if (!leader) leader = UnitManager::Instance()->GetRaidLeader();
    UserCharacterInfo* heroInfo = leader ? leader->characterInfo : nullptr;
    if (!heroInfo) co_return;
    // TakeFromPool finds the template by name, so it has to be registered first.
    HeroSkillItem2::RegisterTemplate();
    engine::GameObject* grid = GetSkillGrid();
    const auto& owned = heroInfo->GetSkillList();
    for (const UserCharacterInfo::SkillPtr& skill : heroInfo->GetAllSkillList()) {
        if (!skill) continue;
        // Skills not owned get an icon too: with skills 11, 12 and 13 of which 11 and 13 are
        // owned, have is true, false, true.
        const bool have = std::any_of(owned.begin(), owned.end(), [&](const UserCharacterInfo::SkillPtr& s) {
            return s && s->skillID == skill->skillID;
        });
        std::shared_ptr<PoolingObjectInfo> poi;
        auto* item = dynamic_cast<HeroSkillItem2*>(HeroSkillItem::TakeFromPool(HeroSkillItem2::TEMPLATE_NAME, grid, poi));
        if (!item) continue;
        item->Init(skill, heroInfo, have);
        haveSkillPoolingList.push_back(poi);
        haveSkillList.emplace_back(item);
    }
    // The grid places its icons once, after the last one is in.
    if (auto* layout = grid->GetComponent<widgets::Grid>()) layout->Reposition();
}
