#include "social/chat/SelectLanguage.h"

#include <cctype>

std::string SelectLanguage::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string SelectLanguage::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SelectLanguage::IsInLanguage(std::string_view lang) {
    if (lang == "EN") return true;
    const std::string code = ToLower(lang);
    for (size_t start = 0; start <= FLAGS.size();) {
        size_t end = FLAGS.find(',', start);
        if (end == std::string_view::npos) end = FLAGS.size();
        if (FLAGS.substr(start, end - start) == code) return true;
        start = end + 1;
    }
    return false;
}
