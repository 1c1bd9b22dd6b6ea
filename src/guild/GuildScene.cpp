#include "guild/GuildScene.h"

#include "guild/GuildManage.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/HeroName.h"
#include "guild/WorldMapHero.h"

void GuildScene::RegisterTemplates() {
    GuildManage::RegisterTemplate();
    GuildResearchMasterItem::RegisterTemplate();
    GuildResearchUserItem::RegisterTemplate();
    WorldMapHero::RegisterTemplate();
    HeroName::RegisterTemplate();
}
