/*
 * Fills one account row and turns a confirmed tap into the stored default account. Init composes
 * the row's text, OnClick_Select asks for confirmation, and OnResult saves the choice and closes
 * the list on Confirm alone.
 */
#include "core/ServerAccountItem.h"

#include "core/DragScrollView.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/ServerAccountManager.h"
#include "core/SoundManager.h"
#include "core/StartManager.h"
#include "core/UtilKeys.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"

// Smaller parts are dropped, not rounded: 90,000 s is 1 day and 1 hour and reads "1일".
std::string ServerAccountItem::RemainText(int64_t seconds) {
    const RemainTimeInfo info = Util::GetRemainTimeInfo(seconds);
    if (info.day > 0) return Format::Str("{0}{1}", info.day, Locale::Text("일"));
    if (info.hour > 0) return Format::Str("{0}{1}", info.hour, Locale::Text("시"));
    if (info.min > 0) return Format::Str("{0}{1}", info.min, Locale::Text("분"));
    return Format::Str("{0}{1}", info.sec, Locale::Text("초"));
}

void ServerAccountItem::Init(int s, const ServerAccountInfo& a, int accountCount) {
    account = a;
    server = s;
    if (accountCount <= 4)
        if (DragScrollView* drag = dragScroll.get()) drag->SetEnabled(false);
    std::string text;
    if (account.isNew) {
        text = Locale::Text("새 계정 생성");
    } else if (server == 0) {
        text = account.nickname;
    } else {
        // Stays 0 when the creation time does not parse, which shows as "0초". An account made 29
        // days ago has 30 - 29 = 1 day left.
        int64_t left = 0;
        if (Util::TryDateTimeParse(account.createTime))
            left = Util::GetDiffSec(Util::GetAddTime(account.createTime, BEGINNER_SECONDS), Util::Now());
        text = Format::Str("{0}({1} {2})", account.nickname, RemainText(left), Locale::Text("남음"));
    }
    if (widgets::Label* l = label.get()) l->SetText(text);
}

void ServerAccountItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    const std::string nickname = account.nickname.empty() ? Locale::Text("새 계정") : account.nickname;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ConfirmSelectServer, Util::GetJustServerName(server),
                                        nickname);
}

void ServerAccountItem::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) {
    if (type != eMessageBoxType::ConfirmSelectServer || result != eMessageBoxResult::Confirm) return;
    // GetSreverAccountList compares this slot with each row's to find the default account. The
    // new-account entry stores slot 0, the current time and an empty nickname.
    engine::Settings::SetInt(Util::GetSlotKey(), account.slot);
    ServerAccountManager::createTimeForDefaultAccount = account.isNew ? Util::Now() : account.createTime;
    Util::SaveAccountNickname(account.isNew ? std::string() : account.nickname);
    StartManager::Instance()->HideSelectServerList();
}
