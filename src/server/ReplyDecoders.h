#pragma once
// Reads the JSON of a typed reply into the reply record of its request type.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/eServerAPIType.h"

// False (with the reason) when the text is not that record's JSON, or the type has no typed reply.
// withBody picks between the two replies of GetIslandInfo.
bool DecodeTypedReply(eServerAPIType apiType, bool withBody, const std::string& json, std::any& out,
                      std::string* error);

// Characters of a reply as the phone counts them: UTF-16 code units of the UTF-8 text (a byte that
// continues a sequence counts nothing, one that starts a four-byte sequence two).
int64_t ReplyUtf16Length(std::string_view text);
