#include "DevFamily.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "core/ExtensionMethods.h"

namespace devserver {

namespace {

const std::array<const Family*, 6> kFamilies = {&kPvPFamily, &kGuildFamily, &kChatFamily,
                                                 &kMailFamily, &kStoreFamily, &kLogFamily};

FamilyHandler FindHandler(eServerAPIType type) {
    for (const Family* family : kFamilies)
        for (const FamilyRoute& route : family->routes)
            if (route.type == type) return route.handle;
    return nullptr;
}

std::optional<int64_t> Number(const FormFields& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    if (ec != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
    return v;
}

// A device identifier the body carries must be the account's own.
bool BodyNamesOwner(const std::string& data, const Account& account) {
    auto body = nlohmann::json::parse(data, nullptr, false);
    if (!body.is_object()) return true;  // not every body is an object; the handler reads it
    for (const char* key : {"userID", "commanderUserID"}) {
        auto it = body.find(key);
        if (it == body.end() || !it->is_string()) continue;
        const std::string& id = it->get_ref<const std::string&>();
        if (!id.empty() && id != account.userID) return false;
    }
    return true;
}

}  // namespace

std::string FamilySchema() {
    std::string script;
    for (const Family* family : kFamilies) script += family->schema;
    return script;
}

std::optional<FamilyAnswer> AnswerFamily(DevStore& store, int mainServer, eServerAPIType type,
                                         const FormFields& fields) {
    FamilyHandler handle = FindHandler(type);
    if (!handle) return std::nullopt;
    auto userNo = Number(fields, "UserNo"), server = Number(fields, "Server"), slot = Number(fields, "Slot");
    if (!userNo || !server || !slot) return Refused(400, "no account given");
    auto account = store.FindAccountByUserNo(*userNo);
    if (!account || account->mainServer != mainServer || account->server != *server || account->slot != *slot)
        return Refused(403, "not this account");
    auto data = fields.find("Data");
    const std::string& body = data == fields.end() ? std::string() : data->second;
    if (!BodyNamesOwner(body, *account)) return Refused(403, "not this device's account");
    return handle(FamilyRequest{store, *account, mainServer, fields, body});
}

FamilyAnswer Ok() { return {200, "OK"}; }
FamilyAnswer Refused(int status, std::string why) { return {status, std::move(why)}; }
FamilyAnswer PackedJson(const std::string& json) { return {200, ExtensionMethods::ToZip(json)}; }

bool TextFits(const std::string& text, size_t maxChars, bool allowEmpty) {
    size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return (allowEmpty || chars > 0) && chars <= maxChars;
}

std::string Today() { return DevServer::NowText().substr(0, 10); }

}  // namespace devserver
