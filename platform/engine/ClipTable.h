#pragma once
// The clip tables behind AudioClip and SpriteClip: clips by key, from a text asset read on first use
// unless the table was replaced or cleared before. One clip per line; '#' comments and blank lines are
// passed over, and a line the clip kind cannot read is skipped with a warning naming the table.
// A clip kind may keep its checked lines unbuilt (PutLine): a run plays a few dozen of a table's
// thousands of clips, so the rest cost a line's place and no clip.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Resources.h"

namespace engine::detail {

// Each line of `text` as getline gives them (the last needs no line end; "\r\n" ends a line too) that is
// neither blank nor a comment, to `take`; a line it refuses is warned of as "{what} line {n} skipped: {line}".
void ReadTableLines(std::string_view text, const char* what, const std::function<bool(std::string_view)>& take);

template <class Clip>
class ClipTable {
public:
    using Ptr = std::shared_ptr<const Clip>;
    using Loader = int (*)(const std::string& text);  // the clip kind's own table reader
    using Builder = Ptr (*)(std::string_view line);    // the clip of a line PutLine kept (a checked line)

    ClipTable(const char* asset, Loader load, Builder build = nullptr) : asset_(asset), load_(load), build_(build) {}

    Ptr Find(const std::string& key) {
        EnsureLoaded();
        auto it = clips_.find(key);
        if (it != clips_.end()) return it->second;
        if (lines_.empty()) return nullptr;
        auto line = lines_.find(std::string_view(key));
        if (line == lines_.end()) return nullptr;
        Ptr clip = build_(line->second);
        lines_.erase(line);
        clips_.emplace(key, clip);
        return clip;
    }
    void Set(const std::string& key, Ptr clip) {
        EnsureLoaded();
        lines_.erase(std::string_view(key));
        clips_[key] = std::move(clip);
    }
    // Emptied, and the asset is not read any more: for a table being replaced or cleared.
    void Reset() {
        loaded_ = true;
        clips_.clear();
        lines_.clear();
        text_.reset();
    }
    // While replacing: a built clip, or (after Keep) a line of the kept text whose clip is built when asked.
    void Put(std::string key, Ptr clip) {
        lines_.erase(std::string_view(key));
        clips_.insert_or_assign(std::move(key), std::move(clip));
    }
    std::string_view Keep(const std::string& text) {
        text_ = std::make_unique<const std::string>(text);
        return *text_;
    }
    void PutLine(std::string_view key, std::string_view line) {
        if (!clips_.empty()) clips_.erase(std::string(key));
        lines_.insert_or_assign(key, line);
    }
    void Reserve(size_t lines) { lines_.reserve(lines); }
    int Size() const { return static_cast<int>(clips_.size() + lines_.size()); }  // a key is in one of the two

private:
    void EnsureLoaded() {
        if (loaded_) return;
        loaded_ = true;
        if (auto text = Resources::LoadText(asset_)) load_(*text);
    }

    const char* asset_;
    Loader load_;
    Builder build_;
    bool loaded_ = false;
    std::unordered_map<std::string, Ptr> clips_;
    std::unique_ptr<const std::string> text_;                       // what lines_ points into
    std::unordered_map<std::string_view, std::string_view> lines_;  // key -> its line, clip not built yet
};

}  // namespace engine::detail
