// The game driver's stage ladder: the level counter, the stage start, the end of a stage battle with its
// step up, jump or fall, the returns to the ladder, and what a won stage pays.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "core/FadeInOut.h"
#include "core/Format.h"
#include "core/UtilKeys.h"
#include "core/UtilNumber.h"
#include "core/UtilRandom.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"

namespace {

// FinishStage schedules the delayed step under this name, and SettleLadderStep finds and cancels
// it by the same name, so both must use the shared constant.
constexpr const char* SET_NEXT_STAGE = "SetNextStage";
constexpr const char* SET_PREV_STAGE = "SetPrevStage";

UserData* User() { return DataManager::Instance()->userData.get(); }

}  // namespace

// ---- levels

void GameManager::SetCurrentStage(int level) {
    sumtimeForBattle = 0;
    // Level 0 or below becomes 1, so a fall past the bottom of the ladder ends on stage 1. The
    // running game type then picks the counter that takes the value; the dungeons return before
    // the ladder's stage and saved progress are touched.
    const int value = std::max(level, 1);
    widgets::Label* label = stage.get();
    switch (currentGameType) {
        case eGameType::MaterialDungeon:
        case eGameType::InfinityDungeon:
            (currentGameType == eGameType::MaterialDungeon ? currentMaterialStage : currentInfinityStage) = value;
            if (label) label->SetText(Format::Str("DUNGEON {0}", value));
            return;
        case eGameType::BasementDungeon:
            currentBasementStage = value;
            if (label) label->SetText(Format::Str("DUNGEON {0}/{1}", value, LIMIT_CLEAR_BASEMENT_DUNGEON));
            return;
        default: break;
    }
    currentStage = value;
    // The level being entered is not won yet, so the one below it is recorded as cleared: entering
    // 12 records 11, while entering 1 records 1.
    if (UserData* user = User()) user->SetClearedStageLevel(std::max(level - 1, 1));
    if (label) label->SetText(Format::Str("STAGE {0}", currentStage));
    if (const UserData* user = User(); user && user->IsFinishedShowPrologue()) WorldMap::Instance()->UpdateMyArmyPos();
}

// ---- starting a stage

void GameManager::StartStage(bool createAllUnit) {
    // Stops a set-up still waiting as well as a scheduled next or previous stage: two start routines
    // would each spawn an enemy group.
    StopStartCoroutine();
    UnitManager::Instance()->StopProcess(true);
    // ReturnToLadder starts its fade-in after RestartStage has come through here, so this ends an
    // older fade and not the one that reveals the ladder.
    if (FadeInOut* f = fade.get()) f->Stop();
    ieStartBattle[0] = StartCoroutine(coStartStage(createAllUnit));
}

// Sets the stage up over several frames while stopBattle holds the fight, and releases it once the
// roster reports all units ready. Without createAllUnit the heroes are carried over and a new
// enemy group replaces the old one.
engine::Routine GameManager::coStartStage(bool createAllUnit) {
    stopBattle = true;
    co_await engine::WaitForSeconds{0.2f};
    currentGameType = eGameType::Stage;
    UnitManager* roster = UnitManager::Instance();
    if (createAllUnit) {
        CombatTextManager::Instance()->DestroyAll();
        roster->CreateAllUnit();
    } else {
        // Surviving heroes keep their health; the fallen come back.
        roster->DestroyTeam(eUnitTeam::Enemy);
        roster->ReviveHero();
        roster->CreateUnit(eUnitTeam::Enemy, false);
    }
    roster->ResetAllUnitAttackSumTime();
    while (!roster->IsAllReadyToBattle()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.2f};
    stopBattle = false;
    finishedBattle = false;
    pause = false;
}

// CancelInvoke without a name drops the driver's other delayed calls too, so anything scheduled
// before a stage start is lost. ReturnToLadder schedules its top menu after RestartStage for that
// to survive.
void GameManager::StopStartCoroutine() {
    CancelInvoke();
    for (engine::RoutineHandle& slot : ieStartBattle) {
        if (slot) StopCoroutine(slot);
        slot = {};
    }
}

// ---- the end of a stage battle

