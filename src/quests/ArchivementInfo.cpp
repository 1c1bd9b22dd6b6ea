/*
 * Computes what an achievement asks and pays at its current level, and keeps the counter that
 * claims are paid from. UpdateInfo derives threshold base, reward, icon and title from the level
 * and the main server, so it has to run again after either changes. Counts come in through
 * IncreaseCount, CanReward compares them with GetMaxCount, and DoLevelUp takes one claim off. A
 * caller claiming several times therefore alternates DoLevelUp and UpdateInfo.
 */
#include "quests/ArchivementInfo.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "ui/AlramManager.h"

namespace {

using A = eArchivementID;

// A value reached, not an increment.
bool TakesReachedValue(A id) { return id == A::IslandOccupation || id == A::IncreaseLimitReinforceLevel; }

// The threshold is the base alone, not the base times the level.
bool FixedThreshold(A id) {
    // With a fixed threshold, a higher level does not make the next claim dearer. The others
    // multiply: ReinforceCQuality at level 4 needs 4 counts, RebirthPoint 400.
    switch (id) {
        case A::ClearStage:
        case A::ClearBossStage:
        case A::IceKingdomClearBossStage:
        case A::HellClearBossStage:
        case A::IslandOccupation:
        case A::IncreaseLimitReinforceLevel: return true;
        default: return false;
    }
}

std::string BossTitle(int level, eStageMode mode) {
    return Format::Str("{0} {1}({2})", ExtensionMethods::ToNumberFormat(static_cast<int64_t>(level) * 500),
                       Locale::Text("스테이지 클리어"), Util::GetStageModeTitle(mode));
}

std::string ReinforceTitle(const char* quality) { return Format::Str(Locale::Text("{0}급 아이템 강화"), quality); }

}  // namespace

ArchivementInfo::ArchivementInfo(eArchivementID id) : archivementID(id) {
    canGetOneButton = true;
    level = 1;
    accumulateCount = 0;
    UpdateInfo(false);
}

void ArchivementInfo::UpdateInfo(bool skipTitleUpdate) {
    const int server = DataManager::settedMainServer;
    const bool s1 = server == 1, s20 = server == 20;
    const int L = level;
    std::string name;
    // Sets the definition: threshold base, reward, level rise, claim-all, icon.
    auto define = [&](int count, eAssetType reward, int amount, bool rises, bool all, eAtlasType a, std::string sprite) {
        maxCountPerLevel = count;
        rewardAssetType = reward;
        rewardAmountPerLevel = std::max(amount, 0);
        canIncreaseLevel = rises;
        canGetOneButton = all;
        atlas = a;
        icon = std::move(sprite);
    };
    using T = eAssetType;
    using X = eAtlasType;
    switch (archivementID) {
        case A::ClearStage:
            name = Locale::Text("스테이지 클리어");
            define(s1 || s20 ? 10 : 20, T::Jewel, s1 ? 30 : (s20 ? 5 : 10), false, true, X::SpellIcon2, "sk_n09");
            break;
        case A::RebirthCount:
            name = Locale::Text("무한 환생");
            define(3, T::Gold, 200, false, true, X::SpellIcon2, "s_028");
            break;
        case A::TeamMember:
            name = Locale::Text("영웅 구입");
            define(1, T::Jewel, 100, false, false, X::SpellIcon2, "s_055");
            break;
        case A::ArtifactList:
            name = Locale::Text("유물 추가");
            define(1, T::Jewel, s1 ? 300 : 100, false, false, X::SpellIcon2, "s_077");
            break;
        case A::RebirthPoint:
            name = Locale::Text("환생 포인트 누적량");
            // Threshold and reward both grow: level 1 pays 25 for 100 points, level 3 pays 75 for
            // 300.
            define(100, T::Gold, 25 * L, true, true, X::UIIcon, "rebirth_point");
            break;
        case A::NormalPvPWin:
            name = Locale::Text("PvP 승리");
            define(10, T::Gold, 1000, false, false, X::UIIcon, "pvp_mark_02");
            break;
        case A::ClearDungeon:
            name = Locale::Text("던젼 클리어");
            define(5, s1 ? T::Jewel : T::Gold, s1 ? 50 : 2000, false, false, X::SpellIcon2, "7");
            break;
        case A::ClearBossStage:
            name = BossTitle(L, eStageMode::Forest);
            // The cap is reached at level 696 on server 1 and at level 992 on server 20; other
            // servers pay a flat 100.
            define(1, T::Jewel, s1 ? std::min(100 * L + 400, 70000) : (s20 ? std::min(50 * L + 400, 50000) : 100), true,
                   false, X::UIIcon, "foresticon");
            break;
        case A::IceKingdomClearBossStage:
            name = BossTitle(L, eStageMode::IceKingdom);
            define(1, T::HonorPoint, std::min(2 * L + 5, s1 ? 100 : 30), true, false, X::UIIcon, "iceicon");
            break;
        case A::HellClearBossStage:
            name = BossTitle(L, eStageMode::Hellfire);
            // Integer division raises the count in steps: on server 1 levels 1 to 3 give 5 and
            // level 4 gives 6, up to 20 from level 60; elsewhere it tops out at 5 from level 20.
            define(1, T::Item, s1 ? std::min(L / 4 + 5, 20) : std::min(L / 5 + 1, 5), true, false, X::UIIcon, "hellicon");
            rewardItemID = eItemID::DarkStone;
            break;
        case A::IslandOccupation:
            name = Format::Str("{0}({1} {2})", Locale::Text("자원섬 점령"), L, Locale::Text("레벨"));
            // Only the sprite number is held to 1 to 7; level 9 pays 1000 and still shows
            // island_07.
            define(1, T::Jewel, 100 * L + 100, true, false, X::Island, Format::Str("island_0{0}", std::clamp(L, 1, 7)));
            break;
        case A::IncreaseLimitReinforceLevel:
            name = Format::Str("{0}: {1} {2}", Locale::Text("S급 아이템 강화 한계 레벨"), L, Locale::Text("레벨"));
            define(1, T::Jewel, 100 * L, true, false, X::SpellIcon2, "y_01");
            break;
        case A::ReinforceCQuality:
            name = ReinforceTitle("C");
            define(1, T::Gold, 100 * L + 900, true, false, X::ItemIcon, "sword1");
            break;
        case A::ReinforceBQuality:
            name = ReinforceTitle("B");
            define(1, T::Gold, 200 * L + 1800, true, false, X::ItemIcon, "sword2");
            break;
        case A::ReinforceAQuality:
            name = ReinforceTitle("A");
            define(1, T::Gold, 300 * L + 2700, true, false, X::ItemIcon, "sword3");
            break;
        case A::ReinforceSQuality:
            name = ReinforceTitle("S");
            define(1, T::Gold, 300 * L + 4700, true, false, X::ItemIcon, "sword4");
            break;
        // Returning here leaves maxCountPerLevel at 0 in a new entry, which CanReward refuses, and
        // leaves the title unset.
        default: return;  // no definition: never claimable
    }
    if (!skipTitleUpdate) title = std::move(name);
}

