#pragma once
// The saved form of a fixed list of records (the quests, the missions): a JSON array of the records' wire
// base, read back by position. Reading checks the whole text before anything applies.
#include <string>
#include <vector>

#include "codec/Json.h"

namespace SavedList {

// The array of each entry's wire base, in list order.
template <class Wire, class List>
std::string Write(const List& list) {
    codec::Json array = codec::Json::array();
    for (const auto& entry : list) array.push_back(codec::ToJson(static_cast<const Wire&>(entry)));
    return codec::DumpJson(array);
}

// The first `limit` elements of the array; false (and `out` untouched) for a text that is not an array of
// such records.
template <class Wire>
bool Read(const std::string& data, size_t limit, std::vector<Wire>& out) {
    codec::Json array;
    if (!codec::ParseJson(data, array) || !array.is_array()) return false;
    std::vector<Wire> read;
    for (size_t i = 0; i < array.size() && i < limit; ++i) {
        Wire entry;
        if (!codec::FromJson(array[i], entry, nullptr)) return false;
        read.push_back(entry);
    }
    out = std::move(read);
    return true;
}

}  // namespace SavedList
