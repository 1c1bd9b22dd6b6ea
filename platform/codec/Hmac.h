#pragma once
// Keyed signatures of short texts (HMAC-SHA-256), as lower-case hex, and their comparison.
//
//   std::string token = codec::HmacSha256Hex(key, playerId);
//   if (codec::SameSecret(token, given)) ...  // takes as long whichever byte differs
#include <string>
#include <string_view>

namespace codec {

std::string HmacSha256Hex(std::string_view key, std::string_view text);
std::string Sha256Hex(std::string_view text);
// Equal texts, compared in a time that tells nothing of where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace codec
