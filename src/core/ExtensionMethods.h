#pragma once
// ExtensionMethods: packed text (the wire form of every value sent to the game server), the number texts
// every window shows, the comma texts of item option flags and a few plain conversions.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Decimal.h"
#include "core/UtilTime.h"
#include "engine/Math.h"

namespace ExtensionMethods {

// ---- packed text: Base64 of [uncompressed UTF-8 length, 4 bytes little-endian][gzip member]
constexpr int32_t MAX_UNZIP_LENGTH = 64 * 1024 * 1024;  // a length field above this is refused

std::string ToZip(std::string_view s);
std::string ToZipByte(std::string_view s);  // the packed bytes before Base64
// nullopt (with the reason in *error) when the text is not Base64, is shorter than 4 bytes, declares a
// negative or too large length, holds a damaged member, or inflates to another length than declared.
std::optional<std::string> ToUnZip(std::string_view s, std::string* error = nullptr);
std::string ToCompress(std::string_view bytes);  // a gzip member of the bytes, no length prefix
// Inflates a whole gzip member (at most MAX_UNZIP_LENGTH bytes) and reads it as UTF-8.
std::optional<std::string> ToStringData(std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> ToDecodeFromBase64(std::string_view s);  // bytes above 127 read as "?"
std::string ToDecompress(std::string_view s);                        // s unchanged

// ---- number texts
std::string ToNumberFormat(int value);
std::string ToNumberFormat(int64_t value);
std::string ToNumberFormat(float value);           // grouped when its general text is an integer
std::string ToNumberFormat(const Decimal& value);  // grouped whole number; a fraction keeps 2 decimals
std::string ToAbbFormat(int value, bool toAbs = false);
std::string ToAbbFormat(int64_t value, bool toAbs = false);  // 1234 -> "1.2a", units a..f
std::string ToAssetAbbFormat(int64_t value);
std::string ToDecimalPointFormat(float value, int digit);
std::string ToDecimalPointFormat(float value);
std::string ToAutoDecimalPointFormat(float value);
std::string ToFormat(float value, int count);
int GetDecimalPlaces(float value);
std::string GetByteUnit(int64_t bytes);        // "1.5kb"
std::string ToHourToRemainTime(int64_t hours);  // "2일간", "3시간", "5분간", "0초간"

// ---- conversions
// (exactly bool, so that a text literal never converts to it)
template <std::same_as<bool> B>
int ToInt(B b) {
    return b ? 1 : 0;
}
template <std::same_as<bool> B>
int64_t ToLong(B b) {
    return b ? 1 : 0;
}
template <class E>
    requires std::is_enum_v<E>
int ToInt(E e) {
    return static_cast<int>(e);
}
// Commas are removed before parsing; nullopt when the rest is not a decimal integer that fits.
std::optional<int> ToInt(std::string_view s);
std::optional<int64_t> ToLong(std::string_view s);
int ToInt(float f);  // cut toward zero (saturating; NaN gives 0)
inline bool ToBool(int v) { return v != 0; }
inline bool ToBool(int64_t v) { return v != 0; }
std::optional<bool> ToBool(std::string_view s);
Util::DateTime ToDateTime(std::string_view s);  // Util::DateTimeParse
inline engine::Vector2 ToVector2(engine::Vector3 position) { return {position.x, position.y}; }
// A battle-world point as the main screen's UI camera sees it: through the main battle camera to the screen,
// and from there back through the UI camera. Without either camera the point comes back as it is.
engine::Vector2 ToUIPosFromWorldPos(engine::Vector2 position);
engine::Vector2 ToUIPosFromWorldPos(engine::Vector3 position);  // x and y only

// ---- item option flags: "1,0,1,1,1,1," (one field per flag, each followed by ",")
// Readers: a field that is exactly "0" clears its flag, any other text sets it; a missing field clears it.
std::string ToItemSortOption(const std::array<bool, 6>& flags);
std::array<bool, 6> ToItemSortOption(std::string_view text);
std::string ToItemSellOption(const std::array<bool, 6>& flags);
std::array<bool, 6> ToItemSellOption(std::string_view text);
std::string ToItemSellQualityOption(const std::array<bool, 4>& flags);
std::array<bool, 4> ToItemSellQualityOption(std::string_view text);
std::string ToStorageItemSellOption(const std::array<bool, 8>& flags);
std::array<bool, 8> ToStorageItemSellOption(std::string_view text);

}  // namespace ExtensionMethods
