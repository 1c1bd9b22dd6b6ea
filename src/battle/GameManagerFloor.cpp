// The game driver's floor dungeons (infinity, material, basement): a run of floors on the battle field, each
// floor a routine that rebuilds the enemy side (the basement both sides, against the next opponent the
// server sends), a background slide between floors, the counters, and the end of the run with its result.
// A run ends once: its end stops the floor routine still waiting, so nothing clears the battle flags under
// the open result view, and a late failed opponent reply does not end it a second time.
#include <algorithm>
#include <string>

#include "battle/DungeonRewards.h"
#include "battle/FloorDungeonRules.h"
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/SeasonPvPBest.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "combat/DPSUI.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/FadeInOut.h"
#include "core/Locale.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "guild/GuildMenuBattle.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Texture.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"

namespace {

// May be null, which is why the callers test it before they touch the save data, the storage or
// the mail.
UserData* User() { return DataManager::Instance()->userData.get(); }

// A counter's value as its label shows it, the separators removed; 0 without a label or a number.
int64_t CounterValue(const widgets::Label* label) {
    // The label's text is the only place where the floor counters are kept, so this is how a step
    // reads back the running total: "1,250" gives 1250. A sign would be dropped along with the
    // separators.
    if (!label) return 0;
    std::string digits;
    for (char c : label->text())
        if (c >= '0' && c <= '9') digits += c;
    // std::stoll throws on an empty string and on a value out of range. Eighteen digits always fit
    // into 64 bits, while nineteen may not, so longer texts count as 0.
    if (digits.empty() || digits.size() > 18) return 0;
    return std::stoll(digits);
}

void SetCounter(widgets::Label* label, int64_t value) {
    if (label) label->SetText(ExtensionMethods::ToNumberFormat(value));
}

// Also resets the amount to 0, which matters because the next floors add to the number they find
// in the label.
void ShowCounter(engine::GameObject* counter, widgets::Label* amount) {
    if (counter) counter->SetActive(true);
    SetCounter(amount, 0);
}

constexpr GameManager::ReturnRow kReturnFromFloorDungeon{false, true, eMainManu::WorldMap, -1};
constexpr float POTION_BUFF_DELAY = 0.2f;  // after the run's battle has been entered

}  // namespace

void GameManager::ShowInfinityDungeonPotionBuff() { ShowPotionBuff(WorldMapInfinityDungeon::Instance()->GetSelectedItemList()); }

void GameManager::ShowMaterialDungeonPotionBuff() { ShowPotionBuff(WorldMapMaterialDungeon::Instance()->GetSelectedItemList()); }

void GameManager::ShowBasementDungeonPotionBuff() { ShowPotionBuff(WorldMapBasementDungeon::Instance()->GetSelectedItemList()); }

// The parameter is ignored and the amount always follows currentInfinityStage. A caller that wants
// the gold of another stage cannot get it by passing that stage.
int64_t GameManager::GetInfinityDungeonRewardAmount(int /*clearedStage*/) const {
    return DungeonRewards::InfinityGold(currentInfinityStage);
}

// ---- entering and starting a run

void GameManager::StartInfinityDungeon() {
    UIManager::Instance()->ShowTopRightMenu(false);
    EnterMode(eGameType::InfinityDungeon);
    RemovePotionBuff();  // icons left from an earlier battle
    FadeOutToMode();
    curInfinityBgIndex = 0;
    currentInfinityStage = 1;
    // Opens the run again after an earlier one set this flag in EndFloorRun.
    floorRunEnded = false;
}

void GameManager::StartMaterialDungeon() {
    UIManager::Instance()->ShowTopRightMenu(false);
    UIManager::Instance()->SetEnvironmentToGuildBattle();
    EnterMode(eGameType::MaterialDungeon);
    RemovePotionBuff();  // icons left from an earlier battle
    FadeOutToMode();
    curMaterialBgIndex = 0;
    currentMaterialStage = 1;
    floorRunEnded = false;
}

