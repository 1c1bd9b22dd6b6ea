/*
 * Fills one row of the research log from a run's record and, on a press, opens the profile of the
 * member whose number Init kept in log.
 */
#include "guild/UserResearchLogItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "guild/UserGuildUserResearchInfo.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void UserResearchLogItem::Init(const UserGuildResearchUserLogInfoClass& row) {
    log = row;
    const UserData* user = DataManager::Instance()->userData.get();
    // The player's own row takes its portrait from the local user data, the others from the
    // record's index; without user data no row counts as the player's.
    const bool mine = user && row.userNo == user->GetUserNo();
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(mine ? user->GetPortrait() : Util::GetPortrait(row.portraitIndex));
    P::SetText(nickname, ChatText::NoMarkup(row.nickname));
    // A difference of exactly 0 already counts as finished. The text is set only here and does not
    // count down.
    if (Util::GetDiffSec(row.finishResearchTime, Util::Now()) <= 0)
        P::SetText(info, Locale::Text("연구 완료(접속 필요)"));
    else
        P::SetText(info, Format::Str(Locale::Text("연구 중(연구 완료 남은 시간: {0})"),
                                     UserGuildUserResearchInfo::GetRemainTime(row.finishResearchTime)));
}

void UserResearchLogItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo);
}
