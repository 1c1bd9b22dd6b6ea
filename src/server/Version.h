#pragma once
// A client version triple (build.major.minor). A client of another build number is never asked to update;
// a lower major version must update, a lower minor version may.
#include <string>
#include <string_view>

#include "codec/Record.h"
#include "server/WireEnums.h"

struct Version {
    int buildVersion{0};
    int majorVersion{0};
    int minorVersion{0};
    eSystemOS clientOS{};
    int patchNoteNo{0};

    Version() = default;
    Version(int build, int major, int minor) : buildVersion(build), majorVersion(major), minorVersion(minor) {}
    Version(std::string_view build, std::string_view major, std::string_view minor);
    explicit Version(std::string_view dotted) { SetVersion(dotted); }

    // "b.m.n": the first three dot-separated parts; a missing or malformed part reads as 0.
    void SetVersion(std::string_view dotted);
    std::string GetVersion() const;  // "{0}.{1}.{2}"

    // This (the client's) version against the latest one; never Error.
    eVersionCompareResultType CompareVersion(const Version& latest) const;
    eVersionCompareResultType CompareVersion(int build, int major, int minor) const;

    std::string ToJson() const;

    CODEC_RECORD(Version, buildVersion, majorVersion, minorVersion, clientOS, patchNoteNo)
};
