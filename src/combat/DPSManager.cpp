/*
 * Adds up damage per hero and damage type in four maps, one per family of game modes, and rations
 * how often a panel may redraw from them. GroupOf picks the map and running totals for a game
 * type, and a hero must have been entered by AddHero before AddDamage counts its hits. A redraw
 * needs two things at once: the tab's needUpdate flag and canUpdate, which FixedUpdate grants
 * after a second and SetUpdate takes back when it hands out the ranked rows.
 */
#include "combat/DPSManager.h"

#include <algorithm>
#include <limits>

#include "battle/GameManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "ui/SystemUtil.h"

namespace {

size_t Flag(eGameType type) { return static_cast<size_t>(type); }

// A hit in the guild group raises this flag, which no tab reads.
constexpr eGameType GUILD_HIT_FLAG = eGameType::MaterialDungeon;

// Saturates at the int64_t maximum instead of wrapping to a negative count. Expects b to be zero
// or more, since max() - b would itself overflow for a negative b.
int64_t Add(int64_t a, int64_t b) { return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b; }

// A total of 0 gives 0 rather than a division by zero; 30 of 120 gives 0.25. The division runs in
// double, so large counts lose precision only in the final float.
float Share(int64_t part, int64_t total) {
    return total == 0 ? 0.0f : static_cast<float>(static_cast<double>(part) / static_cast<double>(total));
}

}  // namespace

bool DPSManager::IsOn() { return engine::Settings::GetInt(DPS_ON_KEY, 1) != 0; }
void DPSManager::SetOn(bool on) { engine::Settings::SetInt(DPS_ON_KEY, on ? 1 : 0); }

bool DPSManager::IsGuildGroup(eGameType gameType) {
    return gameType == eGameType::GuildHeadHeroBattle || gameType == eGameType::MaterialDungeon;
}

bool DPSManager::IsGuildBattleNow() { return IsGuildGroup(GameManager::Instance()->GetCurrentGameType()); }

// Writes *totals on every path, so the argument must not be null. Several modes share one group: a
// training hit and a PvP hit land in the same map and the same totals.
DPSManager::Group* DPSManager::GroupOf(eGameType gameType, Totals** totals) {
    switch (gameType) {
        case eGameType::Stage: *totals = &stageTotalDamage; return &stageDPSDict;
        case eGameType::PvP:
        case eGameType::TestMatch:
        case eGameType::GuildEliteBattle:
        case eGameType::ResourcesIslandVsPlayer:
        case eGameType::Training: *totals = &pvpTotalDamage; return &pvpDPSDict;
        case eGameType::Dungeon:
        case eGameType::WorldMapDungeon:
        case eGameType::InfinityDungeon:
        case eGameType::ResourcesIslandVSCom:
        case eGameType::BasementDungeon: *totals = &dungeonTotalDamage; return &dungeonDPSDict;
        case eGameType::GuildHeadHeroBattle:
        case eGameType::MaterialDungeon: *totals = &guildBattleTotalDamage; return &guildBattleDPSDict;
        default: *totals = nullptr; return nullptr;  // the raid is not counted
    }
}

void DPSManager::AddDamage(eGameType gameType, const UserCharacterInfo* hero, eDamageType damageType, int64_t damage) {
    // Hits that arrive while the meter is off, or after the battle is finished, are dropped and
    // not made up later.
    if (GameManager::Instance()->finishedBattle || !IsOn()) return;
    Totals* totals = nullptr;
    Group* group = GroupOf(gameType, &totals);
    if (!group) {
        if (gameType == eGameType::Raid) needUpdate[Flag(eGameType::Stage)] = true;
        return;
    }
    // The flag belongs to the tab that shows the group, not to the mode of the hit: a
    // WorldMapDungeon hit raises the Dungeon flag. It goes up before the hero is looked up, so a
    // hit by an unregistered hero raises it too.
    if (group == &stageDPSDict) needUpdate[Flag(eGameType::Stage)] = true;
    else if (group == &pvpDPSDict) needUpdate[Flag(eGameType::PvP)] = true;
    else if (group == &dungeonDPSDict) needUpdate[Flag(eGameType::Dungeon)] = true;
    else needUpdate[Flag(GUILD_HIT_FLAG)] = true;

    auto it = hero ? group->find(hero) : group->end();
    if (it == group->end()) return;
    DPSInfo& info = it->second;
    if (damageType == eDamageType::MagicDamage) {
        info.magicDamage = Add(info.magicDamage, damage);
        totals->magic = Add(totals->magic, damage);
        // The share is taken within one damage type, after both sums have grown: a hero with 300
        // magic out of a group's 400 gets 0.75, whatever the physical damage is.
        info.magicDamageRatio = Share(info.magicDamage, totals->magic);
    } else if (damageType == eDamageType::PhysicsDamage) {
        info.physicsDamage = Add(info.physicsDamage, damage);
        totals->physics = Add(totals->physics, damage);
        info.physicsDamageRatio = Share(info.physicsDamage, totals->physics);
    }
    // Recomputed from the two parts, so a damage type other than these two changes no count.
    info.totalDamage = Add(info.physicsDamage, info.magicDamage);
}

