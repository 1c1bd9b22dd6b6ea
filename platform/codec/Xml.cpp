/*
 * Parses a UTF-8 buffer with pugixml and, on failure, turns the parser's byte offset into a line
 * and column for the message.
 */
#include "codec/Xml.h"

#include <algorithm>

namespace codec {

bool LoadXml(std::string_view text, pugi::xml_document& doc, std::string* error) {
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return true;
    doc.reset();  // no half-read tree
    if (error) {
        // Clamped to 0..text.size(), so substr cannot throw.
        std::size_t offset = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
        std::string_view before = text.substr(0, offset);
        std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        std::size_t lineStart = before.rfind('\n');
        std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + result.description();
    }
    return false;
}

}  // namespace codec