void GameManager::StartBasementDungeon(const SearchPvPResultClass& opponent) {
    UIManager::Instance()->ShowTopRightMenu(false);
    // Stored before the mode is entered, because the first floor builds its enemy side from
    // nextOpponentData. Later floors find there what the server's reply has stored.
    nextOpponentData = opponent;
    EnterMode(eGameType::BasementDungeon);
    RemovePotionBuff();  // icons left from an earlier battle
    SeasonPvPBest::Instance()->SetShow(false);
    ChangeBasementDungeonBG(0, true);
    FadeOutToMode();
    curBasementBgIndex = 0;
    currentBasementStage = 1;
    // Without this reset FinishBasementDungeon would return at once for the whole new run, and
    // neither a win nor a loss would have any effect.
    floorRunEnded = false;
}

// Sets up the run once: pictures, meter, stage text and counter. The overload that takes a bool
// builds a single floor and is started from here through ContinueInfinityDungeon(true).
engine::Routine GameManager::coStartInfinityDungeon() {
    if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
    ShowModeDamageMeter(eGameType::Dungeon, 2);
    ChangeInfinityDungeonBG(0, true);
    SetCurrentStage(1);  // "DUNGEON 1"
    co_await engine::NextFrame{};
    ContinueInfinityDungeon(true);
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};
    pause = false;
    // Has to come after ContinueInfinityDungeon, which calls CancelInvoke and would drop a delayed
    // call that was already pending.
    Invoke("ShowInfinityDungeonPotionBuff", POTION_BUFF_DELAY, [this] { ShowInfinityDungeonPotionBuff(); });
    ShowCounter(infinityDungeonReward.get(), infinityDungeonRewardAmount.get());
    co_await engine::NextFrame{};
}

engine::Routine GameManager::coStartMaterialDungeon() {
    if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
    ShowModeDamageMeter(eGameType::MaterialDungeon, 3);
    ChangeMaterialDungeonBG(0, true);
    SetCurrentStage(1);
    co_await engine::NextFrame{};
    ContinueMaterialDungeon(true);
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};
    ShowBattleInfoPanel({});
    // The panel above is opened without entries; the guild penalty is added only when there is one
    // to show.
    if (Unit::GetMyAllyPenaltyRate() > 0) ShowBuffInfo(eBuffInfo::GuildResearchRankPenalty);
    pause = false;
    Invoke("ShowMaterialDungeonPotionBuff", POTION_BUFF_DELAY, [this] { ShowMaterialDungeonPotionBuff(); });
    ShowCounter(materialDungeonReward.get(), materialDungeonRewardAmount.get());
    // The day's run is recorded and saved when it starts, so leaving halfway does not undo it. The
    // infinity dungeon records its date at the end of the run instead.
    if (UserData* user = User()) user->userSaveData.dailyMaterialDungeonDate = Util::NowOnTime(1);
    ForceSave();
    co_await engine::NextFrame{};
}

engine::Routine GameManager::coStartBasementDungeon() {
    if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
    ShowModeDamageMeter(eGameType::BasementDungeon, 2);
    SetCurrentStage(1);  // "DUNGEON 1/5"; the slide began on entry
    co_await engine::NextFrame{};
    ContinueBasementDungeon(true);
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};
    // Unlike the material dungeon, this run opens the panel with two fixed entries. The enemy hero
    // one is refreshed at each step to the next floor.
    ShowBattleInfoPanel({eBuffInfo::PvPStamina, eBuffInfo::EnemyHeroStatBuff});
    pause = false;
    Invoke("ShowBasementDungeonPotionBuff", POTION_BUFF_DELAY, [this] { ShowBasementDungeonPotionBuff(); });
    ShowCounter(basementDungeonReward.get(), basementDungeonRewardAmount.get());
    if (UserData* user = User()) user->userSaveData.dailyBasementDungeonDate = Util::NowOnTime(1);
    ForceSave();
    co_await engine::NextFrame{};
}

// ---- leaving a run: back to the ladder's picture and the world map

engine::Routine GameManager::coFinishInfinityDungeon() {
    ReturnToLadder(kReturnFromFloorDungeon);
    co_await engine::NextFrame{};
}

