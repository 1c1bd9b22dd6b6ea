#include "battle/GameManager.h"

#include "ui/UIManager.h"

bool GameManager::IsPause() const { return !inited || pause || pause_ || UIManager::Instance()->IsPause(); }

void GameManager::ChangeCameraSize() {
    UIManager* ui = UIManager::Instance();
    battleCameraOffsetY = static_cast<float>(ui->screenYOffsetSize) * 0.0040816325f;
    switch (currentGameType) {
        case eGameType::WorldMapDungeon: ui->SetEnvironmentToWorldMapDungeon(); break;
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle: ui->SetEnvironmentToGuildBattle(); break;
        case eGameType::Raid: break;
        default: ui->ResetEnvironment(); break;
    }
}
