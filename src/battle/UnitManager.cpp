/*
 * Chooses, places and clears the units of a battle. The CreateAll methods empty the field with
 * DestroyAll, then spawn the allies and then the enemies; each spawn ends in the six-argument
 * CreateUnit, which takes a pooled object, gives it a combat class and a start position, and
 * enters it in unitList and its side's list. Those side lists steer later spawns: enemyList keeps
 * monster kinds from repeating, and the list's size picks the next basement slot. Init has to fill
 * the monster and slot tables before the dungeon spawners draw from them.
 */
#include "battle/UnitManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "combat/BulletManager.h"
#include "combat/Mage.h"
#include "combat/Melee.h"
#include "combat/Range.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/UtilNumber.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "player/DataManager.h"
#include "player/UserArtifactData.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"

namespace {

using U = eUnitID;

// Init copies these into infinityDungeonBoss and from there into the material dungeon's pool, so a
// boss added here can turn up in both dungeons and is barred from ordinary stage waves.
constexpr U kDungeonBoss[] = {U::Dshaman2, U::Dmara43, U::Minotaur, U::Siegeyeti, U::Titaniumdrake, U::Dchaoswyvern,
                              U::Dwatergod, U::Dwyvern, U::Woseancient, U::Ddestroyer, U::Wosearch, U::Warriortt,
                              U::Warmonger, U::Ddemondespot, U::Goblinking, U::Goblinravager, U::Emperor, U::Destroyer,
                              U::Decimator, U::Deathmarshal, U::Deathlord, U::Grimknight, U::Blackknight, U::Dgoliath,
                              U::Dlordofthedeep, U::Dmystic, U::Dxfireshaman, U::Dfireshaman3};

// Kinds kept out of the ordinary stage waves. The constructor copies them into specialEnemyList,
// so the declared size has to match the number of entries and fit that list.
constexpr U kSpecialEnemy[31] = {U::Flameheart, U::DragonBoss, U::SeaserpentBoss, U::Ancientdragon, U::Youngdragon,
                                 U::Golddragon, U::Grimknight, U::Blackknight, U::Deathlord, U::Deathmarshal,
                                 U::Decimator, U::Destroyer, U::Emperor, U::Gobocaravan, U::Goblinravager,
                                 U::Goblinking, U::Slitherblade, U::Warmonger, U::Warriortt, U::Wosearch,
                                 U::Ddestroyer, U::Dtriplehydra, U::Minotaur, U::Siegeyeti, U::Titaniumdrake,
                                 U::Dchaoswyvern, U::Dwatergod, U::Dwyvern, U::Dmara43, U::Dshaman2, U::Woseancient};

struct FormationCell {
    float x, y;
};
// Slots A..I on the enemy side; allies stand at -x.
constexpr FormationCell kFormation[9] = {{1.07f, 0.81f}, {1.07f, 0},    {1.07f, -0.81f}, {2.0f, 0.81f}, {2.0f, 0},
                                         {2.0f, -0.81f},  {2.87f, 0.81f}, {2.87f, 0},     {2.87f, -0.81f}};

// Forest waves by stage: the upper bound of the row (exclusive), the count and the slots.
struct ForestRow {
    int below;
    std::vector<eUnitPosition> slots;
};
using P = eUnitPosition;
// Readers take the first row whose bound is above the stage, so the bounds must rise. Stage 9
// gives three monsters and stage 10 gives four; from stage 200 no row fits and the readers fall
// back to the full nine slots.
const std::vector<ForestRow>& ForestRows() {
    static const std::vector<ForestRow> rows = {
        {10, {P::B, P::D, P::F}},
        {20, {P::B, P::D, P::E, P::F}},
        {40, {P::B, P::D, P::E, P::F, P::H}},
        {70, {P::A, P::B, P::C, P::D, P::E, P::F}},
        {150, {P::A, P::B, P::C, P::D, P::E, P::F, P::H}},
        {200, {P::A, P::B, P::C, P::D, P::E, P::F, P::H, P::I}},
    };
    return rows;
}

// Both ends are included: 103 to 104 adds two ids.
void AppendRange(std::vector<U>& list, int from, int to) {
    for (int id = from; id <= to; ++id) list.push_back(static_cast<U>(id));
}

// The engine's integer range leaves out its upper end, hence the + 1.
int Uniform(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }  // both ends

GameManager* Game() { return GameManager::Instance(); }

}  // namespace

