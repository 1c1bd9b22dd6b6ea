#include "guild/battle/GuildRankingItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;

void GuildRankingItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildRankingItem>();
        engine::Ref<GuildRankingItem> self(row);
        widgets::Button* b = P::Button(go, "Frame", [self] {
            if (GuildRankingItem* r = self.get()) r->OnClick_Item();
        });
        row->frame = b->gameObject()->GetComponent<widgets::Sprite>();
        row->rank = P::Label(go, "Rank");
        row->guildMark = P::Sprite(go, "GuildMark");
        row->guildName = P::Label(go, "GuildName");
        row->guildName->SetSupportEncoding(false);  // a guild name is what its master typed, never colour codes
        row->rating = P::Label(go, "Rating");
        widgets::Button* grade = P::Button(go, "GradeIcon", [self] {
            if (GuildRankingItem* r = self.get()) r->OnClick_GradeInfo();
        });
        row->gradeIcon = grade->gameObject()->GetComponent<widgets::Sprite>();
        return go;
    });
}

void GuildRankingItem::Init(const GuildRankingInfoClass& info, bool mine) {
    item = info;
    isMine = mine;
    P::SetText(rank, std::to_string(info.ranking));
    P::SetText(guildName, info.guildName);
    P::SetText(rating, ExtensionMethods::ToNumberFormat(info.rating));
    if (widgets::Sprite* s = guildMark.get()) s->SetSpriteName(Util::GetGuildIcon(info.guildMark));
    if (widgets::Sprite* s = gradeIcon.get()) {
        s->SetSpriteName(Util::GetRankIcon(info.rankGrade));
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        s->MakePixelPerfect();
    }
    if (widgets::Sprite* f = frame.get()) f->SetColor(mine ? Util::ToColor(255, 217, 94) : Util::ToColor(255, 248, 223));
}

void GuildRankingItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildDetailInfo, item.guildNo);
}

void GuildRankingItem::OnClick_GradeInfo() {
    SoundManager::PlayButtonClick();
    if (widgets::Sprite* s = gradeIcon.get())
        ToolTip::Show(s->gameObject(), Util::GetRankName(item.rankGrade), ePosDirection::Auto, false);
}