void GameManager::FinishStage(eBattleResult result) {
    battleResult = result;
    // The pause before the step shrinks with the speed: 2 at gameSpeed 1, 1 at gameSpeed 2.
    const float wait = 2.0f / gameSpeed;
    if (result == eBattleResult::Win) {
        // Both rewards read the current stage, so they are paid before the delayed step changes
        // it; afterwards they would be reckoned for the next stage.
        DoRewardGold();
        DoRewardItem();
        Invoke(SET_NEXT_STAGE, wait, [this] { SetNextStage(); });
        return;
    }
    stopBattle = true;
    UnitManager::Instance()->DestroyAll();
    Invoke(SET_PREV_STAGE, wait, [this] { SetPrevStage(); });
}

void GameManager::SetNextStage() {
    UnitManager::Instance()->DoHealAliveHero();
    stopBattle = true;
    BulletManager::Instance()->DestroyGroundEffect();
    StartCoroutine(coChangeBG(curBgIndex + 1, true));

    SetCurrentStage(currentStage + NextStageAdvance());
    StartStage(false);
}

// The jump is taken whole or not at all. An ability value of 2.5 rounds to 2 and gives a step of
// 3: from stage 10 with a real best of 12 it lands on 13, but with a best of 11 it would pass
// stage 12, so the step falls back to 1.
int GameManager::NextStageAdvance() const {
    int step = 1;
    UserData* user = User();
    const float jump = user ? user->userArtifactData.GetAbilityValue(eArtifactAbilityType::StageJump) : 0.0f;
    if (jump > 0) step = static_cast<int>(std::nearbyint(jump)) + 1;  // halves to even
    // A jump never lands beyond the stage after the best stage ever.
    const int realMax = user ? user->GetClearedRealMaxStageLevel(currentStageMode) : 1;
    return realMax + 1 < currentStage + step ? 1 : step;
}

// Applies a step that is still waiting at once, without starting the stage. To count, it has to
// run before EnterMode, which cancels the delayed calls and changes the game type that
// SetCurrentStage goes by.
void GameManager::SettleLadderStep() {
    if (IsInvoking(SET_NEXT_STAGE)) {
        CancelInvoke(SET_NEXT_STAGE);
        SetCurrentStage(currentStage + NextStageAdvance());
    } else if (IsInvoking(SET_PREV_STAGE)) {
        CancelInvoke(SET_PREV_STAGE);
        SetCurrentStage(currentStage - STAGE_FALL_ON_LOSS);
    }
}

void GameManager::SetPrevStage() {
    BulletManager::Instance()->DestroyAll();
    StartCoroutine(coChangeBG(curBgIndex - 1, false));
    SetCurrentStage(currentStage - STAGE_FALL_ON_LOSS);
    // FinishStage destroyed the units when the battle was lost, so nobody can be carried over and
    // the full roster is created.
    StartStage(true);
}

void GameManager::RestartStage() {
    SetNextBGMode();
    // While this is set, OnComplete ignores a finished fade-in, which would otherwise clear
    // stopBattle before the units are ready. coStartStage resets it.
    finishedBattle = true;
    StartPrevMaxStage(1);
}

void GameManager::StartPrevMaxStage(int prevStageLevel) {
    const UserData* user = User();
    const int best = user ? user->GetClearedMaxStageLevel(currentStageMode) : 1;
    currentStage = std::max(best - prevStageLevel, 1);
    // The game type must be Stage by now, or the level would land in a dungeon's counter;
    // ReturnToLadder and FinishUnknownGameType set it before RestartStage. With a best of 50 and a
    // step back of 1, play resumes at 49.
    SetCurrentStage(currentStage);
    StartStage(true);
}

void GameManager::FinishUnknownGameType(eBattleResult result) {
    // Logged first because the type is overwritten below. The result does not affect the way back:
    // a win and a loss both restart the ladder.
    engine::Debug::LogWarning(Format::Str("Unknown game type {0}; back to the stage ladder",
                                          static_cast<int>(currentGameType)));
    battleResult = result;
    stopBattle = true;
    ClearField();
    currentGameType = eGameType::Stage;
    RestartStage();
}

// ---- stage rewards

int64_t GameManager::GetGoldAmountCleardStage(int level) const {
    return Util::ToLong(engine::Mathf::Log(static_cast<float>(level * 4), 1.4f) * 5.0f + 2.0f);
}

