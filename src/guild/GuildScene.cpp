/*
 * Registers the management window, the research rows and windows, and the map figure with its name
 * plate in one call. GuildChatItem is registered by GuildWindows::RegisterTemplates as well, so
 * its registration has to stand being repeated.
 */
#include "guild/GuildScene.h"

#include "guild/GuildChatItem.h"
#include "guild/GuildLevelInfoItem.h"
#include "guild/GuildManage.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildResearchRanking.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/HeroName.h"
#include "guild/UserResearchLog.h"
#include "guild/WorldMapHero.h"

void GuildScene::RegisterTemplates() {
    GuildManage::RegisterTemplate();
    GuildChatItem::RegisterTemplate();       // the hub's chat lines
    GuildLevelInfoItem::RegisterTemplate();  // the info tab's level rows
    GuildResearchMasterItem::RegisterTemplate();
    GuildResearchUserItem::RegisterTemplate();
    GuildResearchRanking::RegisterTemplate();
    UserResearchLog::RegisterTemplate();
    WorldMapHero::RegisterTemplate();
    HeroName::RegisterTemplate();
}