UnitManager::UnitManager() { std::copy(std::begin(kSpecialEnemy), std::end(kSpecialEnemy), specialEnemyList.begin()); }

// A container that is already set is kept; the others are created under this object.
void UnitManager::Awake() {
    if (!allyContainer) allyContainer = engine::GameObject::Create("AllyContainer", gameObject());
    if (!enemyContainer) enemyContainer = engine::GameObject::Create("EnemyContainer", gameObject());
    if (!flagContainer) flagContainer = engine::GameObject::Create("FlagContainer", gameObject());
    CreateAnchors();
}

// ---- tables

void UnitManager::Init() {
    // Init appends to the pools and does not clear them first, so it is meant to run once: a
    // second call would double the entries and add slot tables that the spawners, which read
    // front(), would not use.
    infinityDungeonBoss.insert(infinityDungeonBoss.end(), std::begin(kDungeonBoss), std::end(kDungeonBoss));
    // The ranges are numeric values of eUnitID. Inserting or reordering enum values would silently
    // change which monsters they cover, here and in GetRandomEnemy and IsSpecialEnemy.
    AppendRange(infinityDungeonMonsterMelee, 313, 372);
    AppendRange(infinityDungeonMonsterMelee, 398, 407);
    AppendRange(infinityDungeonMonsterMelee, 103, 104);
    AppendRange(infinityDungeonMonsterMelee, 386, 390);
    AppendRange(infinityDungeonMonsterRange, 498, 504);
    AppendRange(infinityDungeonMonsterRange, 479, 481);
    for (U id : {U::Dhighlord, U::Dincarnation, U::Dsatyrarcher, U::Baroncrossbow, U::Hummingbird, U::Banebow, U::Xoverlordbow})
        infinityDungeonMonsterRange.push_back(id);
    // The material pool is the three tables above joined together, so this has to come after they
    // are filled.
    materialDungeonMonster.insert(materialDungeonMonster.end(), infinityDungeonBoss.begin(), infinityDungeonBoss.end());
    materialDungeonMonster.insert(materialDungeonMonster.end(), infinityDungeonMonsterMelee.begin(),
                                  infinityDungeonMonsterMelee.end());
    materialDungeonMonster.insert(materialDungeonMonster.end(), infinityDungeonMonsterRange.begin(),
                                  infinityDungeonMonsterRange.end());

    // The boss takes the centre slot E with eight elites around it. The order matters too: a level
    // 1 island uses just the first three slots, A, B and C, and so gets no boss.
    InfinityDungeonEnemy infinity;
    for (P p : {P::A, P::B, P::C, P::D, P::E, P::F, P::G, P::H, P::I})
        infinity.list.push_back({p == P::E ? eUnitLevelType::InfinityDungeonBoss : eUnitLevelType::Elite, p});
    infinityDungeonEnemy.push_back(infinity);
    // The middle column, D to F, stays empty in the material dungeon.
    InfinityDungeonEnemy material;
    for (P p : {P::A, P::B, P::C, P::G, P::H, P::I}) material.list.push_back({eUnitLevelType::MaterialEnemy, p});
    materialDungeonEnemy.push_back(material);

    // The order in which basement heroes are placed. Earlier jobs get the earlier slots of
    // GetRandomHeroPosition, so front-line fighters come first. A hero whose job is missing here
    // is not placed in the basement at all.
    priorityHeroJobList = {eUnitJob::WarriorTanker, eUnitJob::Knight, eUnitJob::WarriorDelaer,
                           eUnitJob::Assassin,      eUnitJob::Buffer, eUnitJob::Healer,
                           eUnitJob::Mage,          eUnitJob::DarkMage, eUnitJob::Range};

    // Walking from the last child down keeps the remaining indexes valid whether or not a
    // destroyed child leaves its parent at once.
    for (const auto& container : {allyContainer, enemyContainer})
        if (engine::GameObject* c = container.get())
            for (size_t i = c->childCount(); i-- > 0;) engine::Destroy(c->GetChild(i));
}

int UnitManager::GetEnemyCount() const {
    if (Game()->GetCurrentStageMode() != eStageMode::Forest) return 9;
    const int stage = Game()->GetCurrentStage();
    for (const ForestRow& row : ForestRows())
        if (stage < row.below) return static_cast<int>(row.slots.size());
    return 9;
}

