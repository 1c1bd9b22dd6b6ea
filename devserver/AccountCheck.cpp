#include "AccountCheck.h"

#include <charconv>
#include <nlohmann/json.hpp>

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

// The request body ("Data") as a JSON object; null when there is none or it is not an object.
nlohmann::json Body(const AccountCheck::Fields& fields) {
    auto it = fields.find("Data");
    if (it == fields.end()) return nullptr;
    auto body = nlohmann::json::parse(it->second, nullptr, false);
    return body.is_object() ? body : nlohmann::json(nullptr);
}

std::string TextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string AccountCheck::DeviceOf(const AccountRule& rule, const Fields& fields) {
    if (rule.deviceInSaveProfile) {
        std::string profile = TextMember(Body(fields), "_userSaveData");
        return TextMember(nlohmann::json::parse(profile, nullptr, false), "userID");
    }
    if (auto it = fields.find("UserID"); it != fields.end()) return it->second;
    return TextMember(Body(fields), "userID");
}

int64_t AccountCheck::UserNoOf(const AccountRule& rule, const Fields& fields) {
    if (!rule.userNoInBody) return Number(fields, "UserNo").value_or(0);
    nlohmann::json body = Body(fields);
    auto it = body.is_object() ? body.find("userNo") : body.end();
    return body.is_object() && it != body.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

AccountCheck::Result AccountCheck::Authorise(DevStore& store, const AccountRule& rule, int mainServer,
                                             const Fields& fields) {
    Result result;
    result.deviceID = DeviceOf(rule, fields);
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
    const int64_t userNo = UserNoOf(rule, fields);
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

}  // namespace devserver
