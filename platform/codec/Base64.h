#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding).
#include <string>
#include <string_view>

namespace codec {

std::string Base64Encode(std::string_view data);
// False on characters outside the alphabet, bad padding or a length that is not a multiple of 4.
bool Base64Decode(std::string_view text, std::string& out);

}  // namespace codec
