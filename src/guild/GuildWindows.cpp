#include "guild/GuildWindows.h"

#include "guild/CreateGuild.h"
#include "guild/GuildDetailInfo.h"
#include "guild/GuildList.h"
#include "guild/SearchGuild.h"

void GuildWindows::RegisterTemplates() {
    CreateGuild::RegisterTemplate();
    GuildList::RegisterTemplate();
    SearchGuild::RegisterTemplate();
    GuildDetailInfo::RegisterTemplate();
}
