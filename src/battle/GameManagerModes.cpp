// The game driver's mode framework: what every game mode beside the ladder shares. A window starts a mode
// with its start operation (entry steps, then a 0.4 s fade-out); the fade callback runs the mode's start
// routine (scene, both sides, a 1 s fade-in whose callback lets the battle begin); the battle ends in the
// mode's finish operation and its result window; the window's closing operation fades out, and the fade
// callback runs the mode's finish routine, which returns to the ladder. Which routine runs is always
// decided by the running game type through the table below.
#include <string>

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "battle/UnitManager.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "combat/DPSManager.h"
#include "core/FadeInOut.h"
#include "core/MainMenu.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "heroes/HeroUI.h"
#include "heroes/eHeroMenu.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Texture.h"

namespace {

using G = GameManager;

// One row per mode beside the ladder, in game-type order. A game type without a row (only a corrupt value
// can be one) returns to the ladder (FinishUnknownGameType).
const G::ModeRow kModeRows[] = {
    // PvP
    {eGameType::PvP, &G::coStartPvP, &G::coFinishPvP, &G::FinishPvP},
    // battle-menu dungeon
    {eGameType::Dungeon, &G::coStartDungeon, &G::coFinishDungeon, &G::FinishDungeon},
    // world-map dungeon
    {eGameType::WorldMapDungeon, &G::coStartWorldMapDungeon, &G::coFinishWorldMapDungeon, &G::FinishWorldMapDungeon},
    // test match
    {eGameType::TestMatch, &G::coStartTestMatch, &G::coFinishPvP, &G::FinishTestMatch},
    // guild head-hero battle
    {eGameType::GuildHeadHeroBattle, &G::coStartGuildBattle, &G::coFinishGuildBattle, &G::FinishGuildBattle},
    // guild elite battle
    {eGameType::GuildEliteBattle, &G::coStartGuildBattle, &G::coFinishGuildBattle, &G::FinishGuildBattle},
    // infinity dungeon
    {eGameType::InfinityDungeon, &G::coStartInfinityDungeon, &G::coFinishInfinityDungeon, &G::FinishInfinityDungeon},
    // resource island against the computer
    {eGameType::ResourcesIslandVSCom, &G::coStartResourcesIslandVSCom, &G::coFinishResourcesIslandVSCom,
     &G::FinishResourcesIslandVsCom},
    // resource island against a player
    {eGameType::ResourcesIslandVsPlayer, &G::coStartResourcesIslandVsPlayer, &G::coFinishResourcesIslandVsPlayer,
     &G::FinishResourcesIslandVsPlayer},
    // material dungeon
    {eGameType::MaterialDungeon, &G::coStartMaterialDungeon, &G::coFinishMaterialDungeon, &G::FinishMaterialDungeon},
    // basement dungeon
    {eGameType::BasementDungeon, &G::coStartBasementDungeon, &G::coFinishBasementDungeon, &G::FinishBasementDungeon},
    // training: a decided battle only sets finishedBattle; the player's exit ends it (FinishTraining)
    {eGameType::Training, &G::coStartTraining, &G::coFinishTraining, nullptr},
    // raid
    {eGameType::Raid, &G::coStartRaid, &G::coFinishRaid, &G::FinishRaid},
};

constexpr const char* SHOW_TOP_MENU = "ShowTopMenu";
constexpr const char* MODE_FADE_DONE = "ModeFadeDone";

}  // namespace

const GameManager::ModeRow* GameManager::FindModeRow(eGameType gameType) {
    for (const ModeRow& row : kModeRows)
        if (row.gameType == gameType) return &row;
    return nullptr;  // Stage and anything outside 1..13
}

// ---- entering

void GameManager::EnterMode(eGameType gameType) {
    pause = true;
    StopAllCoroutines();
    CancelInvoke();
    ieStartBattle = {};
    UnitManager::Instance()->StopProcess(false);
    currentGameType = gameType;
    if (FadeInOut* f = fade.get()) f->Stop();
    stopBattle = true;
    finishedBattle = false;
    ClearField();
}

namespace {

// The driver without a fade object (a scene that placed none) is told at the fade's own timing.
void FadeOrTell(GameManager* game, FadeInOut* f, eFadeType type, float duration) {
    if (f) {
        if (type == eFadeType::FadeOut) f->DoFadeOut(game, false, duration);
        else f->DoFadeIn(game, false, duration);
        return;
    }
    game->Invoke(MODE_FADE_DONE, duration + 0.1f + duration,
                 [game, type] { game->OnComplete(type, eFadeEffectType::Screen); });
}

}  // namespace

void GameManager::FadeOutToMode() {
    FadeInOut* f = fade.get();
    if (f) f->InitFade(eFadeType::FadeOut, eFadeEffectType::Screen);
    FadeOrTell(this, f, eFadeType::FadeOut, MODE_FADE_OUT);
}

void GameManager::FadeOutOfMode() { FadeOrTell(this, fade.get(), eFadeType::FadeOut, MODE_FADE_OUT); }

void GameManager::FadeInMode() { FadeOrTell(this, fade.get(), eFadeType::FadeIn, MODE_FADE_IN); }

