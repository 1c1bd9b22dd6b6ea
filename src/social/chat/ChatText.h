#pragma once
// The texts of one chat row: the rank in front of a name, the coloured header and the line itself.
// Nicknames and messages come from other players: they are shown without any label markup they carry.
#include <string>
#include <string_view>

#include "server/ChatRecords.h"

namespace ChatText {

// "1st", "2nd", "3rd", "21th" where the localised "위" reads "th"; else the number and the localised "위".
std::string RankText(int ranking);
// The header for a line of `chat`, seen by the player `ownUserNo` on main server `ownMainServer`.
std::string Header(const ChatInfo& chat, int ownUserNo, int ownMainServer);
// The row text: the header, then the message on a line of its own.
std::string RowText(const ChatInfo& chat, int ownUserNo, int ownMainServer);
// What a tap on the row copies: "[nickname] message", as sent.
std::string CopyText(const ChatInfo& chat);
// A text with every label code taken out, also those that taking out one code would put together.
std::string NoMarkup(std::string_view text);

}  // namespace ChatText