// In the forest the index picks from the stage's row and is clamped to it: at stage 5, index 1
// gives D and index 7 gives F, the last slot. Elsewhere, or past the last row, indexes 0 to 8 map
// straight to slots A to I.
eUnitPosition UnitManager::GetEnemyPosition(int index) const {
    if (Game()->GetCurrentStageMode() == eStageMode::Forest) {
        const int stage = Game()->GetCurrentStage();
        for (const ForestRow& row : ForestRows())
            if (stage < row.below) return row.slots[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), row.slots.size() - 1)];
    }
    return static_cast<eUnitPosition>(std::clamp(index + 1, 1, 9));
}

// The group is drawn first and the id within it second, so the odds depend on the group's size.
// Four draws in ten take 108 to 373, about 1 in 665 for a given id, while an id in 376 to 391
// comes up 1 time in 480. The result may be a special kind or one already on the field; the caller
// has to draw again.
eUnitID UnitManager::GetRandomEnemy() const {
    const int r = Uniform(0, 9);
    switch (r) {
        case 0: case 1: case 2: case 3: return static_cast<U>(Uniform(108, 373));
        case 4:
            switch (Uniform(0, 2)) {
                case 0: return static_cast<U>(Uniform(376, 391));
                case 1: return static_cast<U>(Uniform(394, 408));
                default: return static_cast<U>(Uniform(95, 105));
            }
        case 5: return static_cast<U>(Uniform(411, 446));
        case 6: return static_cast<U>(Uniform(508, 520));
        case 7: return static_cast<U>(Uniform(523, 532));
        case 8: return static_cast<U>(Uniform(486, 505));
        default: return static_cast<U>(Uniform(449, 483));
    }
}

// This reads the table that Init fills, so before Init it answers false for any id.
bool UnitManager::IsInfinityDungeonBoss(eUnitID id) const {
    return std::find(infinityDungeonBoss.begin(), infinityDungeonBoss.end(), id) != infinityDungeonBoss.end();
}

// Tells which kinds an ordinary stage wave must not contain; the stage spawner draws again while
// this is true. The numeric ranges are checked first, then the two lists.
bool UnitManager::IsSpecialEnemy(eUnitID id) const {
    const int v = static_cast<int>(id);
    if ((v >= 313 && v <= 373) || (v >= 398 && v <= 408) || (v >= 479 && v <= 482) || (v >= 498 && v <= 505)) return true;
    // The boss table is filled by Init; its ids are looked up from the fixed list so that the rule holds before.
    if (std::find(std::begin(kDungeonBoss), std::end(kDungeonBoss), id) != std::end(kDungeonBoss)) return true;
    return std::find(specialEnemyList.begin(), specialEnemyList.end(), id) != specialEnemyList.end();
}

// Stage 0 means the current stage. The two dragons take turns: 500 gives 1 and Ancientdragon, 1000
// gives 2 and Golddragon, 1500 gives 3 and Ancientdragon again.
eUnitID UnitManager::GetStageBoss(int stage) const {
    if (stage == 0) stage = Game()->GetCurrentStage();
    return (stage / 500) % 2 == 1 ? U::Ancientdragon : U::Golddragon;
}

// The table must not be empty, so Init has to come first; the same holds for the two draws below.
eUnitID UnitManager::GetRandomInfinityDungeonBoss() const {
    return infinityDungeonBoss[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(infinityDungeonBoss.size())))];
}

// Ranged or melee is decided by an even draw before the id, so the short ranged table does not
// make ranged monsters rare. With 17 ranged and 77 melee entries, a ranged entry has 1 chance in
// 34 and a melee one 1 in 154, before redraws. Ids that are also bosses are drawn again.
eUnitID UnitManager::GetRandomInfinityDungeonMonster() const {
    for (;;) {
        const auto& table = Uniform(0, 1) == 1 ? infinityDungeonMonsterRange : infinityDungeonMonsterMelee;
        const U id = table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
        if (!IsInfinityDungeonBoss(id)) return id;
    }
}

// One even draw over the joined pool. Bosses are not filtered out here: after one Init they make
// up 28 of the 122 entries.
eUnitID UnitManager::GetRandomMaterialDungeonMonster() const {
    return materialDungeonMonster[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(materialDungeonMonster.size())))];
}

