/*
 * Serialises the heartbeat record through its CODEC_RECORD field list.
 */
#include "server/CheckConnectClass.h"

#include "codec/Json.h"

std::string CheckConnectClass::ToJson() const { return codec::ToJsonText(*this); }
