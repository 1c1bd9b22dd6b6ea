#pragma once
// The damage meter's counts: per hero, the physical and magic damage the player's heroes deal, in four
// groups of game modes (stage, PvP, dungeon, guild battle), and the pacing that lets the panel refresh at
// most once a second. Counting and refreshing follow the setting "DPS_On" of the settings store.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "battle/eGameType.h"
#include "combat/DPSInfo.h"
#include "combat/eDamageType.h"
#include "core/Singleton.h"

class UserCharacterInfo;

class DPSManager : public SingletonMono_Destroyable<DPSManager> {
public:
    static constexpr float DPS_CLEAR_TIME = 300.0f;
    static constexpr const char* DPS_ON_KEY = "DPS_On";
    static constexpr int GAME_TYPE_COUNT = 14;

    using Group = std::map<const UserCharacterInfo*, DPSInfo>;
    using Row = std::pair<const UserCharacterInfo*, DPSInfo>;
    struct Totals {
        int64_t physics = 0, magic = 0;
    };

    Group stageDPSDict, pvpDPSDict, dungeonDPSDict, guildBattleDPSDict;
    Totals stageTotalDamage, pvpTotalDamage, dungeonTotalDamage, guildBattleTotalDamage;
    std::array<bool, GAME_TYPE_COUNT> needUpdate{};  // by game type; see TabFlag
    bool canUpdate = false;         // the one-second refresh permission
    float sumTime = 0;              // toward the next permission
    float sumTimeForClearDPS = 0;   // toward the stage group's automatic clear

    static bool IsOn();              // "DPS_On", 1 unless set
    static void SetOn(bool on);

    void AddDamage(eGameType gameType, const UserCharacterInfo* hero, eDamageType damageType, int64_t damage);
    void AddHero(eGameType gameType, const UserCharacterInfo* hero);
    void DoClear(eGameType gameType);  // empties the group of that type (heroes removed)
    void DoClear();                    // the clear button: every count zeroed, the heroes kept
    void DoReset();                    // empties the stage, dungeon and PvP groups
    void DoResetGuildData();
    void SetNeedUpdate();
    bool IsNeedUpdate(eGameType gameType) const;
    std::vector<Row> SetUpdate(eGameType gameType);  // highest total first
    int64_t GetTotalDamage(eGameType gameType) const;
    // A hero's counts in the group of that type; null when the hero is not in it.
    const DPSInfo* GetInfo(eGameType gameType, const UserCharacterInfo* hero) const;

protected:
    void FixedUpdate() override;

private:
    Group* GroupOf(eGameType gameType, Totals** totals);  // the group that counts that type's damage
    static bool IsGuildGroup(eGameType gameType);
    static bool IsGuildBattleNow();
};
