#pragma once
// The daily guild battle ticket view both guild war tabs show: the part of the day passed, the time to
// the reset in its largest unit ("3h", "20m", "59s"), the held tickets "4/5", and the one local reset of
// the tickets to 5 when the day has changed since `today` (at most once per run: `resetTicket` stays set).
#include <string>

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace GuildBattleTicket {
// The time label's text for s seconds to the reset.
std::string RemainText(long long seconds);
// The ticket label's text with the player's count.
std::string CountText();
void UpdateTicketInfo(std::string& today, bool& resetTicket, widgets::Sprite* progress, widgets::Label* remain);
// The shared opening of the guild battle windows and the ticket toast of both tabs.
void ShowTicketInfo();
}  // namespace GuildBattleTicket
