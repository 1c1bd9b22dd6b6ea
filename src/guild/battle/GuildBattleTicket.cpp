/*
 * Computes and draws the guild battle ticket state for the tab that calls it, and opens windows
 * for such tabs. The functions keep no state of their own: the caller owns today and resetTicket
 * and passes its widgets, which may be null, while the ticket count lives in the player's data.
 */
#include "guild/battle/GuildBattleTicket.h"
#include "guild/battle/GuildBattleTabParts.h"

#include <algorithm>
#include <cstdlib>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace GuildBattleTicket {

namespace {
constexpr long long kDaySeconds = 86400;
UserData* Player() { return DataManager::Instance()->userData.get(); }
}  // namespace

// Shows just the largest unit that is not zero: 12000 seconds are 3 hours 20 minutes and give
// "3h", while 0 gives "0s".
std::string RemainText(long long seconds) {
    const RemainTimeInfo& parts = Util::GetRemainTimeInfo(seconds);
    if (parts.hour > 0) return Format::Str("{0}h", parts.hour);
    if (parts.min > 0) return Format::Str("{0}m", parts.min);
    return Format::Str("{0}s", parts.sec);
}

std::string CountText() {
    const UserData* user = Player();
    return Format::Str("{0}/5", user ? user->userGuildData.guildInfo.battleTicketCount : 0);
}

void UpdateTicketInfo(std::string& today, bool& resetTicket, widgets::Sprite* progress, widgets::Label* remain) {
    const long long s = std::max<long long>(0, Util::GetDiffSec(Util::NowOnTime(1), Util::Now()));
    // The bar shows the part of the day gone by: with 21600 seconds left it is 64800 / 86400 =
    // 0.75.
    if (progress) progress->SetFillAmount(static_cast<float>(std::llabs(s - kDaySeconds)) / static_cast<float>(kDaySeconds));
    if (remain) remain->SetText(RemainText(s));
    if (today != Util::NowOnTime(0) && !resetTicket) {
        // Nothing here clears the flag, so later calls with it skip the refill.
        resetTicket = true;
        today = Util::Now();
        if (UserData* user = Player()) user->userGuildData.guildInfo.battleTicketCount = CommonDefinition::GUILD_BATTLE_COUNT_PER_DAY;
    }
}

void ShowTicketInfo() {
    Toast::Show(eToastType::WorldMapMessage,
                Format::Str(Locale::Text("티켓은 매일 모든 길드원들에게 {0}장씩 생성됩니다."),
                            CommonDefinition::GUILD_BATTLE_COUNT_PER_DAY),
                0, Toast::DEFAULT_TIME);
}

}  // namespace GuildBattleTicket

void GuildBattleTabParts::OpenWindow(iMessageBox* tab, eMessageBoxType window) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Tested before the sound, so a click blocked by an open window is silent.
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    stack->Show(tab, window);
}
