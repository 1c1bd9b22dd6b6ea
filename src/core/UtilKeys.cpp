/*
 * Answers questions about main servers by number: their names, the beginner period still left, and
 * where merged servers went. The answers are fixed in the code except for GetServerName, which
 * reads the default account's creation time and the current clock.
 */
#include "core/UtilKeys.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/ServerAccountItem.h"
#include "core/ServerAccountManager.h"
#include "core/UtilTime.h"

namespace Util {

// Numbers 2 to 20 each share a name with one of 31 to 49, so a name does not identify a server.
// The pairing has no single offset: 11 goes with 40, but 2 with 39 and 10 with 31.
std::string GetMainServerName(int server) {
    switch (server) {
        case 1: return Locale::Text("키프트");
        case 2: case 39: return Locale::Text("세레스");
        case 3: case 38: return Locale::Text("비엘");
        case 4: case 33: return Locale::Text("토니");
        case 5: case 34: return Locale::Text("로딘");
        case 6: case 35: return Locale::Text("케인");
        case 7: case 36: return Locale::Text("라라");
        case 8: case 37: return Locale::Text("샤크");
        case 9: case 32: return Locale::Text("카이");
        case 10: case 31: return Locale::Text("테론");
        case 11: case 40: return Locale::Text("엘로스");
        case 12: case 41: return Locale::Text("프리아");
        case 13: case 42: return Locale::Text("퓨론");
        case 14: case 43: return Locale::Text("세르");
        case 15: case 44: return Locale::Text("라바니");
        case 16: case 45: return Locale::Text("브리카");
        case 17: case 46: return Locale::Text("에메르");
        case 18: case 47: return Locale::Text("리스");
        case 19: case 48: return Locale::Text("브리엘");
        case 20: case 49: return Locale::Text("스타인");
        case 21: return Locale::Text("아도레");
        case 22: return Locale::Text("티린");
        case 23: return Locale::Text("아스니스");
        case 24: return Locale::Text("테스");
        case 25: return Locale::Text("딘");
        case 26: return Locale::Text("리오");
        case 27: return Locale::Text("테오");
        case 28: return Locale::Text("산드라");
        case 29: return Locale::Text("사타");
        case 30: return Locale::Text("베스");
        default: return "";
    }
}

std::string GetJustServerName(int server) {
    return server != 0 ? Locale::Text("초보자 서버") : Locale::Text("일반 서버");
}

// Here the number only separates normal (0) from beginner (anything else); it is not looked up
// among the main-server names.
std::string GetServerName(int server) {
    if (server == 0) return Locale::Text("일반 서버");
    const std::string& created = ServerAccountManager::createTimeForDefaultAccount;
    // Without a creation time there is nothing to count from, so the full 30 days are shown.
    if (created.empty())
        return Format::Str("{0}({1}{2} {3})", Locale::Text("초보자 서버"), 30, Locale::Text("일"), Locale::Text("남음"));
    // The end is creation plus the beginner period, and the difference to Now() is the time left,
    // so the text shrinks from call to call.
    const std::string end = GetAddTime(created, ServerAccountItem::BEGINNER_SECONDS);
    const std::string amount = ServerAccountItem::RemainText(GetDiffSec(end, Now()));
    return Format::Str("{0}({1} {2})", Locale::Text("초보자 서버"), amount, Locale::Text("남음"));
}

int GetMovedServer(int mainServer) {
    if (mainServer >= 2 && mainServer <= 15) return 1;
    if (mainServer >= 16 && mainServer <= 19) return 20;
    return mainServer;
}

// Covers exactly the numbers that GetMovedServer changes, 2..15 and 16..19 together; the two must
// be edited as a pair. Server 20 takes in others but stays where it is.
bool IsNeedToMoveServer(int mainServer) { return mainServer >= 2 && mainServer <= 19; }

bool CanCreateNewAccount(int) { return true; }

// An exact list, not ranges: 406 and 408 match while 407 does not.
bool IsToastDataInfo(int n) {
    switch (n) {
        case 100: case 200: case 300: case 401: case 402: case 403: case 404: case 405: case 406: case 408:
        case 500: case 600: case 900: case 8038:
            return true;
        default:
            return false;
    }
}

}  // namespace Util
