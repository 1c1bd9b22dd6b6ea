#pragma once
// The clip tables behind AudioClip and SpriteClip: clips by key, from a text asset read on first use
// unless the table was replaced or cleared before. One clip per line; '#' comments and blank lines are
// passed over, and a line the clip kind cannot read is skipped with a warning naming the table.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Resources.h"

namespace engine::detail {

// Each line of `text` as getline gives them (the last needs no line end; "\r\n" ends a line too) that is
// neither blank nor a comment, to `take`; a line it refuses is warned of as "{what} line {n} skipped: {line}".
void ReadTableLines(const std::string& text, const char* what, const std::function<bool(std::string_view)>& take);

template <class Clip>
class ClipTable {
public:
    using Ptr = std::shared_ptr<const Clip>;
    using Loader = int (*)(const std::string& text);  // the clip kind's own table reader

    ClipTable(const char* asset, Loader load) : asset_(asset), load_(load) {}

    Ptr Find(const std::string& key) {
        EnsureLoaded();
        auto it = clips_.find(key);
        return it == clips_.end() ? nullptr : it->second;
    }
    void Set(const std::string& key, Ptr clip) {
        EnsureLoaded();
        clips_[key] = std::move(clip);
    }
    // Emptied, and the asset is not read any more: for a table being replaced or cleared.
    void Reset() {
        loaded_ = true;
        clips_.clear();
    }
    void Put(std::string key, Ptr clip) { clips_.insert_or_assign(std::move(key), std::move(clip)); }  // while replacing
    int Size() const { return static_cast<int>(clips_.size()); }

private:
    void EnsureLoaded() {
        if (loaded_) return;
        loaded_ = true;
        if (auto text = Resources::LoadText(asset_)) load_(*text);
    }

    const char* asset_;
    Loader load_;
    bool loaded_ = false;
    std::unordered_map<std::string, Ptr> clips_;
};

}  // namespace engine::detail