// try_emplace leaves an existing entry alone, so registering the heroes again when the list is
// rebuilt keeps their counts.
void DPSManager::AddHero(eGameType gameType, const UserCharacterInfo* hero) {
    if (!hero) return;
    if (IsGuildGroup(gameType)) {
        guildBattleDPSDict.try_emplace(hero);
        return;
    }
    // A hero outside the guild group enters all three maps whichever tab asked, so hits in a mode
    // whose tab is not on show are counted as well.
    for (Group* g : {&stageDPSDict, &dungeonDPSDict, &pvpDPSDict}) g->try_emplace(hero);
}

void DPSManager::DoClear(eGameType gameType) {
    Totals* totals = nullptr;
    switch (gameType) {
        // GroupOf maps TestMatch to the PvP group, so without this early return a test match would
        // empty the PvP counts.
        case eGameType::TestMatch:
        case eGameType::Raid: return;
        default: break;
    }
    Group* group = GroupOf(gameType, &totals);
    if (!group) return;
    group->clear();
    *totals = {};
    // The stage's automatic clear starts its full wait again from the emptied group.
    if (gameType == eGameType::Stage) sumTimeForClearDPS = 0;
}

void DPSManager::DoClear() {
    for (Group* g : {&stageDPSDict, &pvpDPSDict, &dungeonDPSDict, &guildBattleDPSDict})
        for (auto& [hero, info] : *g) info.Clear();
    stageTotalDamage = pvpTotalDamage = dungeonTotalDamage = guildBattleTotalDamage = {};
    SetNeedUpdate();
}

void DPSManager::DoReset() {
    stageDPSDict.clear();
    dungeonDPSDict.clear();
    pvpDPSDict.clear();
    stageTotalDamage = dungeonTotalDamage = pvpTotalDamage = {};
}

void DPSManager::DoResetGuildData() {
    guildBattleDPSDict.clear();
    guildBattleTotalDamage = {};
}

// Grants the permission at once, without waiting for the second to pass. AddDamage raises a
// different flag for guild hits, so the guild tab depends on this call to get its own flag up.
void DPSManager::SetNeedUpdate() {
    canUpdate = true;
    if (IsGuildBattleNow()) {
        needUpdate[Flag(eGameType::GuildHeadHeroBattle)] = true;
        return;
    }
    for (eGameType t : {eGameType::Stage, eGameType::PvP, eGameType::Dungeon}) needUpdate[Flag(t)] = true;
}

bool DPSManager::IsNeedUpdate(eGameType gameType) const {
    const size_t i = Flag(gameType);
    return canUpdate && i < needUpdate.size() && needUpdate[i];
}

// Uses up the permission, so call it only after IsNeedUpdate said yes and when the rows will be
// shown. The rows are copies, and later hits do not change them.
std::vector<DPSManager::Row> DPSManager::SetUpdate(eGameType gameType) {
    canUpdate = false;
    // The guild tab's flag stays up: it refreshes once a second throughout those battles.
    if (!IsGuildGroup(gameType) && Flag(gameType) < needUpdate.size()) needUpdate[Flag(gameType)] = false;
    Totals* totals = nullptr;
    Group* group = GroupOf(gameType, &totals);
    std::vector<Row> rows;
    if (!group) return rows;
    rows.assign(group->begin(), group->end());
    // Equal totals keep the order of the map, so tied heroes do not swap places between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.second.totalDamage > b.second.totalDamage; });
    return rows;
}

int64_t DPSManager::GetTotalDamage(eGameType gameType) const {
    const Totals* t = nullptr;
    switch (gameType) {
        case eGameType::Stage: t = &stageTotalDamage; break;
        case eGameType::PvP:
        case eGameType::GuildEliteBattle:
        case eGameType::Training: t = &pvpTotalDamage; break;
        case eGameType::Dungeon:
        case eGameType::BasementDungeon: t = &dungeonTotalDamage; break;
        case eGameType::GuildHeadHeroBattle:
        case eGameType::MaterialDungeon: t = &guildBattleTotalDamage; break;
        default: return 0;
    }
    return Add(t->physics, t->magic);
}

// The cast only lets a const method use GroupOf; nothing is changed here. The pointer leads into
// the map and holds until that hero's group is emptied.
const DPSInfo* DPSManager::GetInfo(eGameType gameType, const UserCharacterInfo* hero) const {
    Totals* totals = nullptr;
    const Group* group = const_cast<DPSManager*>(this)->GroupOf(gameType, &totals);
    if (!group) return nullptr;
    auto it = group->find(hero);
    return it == group->end() ? nullptr : &it->second;
}

void DPSManager::FixedUpdate() {
    // While a permission waits to be used, neither clock advances, so the automatic clear counts
    // only the time spent waiting for the next permission.
    if (SystemUtil::IsPowerSavingMode() || canUpdate) return;
    const float dt = engine::Time::deltaTime();
    sumTime += dt;
    if (sumTime >= 1.0f) {
        sumTime = 0;
        canUpdate = true;
    }
    sumTimeForClearDPS += dt;
    if (sumTimeForClearDPS >= DPS_CLEAR_TIME) {
        sumTimeForClearDPS = 0;
        // The stage's rows stay and count on from zero; emptying the group would leave them frozen until
        // the hero list is rebuilt.
        for (auto& [hero, info] : stageDPSDict) info.Clear();
        stageTotalDamage = {};
        needUpdate[Flag(eGameType::Stage)] = true;
    }
}
