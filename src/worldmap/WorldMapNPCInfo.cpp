/*
 * Works out what a spot's level and NPC imply: upgrade price, seconds per stack, texts and bar
 * fill. The increaseLevel argument lets a caller preview a later level without changing the stored
 * one.
 */
#include "worldmap/WorldMapNPCInfo.h"

#include <algorithm>
#include <cctype>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"

// Only the garden and the forest can count as empty; another spot gives false even with no NPC.
bool WorldMapNPCInfo::IsEmpty() const {
    return (spotID == eNPCSpotID::Garden || spotID == eNPCSpotID::Forest) && allocatedNPC == eNPCID::None;
}

std::string WorldMapNPCInfo::GetUnitAniName() const { return std::string(codec::EnumName(allocatedNPC)); }

std::string WorldMapNPCInfo::GetUnitSprite() const {
    std::string name = GetUnitAniName();
    // The unsigned char parameter matters, as std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The price of leaving the current level: going from 2 to 3 costs 500.
int64_t WorldMapNPCInfo::GetAmountHonorForLevelUp() const {
    switch (level) {
        case 1: return 200;
        case 2: return 500;
        case 3: return 1000;
        default: return 2000;
    }
}

int64_t WorldMapNPCInfo::GetProductSpeed(int increaseLevel) const {
    // Level 1 with increaseLevel 1 gives 2, so a logger needs 112 - 4 = 108 seconds.
    const int64_t at = int64_t{level} + increaseLevel;
    switch (allocatedNPC) {
        case eNPCID::Logger: return 112 - 2 * at;
        case eNPCID::Gardener: return 92 - 2 * at;
        default: return 999;
    }
}

std::string WorldMapNPCInfo::GetProductTimeInfo(int increaseLevel) const {
    const RemainTimeInfo& t = Util::GetRemainTimeInfo(GetProductSpeed(increaseLevel));
    const int minutes = t.min, seconds = t.sec;
    // 110 seconds reads as 1 minute 50; a whole minute drops the seconds part.
    if (seconds != 0) return Format::Str("{0}{1} {2}{3}", minutes, Locale::Text("분"), seconds, Locale::Text("초"));
    return Format::Str("{0}{1}", minutes, Locale::Text("분"));
}

std::string WorldMapNPCInfo::GetNPCInfo() const {
    switch (allocatedNPC) {
        case eNPCID::Gardener: return Locale::Text("정원사는 화단에서 연금술등의 재료로 쓰이는 꽃, 약초등을 채집합니다.");
        case eNPCID::Logger: return Locale::Text("벌목꾼은 연금술, 건축등에 쓰이는 목재를 생산합니다.");
        default: return "";
    }
}

// At level 5 the clamp makes a further call change nothing.
void WorldMapNPCInfo::DoLevelUp() { level = std::clamp(level + 1, 0, MAX_LEVEL); }

float WorldMapNPCInfo::GetProgress(int increaseLevel) const {
    // The casts avoid integer division, which would give 0 below level 5. Level 5 previewed one
    // higher is 1.2, held to 1.
    return std::clamp(static_cast<float>(level + increaseLevel) / static_cast<float>(MAX_LEVEL), 0.0f, 1.0f);
}
