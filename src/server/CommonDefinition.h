/*
 * Gathers fixed game numbers as compile-time constants, so they can be used without an object and
 * in other constant expressions. The one function maps a guild log type to its experience points
 * in the same way. The values are independent literals: none is computed from another, so changing
 * one leaves related ones as they were.
 */
#pragma once
// Game constants shared by many subsystems; they never travel on the wire.
#include "server/WireEnums.h"

struct CommonDefinition {
    static constexpr int PVP_WIN_RATING = 5;
    // Stored as a positive number, like the win value; the constant itself does not say whether it
    // is added or taken away.
    static constexpr int PVP_LOSE_RATING = 3;
    static constexpr int PVP_WIN_HORNOR_POINT = 3;
    static constexpr int PVP_LOSE_HORNOR_POINT = 2;
    static constexpr int MAX_RUNE_COL_COUNT = 6;
    static constexpr int MAX_INVENTORY_ROW_COUNT = 25;
    static constexpr int MAX_STORAGE_ROW_COUNT = 10;
    static constexpr int MAX_ARTIFACT_ROW_COUNT = 12;
    // The LITE amounts are written out separately from the full package's: 200, 50 and 10 here
    // against 400, 200 and 20 below, so no single ratio links them.
    static constexpr int LITE_DAILY_JEWEL_PACKAGE_AMOUNT = 200;
    static constexpr int LITE_DAILY_JEWEL_PACKAGE_AMOUNT2 = 50;
    static constexpr int LITE_DAILY_HONOR_PACKAGE_AMOUNT = 10;
    static constexpr int DAILY_JEWEL_PACKAGE_AMOUNT = 400;
    static constexpr int DAILY_JEWEL_PACKAGE_AMOUNT2 = 200;
    static constexpr int DAILY_HONOR_PACKAGE_AMOUNT = 20;
    static constexpr int NORMAL_PVP_WIN_GOLD_AMOUNT = 20000;
    static constexpr int BLESSING_JEWEL_SUCCESS_PERCENTAGE = 3;
    static constexpr int HONOR_POINT_AMOUNT_FOR_RESPECT = 10;
    static constexpr int STARTER_PACKAGE_A_JEWEL_AMOUNT = 2000;
    static constexpr int STARTER_PACKAGE_B_JEWEL_AMOUNT = 8000;
    static constexpr int CHANGE_STAGE_OTHER_USER_FEE = 200;
    static constexpr int CHANGE_NICKNAME_FEE = 500;
    static constexpr int BEGINNER_SERVER_PLAY_DAY = 30;
    static constexpr int EVENT_SERVER_APPLY_DAY = 30;
    static constexpr int MAX_ATTENDANCE_COUNT = 10;
    static constexpr int NEED_JEWEL_AMOUNT_FOR_CREATE_SOCKET = 500;
    static constexpr int RANKING_PAGING = 30;
    static constexpr int BEFORE_MAX_S_QUALITY_REINFORCE_LEVEL = 30;
    // Equipment, weapon and armor each have their own limit of 80; raising one does not raise the
    // other two.
    static constexpr int CURRENT_MAX_S_QUALITY_EQUIPMENT_LEVEL = 80;
    static constexpr int MAX_ETC_ITEM_S_QUALITY_REINFORCE_LEVEL = 40;
    static constexpr int CURRENT_MAX_S_QUALITY_WEAPON_LEVEL = 80;
    static constexpr int CURRENT_MAX_S_QUALITY_ARMOR_LEVEL = 80;
    static constexpr int CURRENT_MAX_S_QUALITY_REINFORCE_LEVEL = 60;
    static constexpr int MAX_GUILD_LEVEL = 15;
    static constexpr int MAX_ICE_KINGDOM_MINE_LEVEL = 20;
    static constexpr int MAXIMUM_GUILD_MEMBER_COUNT = 20;
    static constexpr int GUILD_CREATE_AMOUNT = 1000;
    // A stage number, not a flag, despite its name; the CAN_ENTER constants below are numbers too.
    // Compare against it, since used as a condition it would be true for everyone.
    static constexpr int CAN_JOIN_GUILD_CLEAR_STAGE = 100;
    static constexpr bool ENABLE_AUTO_ATTENDANCE = true;
    static constexpr int GUILD_REJOIN_DELAY_HOUR = 10;
    static constexpr int GUILD_BATTLE_COUNT_PER_DAY = 5;
    static constexpr int MAX_ELITE_MEMBER = 4;
    // The four stage limits rise from tier to tier: 1000, 5000, 20000, 100000. Keep that order
    // when changing one.
    static constexpr int BEGINNER_MAX_STAGE = 1000;
    static constexpr int INTERMEDIATE_MAX_STAGE = 5000;
    static constexpr int EXPERT_MAX_STAGE = 20000;
    static constexpr int MASTER_MAX_STAGE = 100000;
    static constexpr int MAX_RANKING_TIER = 10;
    static constexpr int MAX_BASE_SILVER_LEVEL_UP = 1000;
    static constexpr int MAX_GUILD_BATTLE_RANKING_TIER = 10;
    static constexpr int CAN_ENTER_ICE_KINGDOM = 3000;
    static constexpr int CAN_ENTER_HELLFIRE = 7000;
    static constexpr int MATERIAL_DUNGEON_ALLY_COUNT_MAX_PENALTY = 80;
    static constexpr int BASEMENT_DUNGEON_MIN_HERO_COUNT = 5;
    static constexpr int BASE_ICE_KINGDOM_MINING_MIN = 60;
    static constexpr int RAID_WEAPON_STAT_RANDOM_MIN_VALUE = 1;
    static constexpr int RAID_WEAPON_STAT_RANDOM_MAX_VALUE = 50;
    static constexpr int RAID_ARMOR_STAT_RANDOM_MIN_VALUE = 1;
    static constexpr int RAID_ARMOR_STAT_RANDOM_MAX_VALUE = 80;
    static constexpr int CAN_ENTER_RAID_CLEAR_STAGE = 1000;

    // Guild experience points of one guild experience log entry.
    static constexpr int GetGuildIncreaseExpAmount(eGuildExperienceLogType type) {
        // The numbered attendance types have amounts of their own, not multiples of the single 5:
        // MemberAttendance10 gives 30, not 50.
        switch (type) {
            case eGuildExperienceLogType::MemberAttendance: return 5;
            case eGuildExperienceLogType::MemberAttendance5: return 20;
            case eGuildExperienceLogType::MemberAttendance10: return 30;
            case eGuildExperienceLogType::MemberAttendance20: return 50;
            case eGuildExperienceLogType::MemberGuildBattleWin: return 2;
            case eGuildExperienceLogType::ResearchCompleted: return 2;
        }
        // Reached by a type without a case above, which therefore earns nothing; a new log type
        // needs its own case to count.
        return 0;
    }
};
