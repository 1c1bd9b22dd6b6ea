/*
 * Supplies ToJson for the five PvP and event records that declare it, each handing itself to
 * codec::ToJsonText.
 */
#include "server/PvPRecords.h"

#include "codec/Json.h"

std::string BattleLogDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RespectLogClass::ToJson() const { return codec::ToJsonText(*this); }
std::string ArmyUserUpdateDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string WorldMapBattleFriendListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string EventInfoClass::ToJson() const { return codec::ToJsonText(*this); }
