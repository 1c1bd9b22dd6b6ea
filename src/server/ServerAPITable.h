#pragma once
// What every request type posts and how its reply is read: one row per type, looked up once per request
// and carried through its whole life (and read by the local game server for its generic answers).
// Adding a request type is adding its row.
#include "server/WWWFormBuild.h"
#include "server/eServerAPIType.h"

enum class eAPIBody { None, Body, Both };             // which CallServerAPI overload serves the type
enum class eAPIReply { Text, Typed, Own };            // Own: a reading of its own (4, 6, 10, 76)
enum class eAPIPage { GameServer, Bootstrap, Community };
enum class eAPISlot { None, Save, Ranking, GuildRanking };  // serial slots

struct ServerAPIInfo {
    eServerAPIType type = eServerAPIType::Max;
    bool served = false;     // has a sending routine
    eAPIBody body = eAPIBody::None;
    bool fresh = false;      // built anew for every request, never taken from the pool
    eAPIReply reply = eAPIReply::Text;
    bool strict = false;     // strict error test (an empty body is an error)
    eAPIPage page = eAPIPage::GameServer;
    eAPISlot slot = eAPISlot::None;
    WWWFormBuilder build = nullptr;
};

// The row of a type; an unserved row for numbers without a request and for Max.
const ServerAPIInfo& GetServerAPIInfo(eServerAPIType type);
