/*
 * Turns a training formation into JSON text and back, with ToJson and FromJson handling the text
 * and codecWrite and codecRead the value inside it.
 */
#include "heroes/TrainingPositionInfo.h"

#include "codec/Json.h"

void codecWrite(codec::Json& out, const TrainingPositionInfo& value) {
    codec::Json places = codec::Json::array();
    for (bool set : value.position) places.push_back(set);
    out = codec::Json::object();
    out["position"] = std::move(places);
}

bool codecRead(const codec::Json& in, TrainingPositionInfo& value, std::string& error) {
    if (!in.is_object()) {
        error = "expected an object";
        return false;
    }
    const auto it = in.find("position");
    // The length must match exactly: a shorter or longer array is refused, not padded or cut.
    if (it == in.end() || !it->is_array() || it->size() != TrainingPositionInfo::PLACE_COUNT) {
        error = "position: expected an array of 9 booleans";
        return false;
    }
    // Flags are collected here and assigned only after the last one passes, so a bad element
    // halfway leaves value as it was.
    std::array<bool, TrainingPositionInfo::PLACE_COUNT> read{};
    for (size_t i = 0; i < read.size(); ++i) {
        const codec::Json& e = (*it)[i];
        if (!e.is_boolean()) {
            error = "position[" + std::to_string(i) + "]: expected a boolean";
            return false;
        }
        read[i] = e.get<bool>();
    }
    value.position = read;
    return true;
}

std::string TrainingPositionInfo::ToJson() const {
    codec::Json j;
    codecWrite(j, *this);
    return j.dump();
}

bool TrainingPositionInfo::FromJson(std::string_view text, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below.
    const codec::Json j = codec::Json::parse(text.begin(), text.end(), nullptr, false);
    std::string why;
    if (j.is_discarded()) why = "not a JSON text";
    else if (codecRead(j, *this, why)) return true;
    if (error) *error = why;
    return false;
}
