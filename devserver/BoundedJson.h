#pragma once
// JSON of outside input parsed with bounds on what the parse may build: values (keys count as values) and
// nesting. A document beyond either is refused as soon as the parse reaches the limit, so a request costs
// what the limits allow, not what its text could unfold to (a 16 MiB "[0,0,0,..." would build some
// 300 MB of values).
//
//   codec::Json body;
//   if (!ParseRequestJson(text, body)) refuse;        // the request bounds
//   if (!ReadRequestJson(text, record)) refuse;       // and read into a record
#include <cstddef>
#include <string>
#include <string_view>

#include "codec/Json.h"

namespace devserver {

struct JsonLimits {
    std::size_t maxValues;
    int maxDepth;
};
// Every request body: far above what the client's largest record (a save, some thousands of values) holds.
constexpr JsonLimits kRequestJsonLimits{100000, 64};

bool ParseBoundedJson(std::string_view text, codec::Json& out, const JsonLimits& limits, std::string* error = nullptr);
inline bool ParseRequestJson(std::string_view text, codec::Json& out, std::string* error = nullptr) {
    return ParseBoundedJson(text, out, kRequestJsonLimits, error);
}
// Whether a text stays inside the limits as the bounded parse counts them (keys count as values); for a text
// that is not JSON the answer means nothing, and the parse itself refuses it.
bool WithinJsonLimits(std::string_view json, const JsonLimits& limits);
// The record straight from its text, building no tree (a save's is some 200 KB), when it reads so and keeps
// to the request bounds; false (value as it was) where only the bounded parse can say.
template <class T>
bool ReadRequestJsonStraight(std::string_view text, T& value) {
    return WithinJsonLimits(text, kRequestJsonLimits) && codec::ReadJsonTextStraight(text, value);
}
template <class T>
bool ReadRequestJson(std::string_view text, T& value, std::string* error = nullptr) {
    // What does not read straight takes the bounded parse, which refuses it or gives its error.
    if (ReadRequestJsonStraight(text, value)) return true;
    codec::Json json;
    return ParseRequestJson(text, json, error) && codec::FromJson(json, value, error);
}

}  // namespace devserver
