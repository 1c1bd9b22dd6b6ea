/*
 * Serialises an outgoing chat message through its CODEC_RECORD field list.
 */
#include "server/ChatRecords.h"

#include "codec/Json.h"

std::string SendChatMessageInfoClass::ToJson() const { return codec::ToJsonText(*this); }
