#pragma once
// The one check of who may read or change an account: a request's user number must name an account of
// the page's main server, with the request's server and slot, that belongs to the device id the request
// carries. The request dispatch runs it for every request type before its handler, from the type's rule.
//
//   AccountCheck::Result who = AccountCheck::Authorise(store, rule, mainServer, fields);
//   if (!who.allowed) answer 403;  // else who.account (when named) and who.deviceID are the sender's
//
// The check comes before the form is unpacked: only the fields it reads are (ReadBeforeCheck), and what it
// needs of the body ("Data", still packed) is peeked at while it unpacks (see PackedPeek), so that a
// refused request never costs what its fields unpack to. The rest is unpacked once it has passed.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "DevStore.h"
#include "codec/Json.h"
#include "eAccountBy.h"
#include "eBodyRead.h"

namespace devserver {

// Where a request type names its account and its device. The default is the rule of most types: the
// field "UserNo" names the account, the field "UserID" (or else the body's "userID") the device.
struct AccountRule {
    eAccountBy by = eAccountBy::UserNo;
    bool userNoInBody = false;         // the body's "userNo" rather than the field "UserNo" (the heartbeat)
    bool deviceInSaveProfile = false;  // the save record's profile names the device (the save)
};

class AccountCheck {
public:
    using Fields = std::map<std::string, std::string>;  // the request's form, see ReadBeforeCheck

    struct Result {
        bool allowed = false;
        std::string deviceID;            // the device the request names ("" when the rule needs none)
        std::optional<Account> account;  // the account it names, that device's; none when it names none
        bool deviceTooLong = false;      // it names a device id longer than the client makes: a bad request
        std::optional<eBodyRead> bodyRead;  // how "Data" read, when the check read it
        std::optional<std::string> bodyText;  // "Data" unpacked, when the check unpacked it (see PackedPeek)
    };

    static Result Authorise(DevStore& store, const AccountRule& rule, int mainServer, const Fields& fields);

    // The fields unpacked for the check ("Mode", "Server", "Slot", "UserNo", "UserID").
    static bool ReadBeforeCheck(const std::string& name);
    // What the fields but "Data" may unpack to together: the client's are a few bytes each (a longer
    // device id is refused by the check itself, a longer message by its handler).
    static constexpr size_t kMaxSmallFieldsBytes = 256u << 10;
    // Unpacks the other fields, once the check has passed; false when one does not unpack, or "Data" passes
    // the request bounds (found while it unpacks, so that it costs nothing more). A "Data" that is no JSON
    // is unpacked when it is small; a larger one becomes empty (every handler that reads so much reads it
    // as JSON, and would refuse it unpacked just the same).
    static bool UnpackAfterCheck(Fields& fields, Result& checked);

    // The request's "Data", unpacked, as a JSON object; null when there is none or it is not an object.
    static codec::Json BodyOf(const Fields& fields);

    // The device id a request carries under the rule; "" when it carries none.
    static std::string DeviceOf(const AccountRule& rule, const Fields& fields);
    // The user number a request gives under the rule; 0 when it gives none or not a number.
    static int64_t UserNoOf(const AccountRule& rule, const Fields& fields);
};

}  // namespace devserver