engine::Routine GameManager::coFinishMaterialDungeon() {
    ReturnToLadder(kReturnFromFloorDungeon);
    if (engine::GameObject* counter = materialDungeonReward.get()) counter->SetActive(false);
    co_await engine::NextFrame{};
}

engine::Routine GameManager::coFinishBasementDungeon() {
    ReturnToLadder(kReturnFromFloorDungeon);
    SeasonPvPBest::Instance()->SetShow(true);
    if (engine::GameObject* counter = basementDungeonReward.get()) counter->SetActive(false);
    co_await engine::NextFrame{};
}

// The opponent's portrait opens the profile of the record the floor is fought against, as it stands.
void GameManager::OnClick_BasementOpponentInfo() {
    // coContinueBasementDungeon replaces this record at the start of each floor, so the profile
    // changes with the floor and not when the server's reply for the following one arrives.
    const UserData* other = DataManager::Instance()->otherUserData.get();
    if (!other) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, other->GetUserNo(), true);
}

// ---- one floor

void GameManager::ContinueInfinityDungeon(bool createAllUnit) {
    CancelInvoke();
    StopStartCoroutine();
    UnitManager::Instance()->StopProcess(true);
    if (FadeInOut* f = fade.get()) f->Stop();
    StartCoroutine(coStartInfinityDungeon(createAllUnit));
}

void GameManager::ContinueMaterialDungeon(bool createAllUnit) {
    CancelInvoke();
    StopStartCoroutine();
    UnitManager::Instance()->StopProcess(true);
    if (FadeInOut* f = fade.get()) f->Stop();
    StartCoroutine(coStartMaterialDungeon(createAllUnit));
}

// The flag has no effect here: each basement floor rebuilds both sides, since every floor has its
// own opponent.
void GameManager::ContinueBasementDungeon(bool /*createAllUnit*/) {
    CancelInvoke();
    StopStartCoroutine();
    UnitManager::Instance()->StopProcess(true);
    if (FadeInOut* f = fade.get()) f->Stop();
    // One floor waits for its opponent at a time.
    StopCoroutine(basementFloorRoutine);
    // The handle is kept so that the next floor, or EndFloorRun, can stop this routine while it is
    // still waiting for the server.
    basementFloorRoutine = StartCoroutine(coContinueBasementDungeon());
}

engine::Routine GameManager::coStartInfinityDungeon(bool createAllUnit) {
    // Holds the battle while units are exchanged. The flag is released on the last lines, after
    // every unit has reported ready, so nobody fights a half-built side.
    stopBattle = true;
    co_await engine::WaitForSeconds{0.2f};
    currentGameType = eGameType::InfinityDungeon;
    UnitManager* roster = UnitManager::Instance();
    if (createAllUnit) {
        CombatTextManager::Instance()->DestroyAll();
        roster->CreateAllUnitForInfinityDungeon();
    } else {
        // From the second floor on the allies stay as they are and only the enemy side is
        // replaced.
        roster->DestroyTeam(eUnitTeam::Enemy);
        roster->CreateInfinityDungeonMonster();
    }
    // Allies carried over from the last floor would otherwise start with attack time already
    // summed up, ahead of the new monsters.
    roster->ResetAllUnitAttackSumTime();
    co_await engine::WaitUntil{[roster] { return roster->IsAllReadyToBattle(); }};
    co_await engine::WaitForSeconds{0.2f};
    stopBattle = false;
    // Cleared together with stopBattle and only now: until the new enemies stand ready, the
    // previous floor still counts as finished.
    finishedBattle = false;
}

