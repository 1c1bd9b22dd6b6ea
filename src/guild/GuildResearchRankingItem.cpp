/*
 * Fills one row of the ranking and opens the profile of the member it shows. Init keeps its own
 * copy of the member's record, and the later click reads the user number from that copy.
 */
#include "guild/GuildResearchRankingItem.h"

#include "core/AssetVocabulary.h"
#include "core/SoundManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void GuildResearchRankingItem::Init(int ranking, const GuildUserInfo& member) {
    userInfo = member;
    P::SetText(rank, std::to_string(ranking));
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(member.portraitIndex));
    if (widgets::Sprite* f = flag.get()) f->SetSpriteName(member.location);
    // The nickname goes through ChatText::NoMarkup first, as on the plates of HeroName, because a
    // player's name is free text.
    P::SetText(nickname, ChatText::NoMarkup(member.userNickName));
    P::SetText(value, std::to_string(member.totalResearchTime));
}

void GuildResearchRankingItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}
