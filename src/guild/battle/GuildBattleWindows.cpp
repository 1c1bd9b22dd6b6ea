/*
 * Registers the templates of the guild battle formation, elite squad and log windows in one call,
 * together with the hero rows and slots.
 */
#include "guild/battle/GuildBattleWindows.h"

#include "guild/battle/GuildBattleActivityLog.h"
#include "guild/battle/GuildBattleFormation.h"
#include "guild/battle/GuildBattleHeroItem.h"
#include "guild/battle/GuildBattleHeroPositionItem.h"
#include "guild/battle/GuildBattleLog.h"
#include "guild/battle/GuildBattleSearch.h"
#include "guild/battle/GuildEliteBattleSelectMember.h"
#include "guild/battle/GuildEliteBattleSquad.h"
#include "guild/battle/GuildMemberBattleFormation.h"

void GuildBattleWindows::RegisterTemplates() {
    GuildBattleHeroPositionItem::RegisterTemplate();  // the windows below make their slots
    GuildBattleHeroItem::RegisterTemplate();
    GuildBattleFormation::RegisterTemplate();
    GuildBattleSearch::RegisterTemplate();
    GuildMemberBattleFormation::RegisterTemplate();
    // Also registers the template of its own member row, so that row needs no call here.
    GuildEliteBattleSelectMember::RegisterTemplate();
    GuildEliteBattleSquad::RegisterTemplate();
    GuildBattleLog::RegisterTemplate();
    GuildBattleActivityLog::RegisterTemplate();
}