// Stage 19 still has three enemies, stage 20 has four and stage 30 has five.
int UnitManager::GetBasementDungeonEnemyCount() const {
    const int stage = Game()->GetCurrentStage();
    return stage < 20 ? 3 : stage < 30 ? 4 : 5;
}

std::vector<UserCharacterInfo*> UnitManager::GetRandomHeroList(std::vector<UserCharacterInfo*> heroList, int count) const {
    // Never more than the formation holds: drawing distinct heroes from fewer would never end.
    count = std::min<int>(count, static_cast<int>(heroList.size()));
    // Heroes are told apart by pointer and a repeated pick is thrown away, so the entries of
    // heroList must be distinct for the loop to finish. The result is in the order drawn.
    std::vector<UserCharacterInfo*> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        UserCharacterInfo* pick = heroList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heroList.size())))];
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) drawn.push_back(pick);
    }
    return drawn;
}

// Takes the first hero with this job out of the caller's list, so that a later call cannot return
// the same one. Returns null, with the list unchanged, when nobody has the job.
UserCharacterInfo* UnitManager::GetPriorityHero(std::vector<UserCharacterInfo*>& heroList, eUnitJob job) const {
    auto it = std::find_if(heroList.begin(), heroList.end(), [job](UserCharacterInfo* h) { return h->GetJob() == job; });
    if (it == heroList.end()) return nullptr;
    UserCharacterInfo* hero = *it;
    heroList.erase(it);
    return hero;
}

// Nothing is drawn at random: the slot follows from how many units the side already has. The first
// five get B, D, F, E and H, so heroes must be spawned one by one, each entering the side's list
// before the next slot is asked for. A sixth would get B again.
eUnitPosition UnitManager::GetRandomHeroPosition(eUnitTeam team) const {
    switch (TeamList(team).size()) {
        case 0: return P::B;
        case 1: return P::D;
        case 2: return P::F;
        case 3: return P::E;
        case 4: return P::H;
        default: return P::B;
    }
}

// Enemy slot D is at (2.0, 0.81) and ally slot D at (-2.0, 0.81). A position outside the nine
// slots gives the origin.
engine::Vector2 UnitManager::GetFormationPos(eUnitTeam team, eUnitPosition position) {
    const int slot = static_cast<int>(position);
    if (slot < 1 || slot > 9) return {0, 0};
    const FormationCell& c = kFormation[slot - 1];
    return {team == eUnitTeam::Ally ? -c.x : c.x, c.y};
}

// Gives the anchor's world position, or the origin when the group or the child does not exist.
engine::Vector2 UnitManager::AnchorPos(const engine::GameObject* group, int child) const {
    if (!group || child < 0 || static_cast<size_t>(child) >= group->childCount()) return {0, 0};
    const engine::Vector3 p = group->GetChild(static_cast<size_t>(child))->transform().position();
    return {p.x, p.y};
}

engine::Vector2 UnitManager::GetInitPos(const Unit* unit, int group) const {
    engine::Vector2 p;
    const eGameType gt = Game()->GetCurrentGameType();
    // Enum positions count from 1 and anchor children from 0. The unit's position and team must
    // already be set when this is called.
    const int slot = static_cast<int>(unit->unitPosition) - 1;
    auto groupOf = [group](const engine::Ref<engine::GameObject>& root) -> const engine::GameObject* {
        const engine::GameObject* r = root.get();
        return r && static_cast<size_t>(group) < r->childCount() ? r->GetChild(static_cast<size_t>(group)) : nullptr;
    };
    // A group of -1 means the fixed formation; other values choose one player's set of anchors.
    if (group == -1) {
        p = GetFormationPos(unit->unitTeam, unit->unitPosition);
    } else if (gt == eGameType::WorldMapDungeon) {
        // World-map enemies all stand on the first anchor of their group, whatever their slot.
        p = unit->IsAlly() ? AnchorPos(groupOf(worldMapPositionAlly), slot) : AnchorPos(groupOf(worldMapPositionEnemy), 0);
    } else if (gt == eGameType::GuildEliteBattle) {
        // There is one set of anchors for both sides here; enemies use its mirror image across x =
        // 0.
        p = AnchorPos(groupOf(worldMapPositionAlly), slot);
        if (unit->IsEnemy()) p.x = -p.x;
    }
    p.y += START_Y_OFFSET;
    return p;
}

