/*
 * Turns a ChatInfo into the strings of one chat row. RowText joins the coloured Header to the
 * message, and both pass what players typed through NoMarkup, so only the codes added here style
 * the row. CopyText skips that step and uses the raw fields.
 */
#include "social/chat/ChatText.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilKeys.h"
#include "social/chat/ChatManager.h"
#include "widgets/TextMetric.h"

namespace ChatText {

std::string RankText(int ranking) {
    const std::string unit = Locale::Text("위");
    if (unit == "th") {
        const char* suffix = ranking == 1 ? "st" : ranking == 2 ? "nd" : ranking == 3 ? "rd" : "th";
        return std::to_string(ranking) + suffix;
    }
    return Format::Str("{0}{1}", ranking, unit);
}

std::string NoMarkup(std::string_view text) {
    std::string out(text);
    // One pass can join the pieces around a removed code into a new one: taking [-] out of
    // "[7b82[-]8b]" leaves "[7b828b]". Hence the repeat until a pass changes nothing.
    for (;;) {
        std::string stripped = widgets::TextMetric::StripCodes(out);
        if (stripped == out) return out;
        out = std::move(stripped);
    }
}

std::string Header(const ChatInfo& chat, int ownUserNo, int ownMainServer) {
    const std::string nickname = NoMarkup(chat.userNickname);
    const bool own = chat.userNo == ownUserNo;
    // The player's own lines never name a server, even when chat.mainServer differs from
    // ownMainServer.
    const bool otherServer = !own && chat.mainServer != ownMainServer;
    if (chat.ranking != 0) {
        if (otherServer)
            return Format::Str("[7b828b][{0} - {1}] {2}", Util::GetMainServerName(chat.mainServer), RankText(chat.ranking),
                               nickname);
        return Format::Str("[7b828b]({0}) {1}", RankText(chat.ranking), nickname);
    }
    if (otherServer) return Format::Str("[7b828b][{0}] {1}", Util::GetMainServerName(chat.mainServer), nickname);
    return Format::Str("[7b828b]{0}", nickname);
}

std::string RowText(const ChatInfo& chat, int ownUserNo, int ownMainServer) {
    // Header leaves its colour open, so the first [-] closes it here. NoMarkup runs after
    // TextToPlain to catch codes that appear in the converted text too.
    return Format::Str("{0}[-]\r\n[000000]{1}[-]", Header(chat, ownUserNo, ownMainServer),
                       NoMarkup(ChatManager::TextToPlain(chat.message)));
}

std::string CopyText(const ChatInfo& chat) { return Format::Str("[{0}] {1}", chat.userNickname, chat.message); }

}  // namespace ChatText
