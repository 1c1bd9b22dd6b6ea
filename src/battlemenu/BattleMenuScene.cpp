/*
 * Registers the battle menu's templates by calling each window's own registration; a window added
 * to this menu needs its call here too.
 */
#include "battlemenu/BattleMenuScene.h"

#include "battlemenu/BattleLog.h"
#include "battlemenu/PvPReward.h"
#include "battlemenu/Ranking.h"
#include "battlemenu/RespectLog.h"
#include "battlemenu/ShowUserInfo.h"

namespace BattleMenuScene {

void RegisterTemplates() {
    Ranking::RegisterTemplate();
    BattleLog::RegisterTemplate();
    RespectLog::RegisterTemplate();
    PvPReward::RegisterTemplate();
    ShowUserInfo::RegisterTemplates();
}

}  // namespace BattleMenuScene
