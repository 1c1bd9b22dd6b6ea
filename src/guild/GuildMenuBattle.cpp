#include "guild/GuildMenuBattle.h"

#include <algorithm>

#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "engine/GameObject.h"
#include "player/UserData.h"

namespace {
bool InRange(eGuildBattleType type) {
    return static_cast<int>(type) >= 0 && type < eGuildBattleType::Max;
}

// The damage meter's guild group and ally list hold raw pointers to the heroes of these records: both are
// dropped before a record is replaced or dropped.
void ForgetMeterGuildHeroes() {
    for (DPSManager* meter : engine::FindObjectsOfType<DPSManager>(true)) meter->DoResetGuildData();  // none made here
    if (DPSUI* panel = DPSUI::Current()) panel->ResetGuildAllyList();
}
}  // namespace

const SearchGuildBattleResultClass* GuildMenuBattle::GetBattleData(eGuildBattleType type) {
    if (!InRange(type)) return nullptr;
    const auto& data = battleData[static_cast<size_t>(type)];
    return data ? &*data : nullptr;
}

void GuildMenuBattle::SetBattleData(eGuildBattleType type, const SearchGuildBattleResultClass& result) {
    if (!InRange(type)) return;
    const auto i = static_cast<size_t>(type);
    ForgetMeterGuildHeroes();
    battleData[i] = result;
    auto build = [](const std::vector<SaveDataClass>& records) {
        Side side;
        for (const SaveDataClass& record : records) side.push_back(std::make_shared<UserData>(record));
        return side;
    };
    allyList[i] = build(result.ally);
    enemyList[i] = build(result.opponent);
}

void GuildMenuBattle::Clear() {
    ForgetMeterGuildHeroes();
    for (auto& side : allyList) side.clear();
    for (auto& side : enemyList) side.clear();
    for (auto& data : battleData) data.reset();
    enableSearch = false;
    whereFromBattleData = eWhereFromBattleData::GuildBattleMenu;
}

std::vector<UserData*> GuildMenuBattle::GetEnemyList(eGuildBattleType type) {
    std::vector<UserData*> opponents = Players(enemyList, type);
    const SearchGuildBattleResultClass* data = GetBattleData(type);
    if (type != eGuildBattleType::RepresentativeHero || !data) return opponents;
    std::vector<UserData*> bySlot;
    int matched = 0;
    for (int userNo : data->opponentPosition.positionList) {
        auto found = std::find_if(opponents.begin(), opponents.end(),
                                  [&](const UserData* u) { return u && u->userSaveData.no == userNo; });
        bySlot.push_back(found == opponents.end() ? nullptr : *found);
        if (found != opponents.end()) ++matched;
    }
    return matched >= 5 ? bySlot : opponents;
}

std::vector<UserData*> GuildMenuBattle::Players(const std::array<Side, 4>& lists, eGuildBattleType type) {
    std::vector<UserData*> players;
    if (!InRange(type)) return players;
    for (const auto& user : lists[static_cast<size_t>(type)]) players.push_back(user.get());
    return players;
}
