#pragma once
// What every request type posts and how its reply is read: the one table behind the sending routines
// (and the local game server's generic answers).
#include <array>

#include "server/eServerAPIType.h"

enum class eAPIBody { None, Body, Both };             // which CallServerAPI overload serves the type
enum class eAPIReply { Text, Typed, Own };            // Own: a reading of its own (4, 6, 10, 76)
enum class eAPIPage { GameServer, Bootstrap, Community };
enum class eAPISlot { None, Save, Ranking, GuildRanking };  // serial slots

struct ServerAPIInfo {
    bool served = false;     // has a sending routine
    eAPIBody body = eAPIBody::None;
    bool fresh = false;      // built anew for every request, never taken from the pool
    eAPIReply reply = eAPIReply::Text;
    bool strict = false;     // strict error test (an empty body is an error)
    eAPIPage page = eAPIPage::GameServer;
    eAPISlot slot = eAPISlot::None;
};

// The entry of a type; a default (unserved) entry for numbers without a request and for Max.
const ServerAPIInfo& GetServerAPIInfo(eServerAPIType type);
