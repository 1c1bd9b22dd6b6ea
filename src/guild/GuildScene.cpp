#include "guild/GuildScene.h"

#include "guild/GuildManage.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildResearchRanking.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/HeroName.h"
#include "guild/UserResearchLog.h"
#include "guild/WorldMapHero.h"

void GuildScene::RegisterTemplates() {
    GuildManage::RegisterTemplate();
    GuildResearchMasterItem::RegisterTemplate();
    GuildResearchUserItem::RegisterTemplate();
    GuildResearchRanking::RegisterTemplate();
    UserResearchLog::RegisterTemplate();
    WorldMapHero::RegisterTemplate();
    HeroName::RegisterTemplate();
}