// ---- the fade hand-off

void GameManager::OnComplete(eFadeType fadeType, eFadeEffectType /*fadeEffectType*/) {
    const ModeRow* row = FindModeRow(currentGameType);
    if (finishedBattle) {
        // A result is due or shown: only a fade-out (a closing operation's) goes on, to the finish routine.
        if (fadeType == eFadeType::FadeOut && row && row->finish) StartCoroutine((this->*row->finish)());
        return;
    }
    if (fadeType == eFadeType::FadeIn) {
        stopBattle = false;  // what lets a mode battle begin
        return;
    }
    if (StageTreasureBox* box = stageTreasureBox.get()) box->SetHide();
    if (row && row->start) StartCoroutine((this->*row->start)());
}

// ---- what the start routines share

void GameManager::SetModeScene(const std::string& texture, eBGTheme theme, const std::string& label) {
    if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
    if (!texture.empty())
        if (widgets::Texture* current = bgCurrent.get()) current->mainTexture = GetSprite(texture);
    ActiveRandomEnv(theme);
    if (widgets::Label* top = stage.get()) top->SetText(label);
}

void GameManager::ShowModeDamageMeter(eGameType group, int tab) {
    // The mode's meter group starts empty and the hero view shows the meter on the mode's tab.
    DPSManager::Instance()->DoClear(group);
    MainMenu* menu = MainMenu::Instance();
    menu->ShowMenu(eMainManu::Hero, false);
    menu->SetEnable(false);
    HeroUI::ShowMenu(eHeroMenu::DPS, tab);
}

void GameManager::ShowBattleInfoPanel(std::initializer_list<eBuffInfo> entries) {
    if (engine::GameObject* main = leftMainContent.get()) main->SetActive(false);
    if (engine::GameObject* info = leftPvPBuffContent.get()) info->SetActive(true);
    HideAllBuffInfo();
    for (eBuffInfo entry : entries) ShowBuffInfo(entry);
}

// ---- the end of a mode battle

void GameManager::FinishModeBattle(eGameType gameType, eBattleResult result) {
    const ModeRow* row = FindModeRow(gameType);
    if (!row) FinishUnknownGameType(result);
    else if (row->finishBattle) (this->*row->finishBattle)(result);
}

void GameManager::GiveUpBattle() {
    switch (currentGameType) {
        case eGameType::Stage:
        case eGameType::Raid: return;  // the raid leaves through its own exit button
        case eGameType::Training: FinishTraining(); return;
        default: FinishModeBattle(currentGameType, eBattleResult::Lose); return;
    }
}

// ---- leaving: the closing operations

void GameManager::DoFinishDungeon() { FadeOutOfMode(); }

void GameManager::DoFinishRaid() { FadeOutOfMode(); }

void GameManager::DoFinishResourcesIslandVsCom() { FadeOutOfMode(); }

void GameManager::DoFinishResourcesIslandVsPlayer() { FadeOutOfMode(); }

void GameManager::DoFinishInfinityDungeon() {
    if (engine::GameObject* counter = infinityDungeonReward.get()) counter->SetActive(false);
    RemovePotionBuff();
    FadeOutOfMode();
}

void GameManager::DoFinishWorldMapDungeon() {
    RemovePotionBuff();
    UIManager::Instance()->ResetEnvironment();
    FadeOutOfMode();
}

void GameManager::DoFinishMaterialDungeon() { DoFinishWorldMapDungeon(); }

void GameManager::DoFinishBasementDungeon() { DoFinishWorldMapDungeon(); }

void GameManager::DoFinishGuildBattle() { DoFinishWorldMapDungeon(); }

// ---- returning: the finish routines' shared steps

void GameManager::ClearField() {
    UnitManager::Instance()->DestroyAll();
    BulletManager::Instance()->DestroyAll();
    CombatTextManager::Instance()->DestroyAll();
}

void GameManager::EndBattleClearingField() {
    PvPMenu::SetButtonEnable(true);
    stopBattle = true;
    finishedBattle = true;
    ClearField();
}

void GameManager::ReturnToLadder(const ReturnRow& row) {
    if (row.clearField) pause = true;
    stopBattle = false;
    if (row.clearField) ClearField();
    currentGameType = eGameType::Stage;
    if (row.floorDungeon) {
        ChangeBG(curBgIndex, true);
    } else {
        SetBGSprite(0);
        ActiveRandomEnv(static_cast<eBGTheme>(curBgIndex));
    }
    RestartStage();
    MainMenu* menu = MainMenu::Instance();
    menu->SetEnable(true);
    menu->ShowMenu(row.menu, false);
    if (row.battleMenuTab >= 0) PvPUI::Instance()->ShowTab(row.battleMenuTab);
    FadeInMode();
    Invoke(SHOW_TOP_MENU, SHOW_TOP_MENU_DELAY, [this] { ShowTopMenu(); });
    pause = false;
}

void GameManager::ShowTopMenu() {
    UIManager::Instance()->ShowTopRightMenu(true);
    if (engine::GameObject* main = leftMainContent.get()) main->SetActive(true);
    if (engine::GameObject* info = leftPvPBuffContent.get()) info->SetActive(false);
}