engine::Routine GameManager::coStartMaterialDungeon(bool createAllUnit) {
    stopBattle = true;
    co_await engine::WaitForSeconds{0.2f};
    currentGameType = eGameType::MaterialDungeon;
    UnitManager* roster = UnitManager::Instance();
    if (createAllUnit) {
        // The ally side is made of the guild's representative heroes, not of the player's own
        // roster. They are created on the first floor only and then carried over.
        roster->CreateGuildBattleRepHero(GuildMenuBattle::Instance()->GetAllyList(eGuildBattleType::RepresentativeHero), eUnitTeam::Ally);
    } else {
        roster->DestroyTeam(eUnitTeam::Enemy);
    }
    // Runs for both cases, after the old enemies are gone or the allies have been created.
    roster->CreateMaterialDungeonMonster();
    if (DPSUI* meter = DPSUI::Current()) meter->UpdateGuildAllyList();
    // Allies lost on earlier floors are not replaced, so the penalty for the number alive is
    // worked out again for each floor.
    UpdateAllyCountDebuffInfo();
    UIManager::Instance()->SetEnvironmentToGuildBattle();
    roster->ResetAllUnitAttackSumTime();
    co_await engine::WaitUntil{[roster] { return roster->IsAllReadyToBattle(); }};
    co_await engine::WaitForSeconds{0.2f};
    stopBattle = false;
    finishedBattle = false;
}

engine::Routine GameManager::coContinueBasementDungeon() {
    stopBattle = true;
    co_await engine::WaitForSeconds{0.2f};
    currentGameType = eGameType::BasementDungeon;
    DataManager* data = DataManager::Instance();
    // Must come before CreateAllBasementUnit: the portrait, the nickname and the enemy side belong
    // to the opponent stored by StartBasementDungeon or by the previous floor's request.
    data->SetOtherUserData(nextOpponentData.opponent);
    if (UserData* other = data->otherUserData.get()) {
        basementOpponentPortrait = other->GetPortrait();
        if (widgets::Label* name = basementOpponentNickname.get()) name->SetText(other->GetNickName());
    }
    UnitManager* roster = UnitManager::Instance();
    roster->CreateAllBasementUnit();
    co_await engine::WaitUntil{[roster] { return roster->IsAllReadyToBattle(); }};

    // Lowered just before the request, so that the wait below cannot pass on the reply to an
    // earlier floor.
    isLoadedNextOpponent = false;
    RequestBasementDungeonEnemy request;
    UserData* user = User();
    request.myRealMaxClearStage = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 1;
    // Asks one floor ahead. On floor 1 the units already stand for the first opponent and the
    // request is for stage 2, so the fight starts only once the next opponent is known.
    request.stage = currentBasementStage + 1;
    // The reply (GameManagerReplies.cpp) stores the opponent, or ends the run, which stops this routine.
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestBasementDungeonEnemy, request.ToJson());
    co_await engine::WaitUntil{[this] { return isLoadedNextOpponent; }};
    co_await engine::WaitForSeconds{0.5f};
    UnitManager::Instance()->ResetAllUnitAttackSumTime();
    // Reached only when the reply has stored an opponent. If the run ends during the wait, the
    // flags stay as EndFloorRun left them.
    stopBattle = false;
    finishedBattle = false;
}

// ---- the step to the next floor

void GameManager::SetNextInfinityDungeonStage() {
    // Holds the battle at once; the floor routine started below sets the flag again and releases
    // it when the new enemies are ready.
    stopBattle = true;
    BulletManager::Instance()->DestroyGroundEffect();
    ChangeInfinityDungeonBG(curInfinityBgIndex + 1, true);
    SetCurrentStage(currentInfinityStage + 1);
    // Started after SetCurrentStage, because the routine takes its target amount from the current
    // stage.
    StartCoroutine(coUpdateInfinityDungeonRewardAmount());
    ContinueInfinityDungeon(false);
}

void GameManager::SetNextMaterialDungeonStage() {
    stopBattle = true;
    BulletManager::Instance()->DestroyGroundEffect();
    ChangeMaterialDungeonBG(curMaterialBgIndex + 1, true);
    // Read before the box is added and written back one higher, so the label counts cleared
    // floors: "3" becomes "4".
    const int64_t c = CounterValue(materialDungeonRewardAmount.get());
    // A full storage refuses the box with its own toast; the counter counts the floor anyway.
    if (UserData* user = User()) user->materialStorageData.AddNewitem(currentMaterialStage, 1);
    SetCounter(materialDungeonRewardAmount.get(), c + 1);
    // Must follow AddNewitem, which needs the number of the floor just cleared and not of the one
    // about to start.
    SetCurrentStage(currentMaterialStage + 1);
    ContinueMaterialDungeon(false);
    // Only a random draw saves here, not every floor. The end of the run saves too when it is
    // shown as a win.
    if (engine::Random::Range(0, 5) == 0) ForceSave();
}

