/*
 * Looks up enumeration names by value and values by name, in tables that the constructor builds
 * and the lookups only read. A name is found in a sorted list; a value in an array indexed by its
 * distance from the smallest when the values lie close together, else in a second sorted list. The
 * names are views, so their text must outlive the table.
 */
#include "codec/Enum.h"

#include <algorithm>

namespace codec {

namespace detail {

EnumNames::EnumNames(std::initializer_list<Entry> entries, bool isSigned) : isSigned_(isSigned) {
    keys_.reserve(entries.size());
    for (const Entry& e : entries) keys_.push_back(e.key);
    byName_.assign(entries.begin(), entries.end());
    std::stable_sort(byName_.begin(), byName_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    byValue_.assign(entries.begin(), entries.end());
    std::stable_sort(byValue_.begin(), byValue_.end(), [this](const Entry& a, const Entry& b) { return Less(a.key, b.key); });
    // Aliases: the first declared name of a value is its name.
    byValue_.erase(std::unique(byValue_.begin(), byValue_.end(), [](const Entry& a, const Entry& b) { return a.key == b.key; }),
                   byValue_.end());
    if (!byValue_.empty()) {
        min_ = byValue_.front().key;
        std::uint64_t span = byValue_.back().key - min_;
        // Members valued 0, 1 and 2 have span 2 against a bound of 22 and get the array; 0 and 100
        // have span 100 against 20 and are searched.
        if (span <= 2 * byValue_.size() + 16) {  // dense enough for direct indexing
            dense_.assign(span + 1, std::string_view{});
            for (const Entry& e : byValue_) dense_[e.key - min_] = e.name;
        }
    }
}

std::string_view EnumNames::Name(std::uint64_t key) const {
    if (!dense_.empty()) {
        // A key below min_ wraps to a huge index and fails the bound; a gap between members holds
        // an empty name.
        std::uint64_t i = key - min_;
        return i < dense_.size() ? dense_[i] : std::string_view{};
    }
    auto it = std::lower_bound(byValue_.begin(), byValue_.end(), key,
                               [this](const Entry& a, std::uint64_t x) { return Less(a.key, x); });
    return it != byValue_.end() && it->key == key ? it->name : std::string_view{};
}

bool EnumNames::Parse(std::string_view name, std::uint64_t& key) const {
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [](const Entry& a, std::string_view x) { return a.name < x; });
    if (it == byName_.end() || it->name != name) return false;
    key = it->key;
    return true;
}

}  // namespace detail

}  // namespace codec