std::string UnitManager::GetUnitName(eUnitID id) {
    struct Name {
        U id;
        std::string_view key;  // marked for the localisation table
    };
    static constexpr Name kNames[] = {
        {U::Efraim, Locale::Key("다크 어쌔신")}, {U::Slitherblade, Locale::Key("슬리셔")},
        {U::Armouredtroll, Locale::Key("트롤킹")}, {U::Bloodwarrior, Locale::Key("광전사")},
        {U::Brazierimp, Locale::Key("임프")}, {U::Decimator, Locale::Key("중갑 학살자")},
        {U::Eldercactosewose, Locale::Key("선인장")}, {U::Emperor, Locale::Key("엠페러")},
        {U::Forager, Locale::Key("킹크랩")}, {U::Gargantuanclam, Locale::Key("거대 조개")},
        {U::Goblinking, Locale::Key("고블린 킹")}, {U::Golem, Locale::Key("스톤 골렘")},
        {U::Greateogre, Locale::Key("오거")}, {U::Prowler, Locale::Key("여도적")},
        {U::Siegeyeti, Locale::Key("공성 설인")}, {U::Sylphxx, Locale::Key("실프")},
        {U::Tyrserker, Locale::Key("버서커")}, {U::Unicorn, Locale::Key("유니콘")},
        {U::Xxcrab, Locale::Key("거대 가재")}, {U::Heavyprotector, Locale::Key("중갑병")},
        {U::Warriortt, Locale::Key("거북 전사")}, {U::Major, Locale::Key("나가 족장")},
        {U::Boneshooter, Locale::Key("본 슈터")}, {U::Forestwardenbow, Locale::Key("이교도 궁수")},
        {U::Horsearcher, Locale::Key("기마 궁수")}, {U::Hummingbird, Locale::Key("석궁병")},
        {U::Hunternewx, Locale::Key("나가 헌터")}, {U::Marksmanewx, Locale::Key("나가 궁수")},
        {U::Soulshooter, Locale::Key("소울 슈터")}, {U::Xoverlordbow, Locale::Key("오크 정예 궁수")},
        {U::Maiden, Locale::Key("나가 마법사")}, {U::Sorceressmn, Locale::Key("나가 마술사")},
        {U::Elderlichlord, Locale::Key("엘더 리치")}, {U::Warlockx, Locale::Key("워락")},
        {U::White, Locale::Key("나가 제사장")}, {U::Cleric, Locale::Key("이교도 사제")},
        {U::Prophetoflight, Locale::Key("이교도 대사제")}, {U::Eldershaman, Locale::Key("샤먼")},
    };
    // A kind without an entry falls back to its enum name, which is not translated.
    for (const Name& n : kNames)
        if (n.id == id) return Locale::Text(n.key);
    return std::string(codec::EnumName(id));
}

// ---- spawning