int64_t GameManager::GetGoldDropAmount() const {
    const int s = GetCurrentStage();
    UserData* user = User();
    const int realMax = user ? user->GetClearedRealMaxStageLevel(currentStageMode) : 1;
    // A stage above the real best pays the higher first-time amount. Stage 100 gives about 419
    // with a best of 99, and about 91 once the best has reached 100.
    int64_t gold = realMax < s ? Util::ToLong(engine::Mathf::Log(static_cast<float>(s * 20), 1.2f) * 10.0f + 2.0f)
                               : GetGoldAmountCleardStage(s);
    const float r = user ? user->userCharacterData.GetItemSpecialAbilityRate(eItemSpecialAbility::GoldIncreaseWhenStageClear, -1)
                         : 0.0f;
    if (r > 0) gold += Util::ToLong(r * static_cast<float>(gold));
    return gold;
}

int64_t GameManager::GetRewardGoldAmount(int count) const {
    const int64_t share = Util::ToLong(engine::Mathf::Log(static_cast<float>(GetCurrentStage() * 2), 1.3f) * 4.0f + 2.0f);
    // A count of zero or less still pays one share.
    return std::max(count, 1) * share;
}

void GameManager::DoRewardGold() {
    UserData* user = User();
    if (!user) return;
    const int64_t a = GetGoldDropAmount();
    const float q = user->userGuildData.guildInfo.GetQuestGoldGain();
    // The bonuses compound: 100 gold with a quest gain of 0.1 becomes 110, a master effect of 0.2
    // makes that 132, and an enabled boost doubles it to 264.
    const int64_t b = Util::ToLong(q * static_cast<float>(a) + static_cast<float>(a));
    const float m = user->userGuildData.GetMasterEffectValue(eMasterResearchType::StageGoldIncrease);
    int64_t c = Util::ToLong(m * static_cast<float>(b) + static_cast<float>(b));
    if (const BuffItem* boost = BuffManager::Instance()->GetBuffItem(eBuffMenuType::StageGold2x); boost && boost->enableBuff)
        c *= 2;
    DataManager::Instance()->UpdateAsset(eAssetType::Gold, c);
}

void GameManager::DoRewardItem() {
    const UserData* user = User();
    if (!user || user->GetClearedRealMaxStageLevel(eStageMode::Forest) < RARE_DROP_MIN_FOREST_STAGE ||
        DataManager::GetServerGroup() > 4)
        return;
    const std::string mode(codec::EnumName(currentStageMode));
    // Date and count are kept per server and per stage mode, so each mode has a daily cap of its
    // own.
    const std::string dateKey = Util::GetServerKey() + "ddate" + mode;
    const std::string countKey = Util::GetServerKey() + "dc" + mode;
    const std::string today = Util::NowOnTime(0);
    const std::string day = engine::Settings::GetString(dateKey);
    // The first run has no stored date and is caught before the comparison; after that, any
    // difference in days starts a new count.
    if (day.empty() || Util::GetDiffDay(today, day) != 0) {
        engine::Settings::SetString(dateKey, today);
        engine::Settings::SetInt(countKey, 0);
    }
    const int count = engine::Settings::GetInt(countKey, 0);
    // The cap is drawn from the day of the month, so it stays the same all day.
    if (count >= Util::GetRandom(Util::GetNowDay(), 5, 10)) return;

    const float d = currentStageMode == eStageMode::Forest ? 1000000.0f : currentStageMode == eStageMode::IceKingdom ? 500000.0f : 250000.0f;
    // Forest stage 20000 gives 0.02 and so about 200 winning draws in ten million, or 1 in 50,000.
    // The clamps keep the odds between 1 in ten million and 1 in 2,000.
    const float c = std::clamp(static_cast<float>(GetCurrentStage()) / d, 0.0f, 0.5f);
    const float v = std::clamp(c * 10000.0f, 1.0f, 5000.0f);
    if (!(v > static_cast<float>(engine::Random::Range(0, 10000000)))) return;

    const bool low = engine::Random::Range(0, 100) < 20;
    const eItemID id = low ? (currentStageMode == eStageMode::Hellfire ? eItemID::DarkStone : eItemID::AncientParchment)
                           : eItemID::DemonCrystal;
    if (ItemData::Ptr item = ItemData::Instance()->GetItem(id)) InventoryManager::Instance()->AddItem(*item, 1);
    // A draw that fails has returned above, so it does not use up the day's cap.
    engine::Settings::SetString(dateKey, today);
    engine::Settings::SetInt(countKey, count + 1);
}
