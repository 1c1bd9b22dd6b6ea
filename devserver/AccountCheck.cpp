/*
 * Matches a request's device id and user number with the stored account, then unpacks the rest of
 * the form. Authorise wraps the fields in a Body, and Check draws the device and the number from
 * it as the rule says; what a peek at "Data" found goes into the Result. UnpackAfterCheck takes
 * that same Result, so text already unpacked for the check is not unpacked twice. The order is
 * therefore Authorise, UnpackAfterCheck, then BodyOf, which parses the unpacked text.
 */
#include "AccountCheck.h"

#include <charconv>
#include <utility>

#include "BoundedJson.h"
#include "PackedPeek.h"
#include "TextBounds.h"

namespace devserver {

namespace {

// The whole text must be one decimal number: "12" gives 12, while "12x", " 12", "" and a number
// past int64 give nothing.
std::optional<int64_t> Number(const AccountCheck::Fields& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return std::nullopt;
    const std::string& text = it->second;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// What the check reads of the body, peeked at most once and only when the rule asks for it: the body is
// still packed, and is unpacked for the handler only once the check has passed.
class Body {
public:
    explicit Body(const AccountCheck::Fields& fields) : fields_(fields) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    bool peeked() const { return peek_.has_value(); }
    const BodyPeek& get() {
        // A form without "Data" still stores a default BodyPeek, so peeked() turns true and later
        // calls do not search again.
        if (!peek_) {
            auto it = fields_.find("Data");
            peek_ = it == fields_.end() ? BodyPeek{} : PeekPackedBody(it->second);
        }
        return *peek_;
    }
    std::optional<std::string> TakeText() {
        return peek_ ? std::exchange(peek_->text, std::nullopt) : std::nullopt;
    }

private:
    // Held by reference, so the fields must outlive the Body.
    const AccountCheck::Fields& fields_;
    std::optional<BodyPeek> peek_;
};

std::string ReadDevice(const AccountRule& rule, const AccountCheck::Fields& fields, Body& body) {
    if (rule.deviceInSaveProfile) return body.get().profileUserID;
    // A "UserID" that is present but empty is returned as it is; the body is asked only when the
    // field is missing.
    if (auto it = fields.find("UserID"); it != fields.end()) return it->second;
    return body.get().userID;
}

int64_t ReadUserNo(const AccountRule& rule, const AccountCheck::Fields& fields, Body& body) {
    if (!rule.userNoInBody) return Number(fields, "UserNo").value_or(0);
    return body.get().userNo.value_or(0);
}

AccountCheck::Result Check(DevStore& store, const AccountRule& rule, int mainServer, const AccountCheck::Fields& fields,
                           Body& body) {
    AccountCheck::Result result;
    result.deviceID = ReadDevice(rule, fields, body);
    // An overlong id is dropped before any store lookup, and the result stays not allowed whatever
    // rule.by says.
    if (!DeviceIdFits(result.deviceID)) {
        result.deviceTooLong = true;
        result.deviceID.clear();
        return result;
    }
    switch (rule.by) {
        case eAccountBy::Nothing:
            result.allowed = true;
            return result;
        case eAccountBy::Device:
            result.allowed = !result.deviceID.empty();
            return result;
        case eAccountBy::UserNo:
        case eAccountBy::UserNoIfGiven:
            break;
    }
    const int64_t userNo = ReadUserNo(rule, fields, body);
    // 0 stands for no number: UserNoIfGiven then passes without an account, UserNo is refused.
    if (userNo == 0) {
        result.allowed = rule.by == eAccountBy::UserNoIfGiven;
        return result;
    }
    if (result.deviceID.empty()) return result;
    // The lookup goes by number alone, hence the comparisons below. A missing or unreadable
    // "Server" or "Slot" is compared as -1.
    std::optional<Account> account = store.FindAccountByUserNo(userNo);
    // The number alone proves nothing: the account must be this device's, where the request says it is.
    if (!account || account->userID != result.deviceID || account->mainServer != mainServer ||
        account->server != Number(fields, "Server").value_or(-1) || account->slot != Number(fields, "Slot").value_or(-1))
        return result;
    result.account = std::move(account);
    result.allowed = true;
    return result;
}

}  // namespace

bool AccountCheck::ReadBeforeCheck(const std::string& name) {
    return name == "Mode" || name == "Server" || name == "Slot" || name == "UserNo" || name == "UserID";
}

bool AccountCheck::UnpackAfterCheck(Fields& fields, Result& checked) {
    for (auto& [name, value] : fields) {
        if (ReadBeforeCheck(name)) continue;
        if (name == "Data") {
            // Read here when the check did not need it; a small body's text comes unpacked either way.
            std::optional<BodyPeek> own;
            // Exactly one source applies from here: own when the check left the body unread,
            // otherwise checked.bodyRead, which is then set and can be dereferenced.
            if (!checked.bodyRead) own = PeekPackedBody(value);
            const eBodyRead read = own ? own->read : *checked.bodyRead;
            if (read == eBodyRead::Beyond) return false;
            // Binds to whichever peek holds the text; the exchange moves it into the field and
            // leaves that optional empty.
            if (std::optional<std::string>& text = own ? own->text : checked.bodyText) {
                value = *std::exchange(text, std::nullopt);
                continue;
            }
            if (read == eBodyRead::NotJson && PackedLength(value) > kMaxSmallFieldsBytes) {
                value.clear();
                continue;
            }
        }
        // Also reached by a "Data" whose peek kept no text. On false, fields earlier in the map's
        // order are already unpacked.
        if (!UnpackInPlace(value)) return false;
    }
    return true;
}

codec::Json AccountCheck::BodyOf(const Fields& fields) {
    auto it = fields.find("Data");
    codec::Json json;
    return it != fields.end() && ParseRequestJson(it->second, json) && json.is_object() ? json : codec::Json(nullptr);
}

// Where it has to look into the body it peeks at "Data" as packed text, so call it before
// UnpackAfterCheck.
std::string AccountCheck::DeviceOf(const AccountRule& rule, const Fields& fields) {
    Body body(fields);
    return ReadDevice(rule, fields, body);
}

int64_t AccountCheck::UserNoOf(const AccountRule& rule, const Fields& fields) {
    Body body(fields);
    return ReadUserNo(rule, fields, body);
}

AccountCheck::Result AccountCheck::Authorise(DevStore& store, const AccountRule& rule, int mainServer,
                                             const Fields& fields) {
    Body body(fields);
    Result result = Check(store, rule, mainServer, fields, body);
    if (body.peeked()) {
        // The peek is cached, so get() costs no second read here.
        result.bodyRead = body.get().read;
        result.bodyText = body.TakeText();
    }
    return result;
}

}  // namespace devserver
