/*
 * Lays out and fills a guild's row in the ranking. Init keeps a copy of the record, which
 * OnClick_Item and Grade read later; the copy matters because GuildRanking::AddItem passes a local
 * record for the player's own guild. ShowRow from the base class receives the rank, the formatted
 * rating, the grade and the own-guild flag.
 */
#include "guild/battle/GuildRankingItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void GuildRankingItem::RegisterTemplate() {
    RegisterRow<GuildRankingItem>(TEMPLATE_NAME, [](GuildRankingItem* row) {
        engine::GameObject* go = row->gameObject();
        row->rank = P::Label(go, "Rank");
        row->guildMark = P::Sprite(go, "GuildMark");
        row->guildName = P::Label(go, "GuildName");
        row->guildName->SetSupportEncoding(false);  // a guild name is what its master typed, never colour codes
        row->rating = P::Label(go, "Rating");
        row->AddGradeIcon();
    });
}

void GuildRankingItem::Init(const GuildRankingInfoClass& info, bool mine) {
    item = info;
    P::SetText(guildName, info.guildName);
    if (widgets::Sprite* s = guildMark.get()) s->SetSpriteName(Util::GetGuildIcon(info.guildMark));
    ShowRow(info.ranking, ExtensionMethods::ToNumberFormat(info.rating), info.rankGrade, mine);
}

void GuildRankingItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildDetailInfo, item.guildNo);
}
