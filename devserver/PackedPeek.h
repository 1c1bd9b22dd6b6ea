#pragma once
// What the account check reads of a request's packed "Data". A large body is read while it unpacks: no
// document is built and no text of it longer than one value is held, so that a request the check refuses
// costs about what it sent, not the 16 MiB its body may unpack to; a small one (kPeekWholeBytes) is
// unpacked whole and read straight, and kept for the handler. Either way only the members the check looks
// at are kept, the last of a repeated name as a full parse would keep it.
//
//   BodyPeek peek = PeekPackedBody(fields["Data"]);
//   if (peek.read == eBodyRead::Beyond) refuse (400);  // else peek.userID, peek.userNo, peek.profileUserID
//   ...the check passes...
//   if (peek.text) fields["Data"] = std::move(*peek.text);  // the body for the handler, unpacked
//   else if (!UnpackInPlace(fields["Data"])) refuse (400);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eBodyRead.h"

namespace devserver {

struct BodyPeek {
    eBodyRead read = eBodyRead::NotJson;  // the members below are read only from Json
    std::string userID;             // the top-level "userID" text ("" without one)
    std::optional<int64_t> userNo;  // the top-level "userNo", when a whole number
    std::string profileUserID;      // the "userID" of the JSON text in the top-level "_userSaveData"
    std::optional<std::string> text;  // the text itself, when it was unpacked whole and reads as JSON
};

// The longest single value (a text, say) the peek reads: far above any part of the client's record (a
// whole save is some 200 KB), and what a refused request may cost at most.
constexpr std::size_t kPeekValueBytes = 4u << 20;
// A body that unpacks to no more than this is unpacked whole before it is read, as the fields the check
// reads may be (see AccountCheck::kMaxSmallFieldsBytes): a refused request costs no more memory than those,
// and one that passes is not unpacked again.
constexpr std::size_t kPeekWholeBytes = 256u << 10;

BodyPeek PeekPackedBody(std::string_view packed);
// The same members of an unpacked JSON text.
BodyPeek PeekJsonText(std::string_view text);

// The length a packed value declares for its text (0 when it declares none).
size_t PackedLength(std::string_view packed);

// Replaces a packed value by its text; false (the value as it was) when it does not unpack.
bool UnpackInPlace(std::string& value);

}  // namespace devserver
