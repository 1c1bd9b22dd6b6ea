#pragma once
// The one check of who may read or change an account: a request's user number must name an account of
// the page's main server, with the request's server and slot, that belongs to the device id the request
// carries. The request dispatch runs it for every request type before its handler, from the type's rule.
//
//   AccountCheck::Result who = AccountCheck::Authorise(store, rule, mainServer, fields);
//   if (!who.allowed) answer 403;  // else who.account (when named) and who.deviceID are the sender's
//
// A handler that reads the body too parses it once, before the check, and hands it over (a save's body
// is some 200 KB): AccountCheck::Authorise(store, rule, mainServer, fields, AccountCheck::BodyOf(fields)).
#include <map>
#include <optional>
#include <string>

#include "DevStore.h"
#include "codec/Json.h"
#include "eAccountBy.h"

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
    using Fields = std::map<std::string, std::string>;  // the request's form, unpacked

    struct Result {
        bool allowed = false;
        std::string deviceID;            // the device the request names ("" when the rule needs none)
        std::optional<Account> account;  // the account it names, that device's; none when it names none
        codec::Json profile;             // the save record's profile, read for the check (deviceInSaveProfile)
        bool deviceTooLong = false;      // it names a device id longer than the client makes: a bad request
    };

    // The body reads the request's "Data" itself when the rule needs it; the second form takes it read.
    static Result Authorise(DevStore& store, const AccountRule& rule, int mainServer, const Fields& fields);
    static Result Authorise(DevStore& store, const AccountRule& rule, int mainServer, const Fields& fields,
                            const codec::Json& body);

    // The request's "Data" as a JSON object; null when there is none or it is not an object.
    static codec::Json BodyOf(const Fields& fields);

    // The device id a request carries under the rule; "" when it carries none.
    static std::string DeviceOf(const AccountRule& rule, const Fields& fields);
    // The user number a request gives under the rule; 0 when it gives none or not a number.
    static int64_t UserNoOf(const AccountRule& rule, const Fields& fields);
};

}  // namespace devserver
