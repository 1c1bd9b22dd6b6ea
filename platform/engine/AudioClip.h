#pragma once
// A sound asset by resource path ("Sound/UI/Button Click"). Headless: no samples; a clip is its path and
// length, and which clips exist comes from the clip-length table, a text asset "Sound/ClipLengths" read
// on first use (or text handed to LoadLengthTable):
//
//     # comment
//     Sound/UI/Button Click<TAB>0.35
//     Sound/Music/gwendolyn<TAB>142.5
//
// one clip per line: the path without extension, a tab, the length in seconds. Lines that do not parse
// are skipped with a warning.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    const std::string& path() const { return path_; }
    std::string name() const;  // last part of the path
    float length() const { return length_; }

    // The clip at `path`, or null when the table has none.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static bool Exists(const std::string& path) { return Load(path) != nullptr; }

    // Replaces the table with `text` (format above); returns the number of clips read.
    static int LoadLengthTable(const std::string& text);
    static void SetLength(const std::string& path, float seconds);  // adds or changes one clip
    static void ClearTable();  // empty, and the table asset is not read again

    AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}

private:
    std::string path_;
    float length_;
};

}  // namespace engine
