/*
 * Registers the guild's membership, battle and gift windows by calling each class's own
 * RegisterTemplate. Row templates that belong to one window are left to that window: Guildlnfo,
 * for instance, registers its attendance and experience log rows itself. A new guild window needs
 * a line here, or its template is not registered through this call.
 */
#include "guild/GuildWindows.h"

#include "guild/CreateGuild.h"
#include "guild/battle/GuildBattleWindows.h"
#include "guild/GuildDetailInfo.h"
#include "guild/GuildExpLog.h"
#include "guild/GuildGift.h"
#include "guild/GuildChatItem.h"
#include "guild/Guildlnfo.h"
#include "guild/GuildList.h"
#include "guild/SearchGuild.h"
#include "guild/battle/SearchGuildBattleProgress.h"
#include "guild/battle/GuildBattleHelp.h"
#include "guild/battle/GuildBattleReward.h"
#include "guild/battle/GuildRanking.h"

void GuildWindows::RegisterTemplates() {
    GuildBattleWindows::RegisterTemplates();  // formations, the elite squad, the logs
    CreateGuild::RegisterTemplate();
    GuildList::RegisterTemplate();
    SearchGuild::RegisterTemplate();
    GuildDetailInfo::RegisterTemplate();
    Guildlnfo::RegisterTemplate();
    GuildExpLog::RegisterTemplate();
    GuildChatItem::RegisterTemplate();  // the guild hub's chat lines
    SearchGuildBattleProgress::RegisterTemplate();
    GuildBattleReward::RegisterTemplate();
    GuildBattleHelp::RegisterTemplate();
    GuildRanking::RegisterTemplate();
    GuildGift::RegisterTemplate();
}
