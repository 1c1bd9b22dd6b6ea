#pragma once
// XML documents (pugixml), loaded from text with a readable reason on failure.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace codec {

// Parses UTF-8 text into doc, replacing what it held (left empty on failure). False with "line L, column C: reason" in *error.
bool LoadXml(std::string_view text, pugi::xml_document& doc, std::string* error = nullptr);

}  // namespace codec