void ArchivementInfo::IncreaseCount(int64_t increseCount) {
    int64_t increment = increseCount;
    if (TakesReachedValue(archivementID)) {
        // The value reached v leaves a claim for each level from the current one up to v, counted from
        // the claims already waiting (v − L + 1 would count those again).
        const int64_t reached = accumulateCount + level;
        // A value below level plus waiting claims has already been counted, so reporting it again
        // changes nothing.
        if (increseCount < reached) return;
        // At level 3 with nothing waiting, a value of 5 adds 3 claims, for levels 3, 4 and 5.
        // Claims leave counter plus level unchanged, so a second report of 5 is ignored both
        // before and after they are taken.
        increment = increseCount - reached + 1;
    }
    accumulateCount += increment;
    CheckCanReward();
}

int ArchivementInfo::GetMaxCount() const {
    return FixedThreshold(archivementID) ? maxCountPerLevel : maxCountPerLevel * level;
}

bool ArchivementInfo::CanReward() const {
    const int threshold = GetMaxCount();
    // The zero test matters: an entry without a definition would otherwise pass with 0 >= 0, and a
    // claim-all loop over it would never end, since each claim would take off nothing.
    return threshold != 0 && accumulateCount >= threshold;
}

void ArchivementInfo::CheckCanReward() const {
    if (CanReward()) AlramManager::SetShowNew(eAlramType::Archivement);
}

void ArchivementInfo::DoLevelUp() {
    // Taken off before the level rises, because GetMaxCount reads the level. RebirthPoint at level
    // 2 with 250 keeps 50; the other order would take off 300.
    accumulateCount -= GetMaxCount();
    if (canIncreaseLevel) ++level;
}

float ArchivementInfo::GetProgress() const {
    const int threshold = GetMaxCount();
    return threshold > 0 ? static_cast<float>(accumulateCount) / static_cast<float>(threshold) : 0.0f;
}

int ArchivementInfo::GetTotalLevel() const {
    if (maxCountPerLevel <= 0) return level;
    // Counts waiting claims as if already taken, dividing by the base and dropping the remainder:
    // ClearBossStage at level 3 with 4 waiting gives 7.
    return level + static_cast<int>(accumulateCount / maxCountPerLevel);
}
