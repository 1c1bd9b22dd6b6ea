#include "AccountCheck.h"

#include <charconv>

#include "BoundedJson.h"
#include "TextBounds.h"

namespace devserver {

namespace {

std::optional<int64_t> Number(const AccountCheck::Fields& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return std::nullopt;
    const std::string& text = it->second;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

codec::Json ObjectOf(const std::string& text) {
    codec::Json json;
    return ParseRequestJson(text, json) && json.is_object() ? json : codec::Json(nullptr);
}

// The body, read at most once and only when the rule asks for it.
class Body {
public:
    Body(const AccountCheck::Fields& fields, const codec::Json* given) : fields_(fields), json_(given) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    const codec::Json& get() {
        if (!json_) json_ = &read_.emplace(AccountCheck::BodyOf(fields_));
        return *json_;
    }

private:
    const AccountCheck::Fields& fields_;
    const codec::Json* json_;
    std::optional<codec::Json> read_;
};

std::string TextMember(const codec::Json& object, const char* name) {
    if (!object.is_object()) return {};
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string ReadDevice(const AccountRule& rule, const AccountCheck::Fields& fields, Body& body, codec::Json* profile) {
    if (rule.deviceInSaveProfile) {
        codec::Json read = ObjectOf(TextMember(body.get(), "_userSaveData"));
        std::string device = TextMember(read, "userID");
        if (profile) *profile = std::move(read);
        return device;
    }
    if (auto it = fields.find("UserID"); it != fields.end()) return it->second;
    return TextMember(body.get(), "userID");
}

int64_t ReadUserNo(const AccountRule& rule, const AccountCheck::Fields& fields, Body& body) {
    if (!rule.userNoInBody) return Number(fields, "UserNo").value_or(0);
    const codec::Json& json = body.get();
    auto it = json.is_object() ? json.find("userNo") : json.end();
    return json.is_object() && it != json.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

AccountCheck::Result Check(DevStore& store, const AccountRule& rule, int mainServer, const AccountCheck::Fields& fields,
                           Body& body) {
    AccountCheck::Result result;
    result.deviceID = ReadDevice(rule, fields, body, &result.profile);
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
    if (userNo == 0) {
        result.allowed = rule.by == eAccountBy::UserNoIfGiven;
        return result;
    }
    if (result.deviceID.empty()) return result;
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

codec::Json AccountCheck::BodyOf(const Fields& fields) {
    auto it = fields.find("Data");
    return it == fields.end() ? codec::Json(nullptr) : ObjectOf(it->second);
}

std::string AccountCheck::DeviceOf(const AccountRule& rule, const Fields& fields) {
    Body body(fields, nullptr);
    return ReadDevice(rule, fields, body, nullptr);
}

int64_t AccountCheck::UserNoOf(const AccountRule& rule, const Fields& fields) {
    Body body(fields, nullptr);
    return ReadUserNo(rule, fields, body);
}

AccountCheck::Result AccountCheck::Authorise(DevStore& store, const AccountRule& rule, int mainServer,
                                             const Fields& fields) {
    Body body(fields, nullptr);
    return Check(store, rule, mainServer, fields, body);
}

AccountCheck::Result AccountCheck::Authorise(DevStore& store, const AccountRule& rule, int mainServer,
                                             const Fields& fields, const codec::Json& given) {
    Body body(fields, &given);
    return Check(store, rule, mainServer, fields, body);
}

}  // namespace devserver
