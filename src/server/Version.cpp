/*
 * Reads version texts into three integers and ranks a client's triple against the latest one,
 * build first, then major, then minor. Dotted and separate texts share one lenient number reader,
 * so malformed input becomes 0 instead of an error. The operating system and patch note number
 * take no part in the ranking.
 */
#include "server/Version.h"

#include <charconv>

#include "codec/Json.h"

namespace {

int ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int value = 0;
    // Accepts no leading plus sign; the end check below also turns "12a" into 0 rather than 12.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

Version::Version(std::string_view build, std::string_view major, std::string_view minor)
    : buildVersion(ParseNumber(build)), majorVersion(ParseNumber(major)), minorVersion(ParseNumber(minor)) {}

void Version::SetVersion(std::string_view dotted) {
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        size_t dot = dotted.find('.');
        parts[i] = ParseNumber(dotted.substr(0, dot));
        // Must leave before the removal below: npos + 1 wraps to 0, so "2.5" would read its last
        // part again and give 2.5.5 instead of 2.5.0.
        if (dot == std::string_view::npos) break;
        dotted.remove_prefix(dot + 1);
    }
    buildVersion = parts[0];
    majorVersion = parts[1];
    minorVersion = parts[2];
}

std::string Version::GetVersion() const {
    return std::to_string(buildVersion) + "." + std::to_string(majorVersion) + "." + std::to_string(minorVersion);
}

eVersionCompareResultType Version::CompareVersion(const Version& latest) const {
    return CompareVersion(latest.buildVersion, latest.majorVersion, latest.minorVersion);
}

eVersionCompareResultType Version::CompareVersion(int build, int major, int minor) const {
    if (buildVersion < build) return eVersionCompareResultType::Change;
    // A higher build settles it before the lower parts count: 2.0.0 against 1.9.9 is Ok.
    if (buildVersion > build) return eVersionCompareResultType::Ok;
    if (majorVersion < major) return eVersionCompareResultType::HaveToDownload;
    // Without the equality test, 1.3.0 against 1.2.9 would be offered a download for its lower
    // minor.
    if (majorVersion == major && minorVersion < minor) return eVersionCompareResultType::ShallYouDownload;
    return eVersionCompareResultType::Ok;
}

std::string Version::ToJson() const { return codec::ToJsonText(*this); }
