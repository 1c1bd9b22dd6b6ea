#pragma once
// Well-formed UTF-8 for texts from outside, where they enter: each ill-formed part becomes U+FFFD, as the
// JSON writer writes it, so that what is kept reads back as it was kept.
#include <string>
#include <string_view>

namespace codec {

std::string WellFormedUtf8(std::string_view text);

}  // namespace codec