Unit* UnitManager::CreateUnit(eUnitTeam team, eUnitID unitID, eUnitPosition unitPosition, UserCharacterInfo* characterInfo,
                              eUnitLevelType unitLevel, int group) {
    // The enum name is also the pool's key, so a unit's template has to carry exactly that name.
    // When the pool yields no object the result is null and no list has been touched; callers that
    // go on to use the unit must check for it.
    const std::string idName(codec::EnumName(unitID));
    std::shared_ptr<PoolingObjectInfo> poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::Unit, idName);
    if (!poi || !poi->go) return nullptr;
    engine::GameObject* go = poi->go.get();
    go->SetName(idName + std::to_string(unitList.size()));

    Unit* unit = nullptr;
    // Any class other than mage or range fights as melee.
    switch (Util::GetUnitClass(unitID)) {
        case eUnitClass::Mage: unit = go->AddComponent<Mage>(); break;
        case eUnitClass::Range: unit = go->AddComponent<Range>(); break;
        default: unit = go->AddComponent<Melee>(); break;
    }
    if (characterInfo) unit->characterInfo = characterInfo;
    engine::GameObject* container = (team == eUnitTeam::Enemy ? enemyContainer : allyContainer).get();
    go->SetParent(container, false);
    (team == eUnitTeam::Enemy ? enemyList : allyList).push_back(unit);
    // Position and scale are reset because a pooled object may still carry those of its last use.
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});

    // These fields have to be set before GetInitPos below, which reads the position and team from
    // the unit itself.
    unit->poi = poi;
    unit->unitPosition = unitPosition;
    unit->unitLevelType = unitLevel;
    unit->unitID = unitID;
    unit->unitTeam = team;

    const eGameType gt = Game()->GetCurrentGameType();
    // The group is the player's index among the anchors. A group out of range or a missing anchor
    // gives the origin.
    auto userAnchor = [this, group]() -> engine::Vector2 {
        if (group < 0 || static_cast<size_t>(group) >= guildBattlePosAllyContainer.size()) return {0, 0};
        const engine::GameObject* anchor = guildBattlePosAllyContainer[static_cast<size_t>(group)].get();
        if (!anchor) return {0, 0};
        const engine::Vector3 p = anchor->transform().position();
        return {p.x, p.y};
    };
    if (gt == eGameType::GuildHeadHeroBattle) {
        engine::Vector2 p = userAnchor();
        // The enemy side reuses the ally anchor, mirrored across x = 0.
        if (team == eUnitTeam::Enemy) p.x = -p.x;
        unit->initPos = {p.x, p.y + START_Y_OFFSET};
    } else if (gt == eGameType::MaterialDungeon && team == eUnitTeam::Enemy) {
        engine::Vector2 p = GetFormationPos(team, unitPosition);
        if (unitPosition == P::A || unitPosition == P::G) p.y += 0.6f;
        if (unitPosition == P::C || unitPosition == P::I) p.y -= 0.6f;
        if (unitPosition == P::A || unitPosition == P::B || unitPosition == P::C) p.x -= 0.2f;
        if (unitPosition == P::G || unitPosition == P::H || unitPosition == P::I) p.x += 0.2f;
        p.x += 1.0f;
        p.y += START_Y_OFFSET;
        unit->initPos = p;
    } else if (gt == eGameType::MaterialDungeon) {
        const engine::Vector2 p = userAnchor();
        unit->initPos = {p.x, p.y + START_Y_OFFSET};
    } else if (gt == eGameType::Raid) {
        // The raid field is not raised: the boss stands ahead, each hero takes the next formation place.
        if (team == eUnitTeam::Enemy) {
            unit->initPos = {5.0f, 0.0f};
        } else if (!raidPositionList.empty()) {
            // Each hero uses up a place, so the list must be filled before the raid's heroes
            // spawn; heroes beyond its length start at the origin.
            unit->initPos = raidPositionList.front().pos;
            raidPositionList.erase(raidPositionList.begin());
        } else {
            unit->initPos = {0, 0};
        }
    } else {
        unit->initPos = GetInitPos(unit, group);
    }

    // The unit's identity, level and start position are in place before its own Init runs.
    unit->Init();
    // Depth follows the slot, from 4 for A to 12 for I; the raid enemy gets a fixed 10.
    unit->SetDepth(gt == eGameType::Raid && team != eUnitTeam::Ally ? 10 : static_cast<int>(unitPosition) + 3);
    if (gt == eGameType::MaterialDungeon && team == eUnitTeam::Enemy) unit->SetOrgScale(1.8f);
    unitList.push_back(unit);
    return unit;
}

void UnitManager::CreateAllUnit() {
    // The field is emptied here, so both calls below pass false and skip their own clearing.
    DestroyAll();
    CreateUnit(eUnitTeam::Ally, false);
    CreateUnit(eUnitTeam::Enemy, false);
}

void UnitManager::CreateUnit(eUnitTeam team, bool destroy) {
    // A stage's new kinds of monster each store their skills' auto-cast settings: one commit for the group.
    engine::Settings::Batch settingsBatch;
    if (destroy) DestroyTeam(team);
    if (team == eUnitTeam::Ally) {
        CreateHero(eUnitTeam::Ally);
        return;
    }
    // Enemies come from one of three cases, tried in order: the raid boss alone, a lone stage
    // boss, or a random wave. The first two return before the wave is built.
    GameManager* game = Game();
    if (game->GetCurrentGameType() == eGameType::Raid) {
        if (Unit* boss = CreateUnit(eUnitTeam::Enemy, U::Kensai, P::E, nullptr, eUnitLevelType::RaidBoss, -1))
            boss->SetOrgScale(1.0f);
        return;
    }
    const int stage = game->GetCurrentStage();
    // Holds at stages 500, 1000, 1500 and so on, which therefore do not reach the elite rule for
    // multiples of 50 below.
    if (stage >= 500 && stage % 500 == 0) {
        if (Unit* boss = CreateUnit(eUnitTeam::Enemy, GetStageBoss(0), P::E, nullptr, eUnitLevelType::StageBoss, -1))
            boss->SetEffectScale(2);
        return;
    }
    const bool elite = game->GetCurrentGameType() == eGameType::InfinityDungeon || stage % 50 == 0;
    for (int i = 0; i < GetEnemyCount(); ++i) {
        eUnitID id;
        // Draws until the kind is ordinary and new to the field. CreateUnit enters each monster in
        // enemyList at once, so the check sees those spawned earlier in this loop.
        do id = GetRandomEnemy();
        while (IsSpecialEnemy(id) || OnField(id));
        CreateUnit(eUnitTeam::Enemy, id, GetEnemyPosition(i), nullptr, elite ? eUnitLevelType::Elite : eUnitLevelType::Normal, -1);
    }
}