void GameManager::SetNextBasementDungeonStage() {
    stopBattle = true;
    BulletManager::Instance()->DestroyGroundEffect();
    ChangeBasementDungeonBG(curBasementBgIndex + 1, true);
    const int64_t c = CounterValue(basementDungeonRewardAmount.get());
    // As in the material dungeon, the stage passed is the cleared floor, so this has to happen
    // before SetCurrentStage.
    if (UserData* user = User()) user->materialStorageData.AddNewitem(currentBasementStage, 2);
    SetCounter(basementDungeonRewardAmount.get(), c + 1);
    SetCurrentStage(currentBasementStage + 1);
    ContinueBasementDungeon(false);
    UpdateBuffLabel(eBuffInfo::EnemyHeroStatBuff);
    if (engine::Random::Range(0, 5) == 0) ForceSave();
}

// ---- background slides

void GameManager::ChangeInfinityDungeonBG(int index, bool next) {
    StartCoroutine(coChangeFloorDungeonBG(eGameType::InfinityDungeon, index, next));
}
void GameManager::ChangeMaterialDungeonBG(int index, bool next) {
    StartCoroutine(coChangeFloorDungeonBG(eGameType::MaterialDungeon, index, next));
}
void GameManager::ChangeBasementDungeonBG(int index, bool next) {
    StartCoroutine(coChangeFloorDungeonBG(eGameType::BasementDungeon, index, next));
}

// Not a coroutine itself: it hands back the routine of coSlideBG. The callback captures the type
// and index by value because it can be called after this function has returned.
engine::Routine GameManager::coChangeFloorDungeonBG(eGameType floorDungeon, int index, bool next) {
    // The basement slides in a fixed second; the other floors at the game speed.
    return coSlideBG(next, floorDungeon != eGameType::BasementDungeon, [this, floorDungeon, index] {
        return ShowFloorDungeonPictures(floorDungeon, index);
    });
}

int GameManager::ShowFloorDungeonPictures(eGameType floorDungeon, int index) {
    // The index may run past the last picture, since each step simply adds 1 to the stored one.
    // The wrapped index is written back, so the next step counts on from a valid picture. A type
    // other than material or basement updates the infinity index.
    const FloorDungeonRules::Pictures pictures = FloorDungeonRules::Wrap(index, FloorDungeonRules::PictureCount(floorDungeon));
    (floorDungeon == eGameType::MaterialDungeon   ? curMaterialBgIndex
     : floorDungeon == eGameType::BasementDungeon ? curBasementBgIndex
                                                  : curInfinityBgIndex) = pictures.index;
    auto show = [&](widgets::Texture* picture, int number) {
        if (picture) picture->mainTexture = GetSprite(FloorDungeonRules::PictureName(floorDungeon, number));
    };
    show(bgCurrent.get(), pictures.current);
    show(bgRight.get(), pictures.right);
    show(bgLeft.get(), pictures.left);
    // The slide gets the wrapped index, not the one that was asked for.
    return pictures.index;
}

engine::Routine GameManager::coUpdateInfinityDungeonRewardAmount() {
    widgets::Label* label = infinityDungeonRewardAmount.get();
    // The count-up starts from the number on the label and ends at the amount for the current
    // stage. From 100 to 300, a curve value of 0.5 shows about 200.
    const int64_t p = CounterValue(label);
    const int64_t a = GetInfinityDungeonRewardAmount(currentInfinityStage);
    for (float t = 0; t < 1.0f; t += engine::Time::deltaTime()) {
        // Fetched again on each pass because the label may be gone after a frame's wait; the
        // routine then ends quietly.
        if (!(label = infinityDungeonRewardAmount.get())) co_return;
        SetCounter(label, Util::ToLong(static_cast<float>(p) + curve.Evaluate(t) * static_cast<float>(a - p)));
        co_await engine::NextFrame{};
    }
    // The loop stops at the first t of 1 or more without drawing it, and its float steps are
    // inexact for large amounts, so the exact total is written last.
    SetCounter(infinityDungeonRewardAmount.get(), a);
}

