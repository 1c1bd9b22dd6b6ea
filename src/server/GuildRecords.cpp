/*
 * Serialises the two guild records that have a ToJson method.
 */
#include "server/GuildRecords.h"

#include "codec/Json.h"

std::string GuildArmyPositionInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string GuildBattleLogDataClass::ToJson() const { return codec::ToJsonText(*this); }
