#include "guild/UserGuildInfo.h"

#include <string_view>

#include "core/Format.h"
#include "core/Locale.h"
#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

constexpr int kLevelValue[UserGuildInfo::MAX_LEVEL_INFO] = {10, 5, 5, 5000, 5, 5, 10, 10000, 10, 5, 10, 5, 5, 5, 5};

std::string_view LevelTitle(int level) {
    static const std::string_view titles[UserGuildInfo::MAX_LEVEL_INFO] = {
        Locale::Key("스테이지 실버 획득 {0}% 증가"),
        Locale::Key("퀘스트 실버 획득 {0}% 증가"),
        Locale::Key("스테이지 골드 획득 {0}% 증가"),
        Locale::Key("출석 보상 시 {0}골드 * 연속 출석 일수 추가 보상 획득"),
        Locale::Key("광산 골드 획득 {0}% 증가"),
        Locale::Key("환생 시 환생 포인트 {0}% 증가"),
        Locale::Key("스테이지 골드 획득 {0}% 증가"),
        Locale::Key("출석 보상 시 {0}골드 * 연속 출석 일수 추가 보상 획득"),
        Locale::Key("광산 골드 획득 {0}% 증가"),
        Locale::Key("PvP, 던전 티켓 충전 시간 {0}% 감소"),
        Locale::Key("자원섬 몬스터 전투 시 모든 영웅 방어력 {0}% 증가"),
        Locale::Key("보석 변환 필요 골드 {0}% 감소"),
        Locale::Key("자원섬 몬스터 전투 시 모든 영웅 공격력 {0}% 증가"),
        Locale::Key("무한 던전 클리어 보상 골드 {0}% 증가"),
        Locale::Key("자원섬 골드 자원 {0}% 증가"),
    };
    return titles[level - 1];
}

bool InTable(int level) { return level >= 1 && level <= UserGuildInfo::MAX_LEVEL_INFO; }

}  // namespace

bool UserGuildInfo::CanRewardGuildLevel(int level) const {
    if (guildLevel != 0) return guildLevel >= level;
    const UserData* user = DataManager::Instance()->userData.get();
    return user != nullptr && user->userGuildData.GetGuildLevel() >= level;
}

int UserGuildInfo::GetLevelUpInfoValue(int level, bool checkCanReward) const {
    if (!InTable(level)) return 0;
    if (checkCanReward && !CanRewardGuildLevel(level)) return 0;
    return kLevelValue[level - 1];
}

float UserGuildInfo::GetLevelUpInfoProbabilityValue(int level) const {
    return static_cast<float>(GetLevelUpInfoValue(level, true)) * 0.01f;
}

std::string UserGuildInfo::GetLevelUpInfoTitle(int level) const {
    if (!InTable(level)) return "";
    return Format::Str(Locale::Text(LevelTitle(level)), GetLevelUpInfoValue(level, false));
}

float UserGuildInfo::GetStageSilverGain() const { return GetLevelUpInfoProbabilityValue(1); }
float UserGuildInfo::GetQuestSilverGain() const { return GetLevelUpInfoProbabilityValue(2); }
float UserGuildInfo::GetQuestGoldGain() const { return GetLevelUpInfoProbabilityValue(3) + GetLevelUpInfoProbabilityValue(7); }
float UserGuildInfo::GetAttendanceGoldGain() const {
    return static_cast<float>(GetLevelUpInfoValue(4, true) + GetLevelUpInfoValue(8, true));
}
float UserGuildInfo::GetMineGoldGain() const { return GetLevelUpInfoProbabilityValue(5) + GetLevelUpInfoProbabilityValue(9); }
float UserGuildInfo::GetRebirthPointGain() const { return GetLevelUpInfoProbabilityValue(6); }
float UserGuildInfo::GetTicketChargingDecrease() const { return GetLevelUpInfoProbabilityValue(10); }
float UserGuildInfo::GetIslandHeroDefenceIncrease() const { return GetLevelUpInfoProbabilityValue(11); }
float UserGuildInfo::GetConvertJewelNeedGoldAmountDecrease() const { return GetLevelUpInfoProbabilityValue(12); }
float UserGuildInfo::GetIslandHeroAttackIncrease() const { return GetLevelUpInfoProbabilityValue(13); }
float UserGuildInfo::GetInfinityClearGoldIncrease() const { return GetLevelUpInfoProbabilityValue(14); }
float UserGuildInfo::GetIslandGoldIncrease() const { return GetLevelUpInfoProbabilityValue(15); }

std::string UserGuildInfo::GetMasterResearchItemTitle(int i) const {
    static const std::string_view titles[] = {
        Locale::Key("스테이지 전투 시 팀 방어력 상승"),   Locale::Key("스테이지 전투 시 팀 마법 방어력 상승"),
        Locale::Key("스테이지 전투 시 팀 체력 상승"),     Locale::Key("스테이지 전투 시 팀 공격력 상승"),
        Locale::Key("월드맵 전투 시 팀 방어력 상승"),     Locale::Key("월드맵 전투 시 팀 마법 방어력 상승"),
        Locale::Key("월드맵 전투 시 팀 체력 상승"),       Locale::Key("월드맵 전투 시 팀 공격력 상승"),
        Locale::Key("최대 던전 티켓 보유량 증가(최대 +2)"), Locale::Key("최대 PvP 티켓 보유량 증가(최대 +2)"),
    };
    if (i < 0 || i >= 10) return "";
    return Locale::Text(titles[i]);
}
