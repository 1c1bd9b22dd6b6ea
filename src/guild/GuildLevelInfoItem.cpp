/*
 * Builds and fills one row of the guild level list, with a mark that is switched by what the guild
 * record answers for the row's level.
 */
#include "guild/GuildLevelInfoItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"

namespace P = ItemWindowParts;

void GuildLevelInfoItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildLevelInfoItem>();
        row->levelInfo = P::Label(go, "LevelInfo");
        row->desc = P::Label(go, "Desc");
        row->apply = P::Object(go, "Apply");
        return go;
    });
}

void GuildLevelInfoItem::Init(const UserGuildInfo& info, int guildLevelOfRow) {
    // The row keeps its own copy of the record, so a later change of the guild shows after another
    // Init and not by itself.
    guildInfo = info;
    level = guildLevelOfRow;
    P::SetText(levelInfo, Format::Str("{0} {1}", Locale::Text("레벨"), level));
    P::SetText(desc, guildInfo.GetLevelUpInfoTitle(level));
    UpdateInfo();
}

// Refreshes the mark alone, from the stored record and level, so Init has to set both before
// calling it.
void GuildLevelInfoItem::UpdateInfo() { P::SetActive(apply, guildInfo.CanRewardGuildLevel(level)); }