// Looks at the enemy side alone; an ally of the same kind does not count.
bool UnitManager::OnField(eUnitID id) const {
    return std::any_of(enemyList.begin(), enemyList.end(), [id](const Unit* u) { return u->unitID == id; });
}

// The enemy side belongs to the other user. The result may be null, and the callers then spawn
// nothing.
UserData* UnitManager::SideUser(eUnitTeam side) const {
    DataManager* data = DataManager::Instance();
    return side == eUnitTeam::Ally ? data->userData.get() : data->otherUserData.get();
}

void UnitManager::CreateHero(eUnitTeam unitTeam) {
    UserData* user = SideUser(unitTeam);
    if (!user) return;
    const eGameType gt = Game()->GetCurrentGameType();
    // Resource island battles use formation 3 whatever the player has selected; other battles use
    // the saved choice.
    const int index = gt == eGameType::ResourcesIslandVSCom || gt == eGameType::ResourcesIslandVsPlayer
                          ? 3
                          : user->userSaveData.teamFormatinoIndex;
    Unit* first = nullptr;
    for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(index)) {
        Unit* unit = CreateUnit(unitTeam, hero->unitID, hero->GetUnitPosition(index), hero, eUnitLevelType::Hero, -1);
        // The first hero that actually spawned is remembered, since CreateUnit may return null,
        // and becomes the raid leader.
        if (!first) first = unit;
    }
    if (gt == eGameType::Raid && unitTeam == eUnitTeam::Ally && first) SetRaidLeader(first);
}

void UnitManager::ReviveHero() {
    UserData* user = SideUser(eUnitTeam::Ally);
    if (!user) return;
    const float bonus = user->userArtifactData.GetAbilityValue(eArtifactAbilityType::DeadHeroHPRecoveryWhenStageClear);
    for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(-1)) {
        // Heroes that still have a unit are left as they are, so calling this again does not
        // duplicate them.
        if (GetHero(hero)) continue;
        Unit* unit = CreateUnit(eUnitTeam::Ally, hero->unitID, hero->GetUnitPosition(-1), hero, eUnitLevelType::Hero, -1);
        if (!unit) continue;
        // A revived hero gets a tenth of its maximum plus the artifact's share. With maxHP 2000
        // and a bonus of 0.25 that is 200 + 500 = 700. This has to follow CreateUnit, which
        // initialises the unit.
        int64_t hp = Util::ToLongMulti(unit->maxHP, 0.1f);
        if (bonus > 0) hp += Util::ToLongMulti(unit->maxHP, bonus);
        unit->SetHP(hp);
    }
}

void UnitManager::CreateAllBasementUnit() {
    DestroyAll();
    CreateBasementDungeonHero(eUnitTeam::Ally);
    CreateBasementDungeonHero(eUnitTeam::Enemy);
}

void UnitManager::CreateBasementDungeonHero(eUnitTeam side) {
    UserData* user = SideUser(side);
    if (!user) return;
    std::vector<UserCharacterInfo*> formation = user->userCharacterData.GetAllocatedCharacterList(-1);
    int count = 3;
    if (side == eUnitTeam::Enemy) {
        const int enemies = GetBasementDungeonEnemyCount();
        // The enemy count cannot exceed the other player's formation: stage 25 asks for four, but
        // a formation of three gives three. On the ally side GetRandomHeroList applies the same
        // limit to the 3 above.
        count = enemies <= 0 ? 1 : std::min<int>(enemies, static_cast<int>(formation.size()));
    }
    std::vector<UserCharacterInfo*> drawn = GetRandomHeroList(formation, count);
    for (int spawned = 0; spawned < count && !drawn.empty(); ++spawned) {
        UserCharacterInfo* hero = nullptr;
        // Jobs are tried from the top for each place. If a Mage, a Healer and a Knight were drawn,
        // the Knight goes to B, the Healer to D and the Mage to F.
        for (eUnitJob job : priorityHeroJobList)
            if ((hero = GetPriorityHero(drawn, job))) break;
        if (!hero) break;
        CreateUnit(side, hero->unitID, GetRandomHeroPosition(side), hero, eUnitLevelType::Hero, -1);
    }
}

