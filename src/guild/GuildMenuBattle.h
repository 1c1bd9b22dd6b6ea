#pragma once
// The guild battle tab. Only what a guild battle and the guild data ask of it so far: both sides' players
// by battle kind, the search result of each kind, its buttons' enabled state, where the battle was started
// from, and the guild data's requests to refresh the current battle information (kept until the tab is
// built).
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "guild/eWhereFromBattleData.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"

class UserData;

class GuildMenuBattle {
public:
    using Side = std::vector<std::shared_ptr<UserData>>;  // head-hero battle: by army position, with gaps

    static inline std::array<Side, 4> allyList, enemyList;  // by eGuildBattleType below Max
    static inline std::array<std::optional<SearchGuildBattleResultClass>, 4> battleData;
    static inline bool enableSearch = false;
    static inline eWhereFromBattleData whereFromBattleData = eWhereFromBattleData::GuildBattleMenu;

    static std::vector<UserData*> GetAllyList(eGuildBattleType type) { return Players(allyList, type); }
    // The head-hero battle's enemies stand by the opponent guild's defence when at least five of its slots
    // name an opponent (the others empty); with fewer, or no defence, the opponents in reply order.
    static std::vector<UserData*> GetEnemyList(eGuildBattleType type);
    // The search result of that kind; none for a kind that has not searched (or no battle kind).
    static const SearchGuildBattleResultClass* GetBattleData(eGuildBattleType type);
    static void SetEnable(bool enable) { enableSearch = enable; }
    // Fills one kind's sides and result from a search reply: the records become players' states.
    static void SetBattleData(eGuildBattleType type, const SearchGuildBattleResultClass& result);
    static void Clear();
    static inline int refreshRequests = 0;
    static void RefreshCurrentBattleInfo() { ++refreshRequests; }
    static inline bool hasAllyData = false;  // the allied armies have arrived (set by the battle tab)
    static bool HasAllyData() { return hasAllyData; }
    static inline int allyDataRequests = 0;
    static void GetAllyData() { ++allyDataRequests; }

private:
    static std::vector<UserData*> Players(const std::array<Side, 4>& lists, eGuildBattleType type);
};
