#pragma once
// A training formation: one flag per enemy place A..I (index 0..8) where a training dummy stands. Stored
// on the phone as {"position":[9 booleans]}.
#include <array>
#include <string>
#include <string_view>

#include "codec/Record.h"

class TrainingPositionInfo {
public:
    static constexpr int PLACE_COUNT = 9;

    std::array<bool, PLACE_COUNT> position{};

    std::string ToJson() const;
    // Reads a stored record; a text that is not one (not JSON, no array of 9 booleans) changes nothing and
    // answers false with the reason in *error.
    bool FromJson(std::string_view text, std::string* error = nullptr);
};

void codecWrite(codec::Json& out, const TrainingPositionInfo& value);
bool codecRead(const codec::Json& in, TrainingPositionInfo& value, std::string& error);