void UnitManager::CreateAllUnitForInfinityDungeon() {
    DestroyAll();
    CreateUnit(eUnitTeam::Ally, false);
    CreateInfinityDungeonMonster();
}

void UnitManager::CreateInfinityDungeonMonster() {
    // front() requires that Init has added the slot table.
    for (const InfinityDungeonEnemyInfo& slot : infinityDungeonEnemy.front().list) {
        eUnitID id;
        // The slot's level decides the pool, so the boss kind goes to E and the rest are non-boss
        // monsters, with no kind repeated.
        do id = slot.level == eUnitLevelType::InfinityDungeonBoss ? GetRandomInfinityDungeonBoss() : GetRandomInfinityDungeonMonster();
        while (OnField(id));
        CreateUnit(eUnitTeam::Enemy, id, slot.position, nullptr, slot.level, -1);
    }
}

void UnitManager::CreateAllUnitForIsland() {
    DestroyAll();
    CreateUnit(eUnitTeam::Ally, false);
    CreateResourceIslandMonster();
}

void UnitManager::CreateResourceIslandMonster() {
    if (infinityDungeonEnemy.empty()) return;  // the enemy table is not read yet: no guardians to place
    const int level = Game()->GetCurrentIslandLevel();
    const auto& slots = infinityDungeonEnemy.front().list;
    // Level 1 has three guardians; other levels fill the whole table, including the boss at E.
    const size_t n = level == 1 ? std::min<size_t>(3, slots.size()) : slots.size();
    for (size_t i = 0; i < n; ++i) {
        const InfinityDungeonEnemyInfo& slot = slots[i];
        const bool boss = slot.level == eUnitLevelType::InfinityDungeonBoss && level != 1;
        eUnitID id;
        do id = boss ? GetRandomInfinityDungeonBoss() : GetRandomInfinityDungeonMonster();
        while (OnField(id));
        CreateUnit(eUnitTeam::Enemy, id, slot.position, nullptr, slot.level, -1);
    }
}

void UnitManager::CreateMaterialDungeonMonster() {
    // The six slots get different kinds drawn from the joined pool. A boss kind drawn here still
    // has the MaterialEnemy level.
    for (const InfinityDungeonEnemyInfo& slot : materialDungeonEnemy.front().list) {
        eUnitID id;
        do id = GetRandomMaterialDungeonMonster();
        while (OnField(id));
        CreateUnit(eUnitTeam::Enemy, id, slot.position, nullptr, eUnitLevelType::MaterialEnemy, -1);
    }
}

void UnitManager::DestroyTeam(eUnitTeam team) {
    std::vector<Unit*>& list = team == eUnitTeam::Ally ? allyList : enemyList;
    // A dying unit may take itself out of the list, so the loop reads the last entry afresh
    // instead of holding an iterator. Comparing the sizes ensures that each pass shortens the
    // list, without which the loop could run forever.
    while (!list.empty()) {
        Unit* unit = list.back();
        const size_t before = list.size();
        unit->ProcessDieImmediately();
        if (list.size() == before) list.pop_back();  // already gone from the lists
    }
}

// The units die first, while the lists are still filled, and the lists are cleared afterwards.
// unitList needs its own clear because DestroyTeam pops entries from the side lists alone. Flags
// and bullets go too, so nothing of the last battle stays on the field.
void UnitManager::DestroyAll() {
    DestroyTeam(eUnitTeam::Ally);
    DestroyTeam(eUnitTeam::Enemy);
    if (engine::GameObject* flags = flagContainer.get())
        for (size_t i = flags->childCount(); i-- > 0;) engine::Destroy(flags->GetChild(i));
    unitList.clear();
    allyList.clear();
    enemyList.clear();
    BulletManager::Instance()->DestroyAll();
}
