/*
 * Supplies the JSON text for the island records that declare a ToJson; the other island records
 * have only their CODEC_RECORD list.
 */
#include "server/IslandRecords.h"

#include "codec/Json.h"

std::string IslandDominationResultClass::ToJson() const { return codec::ToJsonText(*this); }
std::string IslandRequestedBattleInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string IslandRequestedBattleVsPlayerClass::ToJson() const { return codec::ToJsonText(*this); }
std::string IslandBattleLogDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string SendIslandBattleWin::ToJson() const { return codec::ToJsonText(*this); }
std::string IslandStorageInfoClass::ToJson() const { return codec::ToJsonText(*this); }
