#pragma once
// Reads the JSON of a typed reply into the reply record of its request type.
#include <any>
#include <string>

#include "server/eServerAPIType.h"

// False (with the reason) when the text is not that record's JSON, or the type has no typed reply.
// withBody picks between the two replies of GetIslandInfo.
bool DecodeTypedReply(eServerAPIType apiType, bool withBody, const std::string& json, std::any& out,
                      std::string* error);
