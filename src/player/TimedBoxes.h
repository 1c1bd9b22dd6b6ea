#pragma once
// The reader of the temporary storages' save parts: a JSON array of boxes, each with an expiry time text,
// appended to the storage in order. "" changes nothing; a text that is not such an array, or a box whose
// expiry does not read, is refused whole (false, the reason in *error) and changes nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codec/Json.h"
#include "core/UtilTime.h"

template <class Box>
bool ReadTimedBoxes(std::string_view data, std::vector<std::shared_ptr<Box>>& into, std::string_view where,
                    std::string* error) {
    if (data.empty()) return true;
    std::vector<std::shared_ptr<Box>> saved;
    if (!codec::FromJsonText(data, saved, error)) return false;
    for (const auto& box : saved) {
        if (!box || Util::ReadTimeText(box->remainTime, where)) continue;
        if (error) *error = "remainTime: not a time text";
        return false;
    }
    for (auto& box : saved)
        if (box) into.push_back(std::move(box));
    return true;
}
