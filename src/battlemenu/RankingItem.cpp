/*
 * Fills and wires one row of the player ranking. The registered template builds the row's own
 * labels and portrait on top of the frame that RankingRow adds; Init later copies a record in and
 * passes the shared part to ShowRow. Taps work from that copy, so Init has to run before the row
 * is usable.
 */
#include "battlemenu/RankingItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void RankingItem::RegisterTemplate() {
    RegisterRow<RankingItem>(TEMPLATE_NAME, [](RankingItem* row) {
        engine::GameObject* go = row->gameObject();
        row->rank = P::Label(go, "Rank");
        row->nickname = P::Label(go, "Nickname");
        row->nickname->SetSupportEncoding(false);  // a nickname is what the player typed, never colour codes
        row->rating = P::Label(go, "Rating");
        row->portrait = P::Sprite(go, "Portrait");
        row->AddGradeIcon();
    });
}

void RankingItem::Init(const RankingInfoClass& info, bool mine, bool toNumberFormat) {
    // Kept for later taps: OnClick_Item reads the user number and server from it, Grade() the
    // grade for the tooltip.
    item = info;
    P::SetText(nickname, info.nickName);
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(info.portraitIndex));
    ShowRow(info.ranking, toNumberFormat ? ExtensionMethods::ToNumberFormat(info.rating) : std::to_string(info.rating),
            info.rankGrade, mine);
}

void RankingItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, item.userNo, item.mainServer,
                                        eUserInfoType::Normal);
}
