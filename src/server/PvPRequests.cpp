/*
 * Turns the request records of the header into JSON text by handing the object itself to
 * codec::ToJsonText. The bodies stand here because they need codec/Json.h, which the header does
 * not include itself. None of them checks a value first; filling the record properly is up to the
 * caller.
 */
#include "server/PvPRequests.h"

#include "codec/Json.h"

std::string RequestSearchPvPClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSearchGuildBattleClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSendPvPWinClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSendGuildBattleWinClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestRankingClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildRankingClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestUserInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestBattleLogClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildBattleLogClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestDoRespectClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestBasementDungeonEnemy::ToJson() const { return codec::ToJsonText(*this); }