// ---- the end of a floor and of the run

void GameManager::FinishInfinityDungeon(eBattleResult result) {
    battleResult = result;
    if (result == eBattleResult::Win) {
        // The pause shrinks with the game speed: 2 seconds at speed 1, 1 second at speed 2.
        Invoke("SetNextInfinityDungeonStage", 2.0f / gameSpeed, [this] { SetNextInfinityDungeonStage(); });
        return;
    }
    // Comes before the gold is added, because it empties rewardItemlist; the mail and the result
    // view then hold this run's gold alone.
    EndFloorRun();
    const int64_t a = GetInfinityDungeonRewardAmount(currentInfinityStage);
    UserData* user = User();
    // The run always ends by a lost battle, so the view is chosen by the gold earned: any amount
    // above 0 is shown as a win.
    if (a <= 0) {
        DungeonInfoUI::Instance()->Show(eBattleResult::Lose, {}, false);
    } else {
        const float b = user ? user->userGuildData.guildInfo.GetInfinityClearGoldIncrease() : 0.0f;
        AssetInfoClass gold;
        gold.assetType = eAssetType::Gold;
        // The guild's increase is a fraction on top of the base: 1000 gold with 0.1 pays about
        // 1100. Without a user it is 0.
        gold.amount = a + Util::ToLong(b * static_cast<float>(a));
        rewardItemlist.push_back(gold);
        if (user) {
            MailInfo mail;
            mail.title = Locale::Text("던전 클리어 보상");
            mail.assetList = rewardItemlist;
            user->AddMail(std::move(mail), 7);
        }
        DungeonInfoUI::Instance()->Show(eBattleResult::Win, rewardItemlist, false);
        ForceSave();
    }
    if (user) user->userSaveData.dailyInfinityDungeonDate = Util::NowOnTime(1);
    ForceSave();
}

void GameManager::FinishMaterialDungeon(eBattleResult result) {
    battleResult = result;
    if (result == eBattleResult::Win) {
        Invoke("SetNextMaterialDungeonStage", 2.0f / gameSpeed, [this] { SetNextMaterialDungeonStage(); });
        return;
    }
    EndFloorRun();
    // No reward is handed out here, as each box went into the storage when its floor was cleared.
    ShowFloorRunResult(currentMaterialStage);
}

void GameManager::FinishBasementDungeon(eBattleResult result) {
    if (floorRunEnded) return;  // a late reply or a second end of the same run
    battleResult = result;
    // A win goes on only while there is a further floor. A win on the last one falls through to
    // the end of the run, just like a loss.
    if (result == eBattleResult::Win && FloorDungeonRules::BasementGoesOn(currentBasementStage)) {
        Invoke("SetNextBasementDungeonStage", 2.0f / gameSpeed, [this] { SetNextBasementDungeonStage(); });
        return;
    }
    EndFloorRun();
    ShowFloorRunResult(currentBasementStage);
}

// The flag is raised first, so anything that calls FinishBasementDungeon from here on is turned
// away before it changes the result.
void GameManager::EndFloorRun() {
    floorRunEnded = true;
    StopCoroutine(basementFloorRoutine);  // a floor still waiting for its opponent ends with the run
    EndBattleClearingField();
    rewardItemlist.clear();
}

void GameManager::ShowFloorRunResult(int floor) {
    // The floor on which the run stopped decides the view, not the last battle's result: a lost
    // battle can still be shown as a won run.
    if (!FloorDungeonRules::RunShowsWin(floor)) {
        DungeonInfoUI::Instance()->Show(eBattleResult::Lose, {}, false);
        return;
    }
    DungeonInfoUI::Instance()->Show(eBattleResult::Win, {}, false);  // the boxes came floor by floor
    ForceSave();
}
