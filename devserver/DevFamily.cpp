/*
 * Takes a request type to its handler through one fixed table of families. RunFamily settles who
 * the caller is by the route's access rule, then counts the request against its rate, then unpacks
 * the remaining fields, and runs the handler last. The schema script is built from the same table,
 * so a family entered there gets both its tables and its routes. The rest are helpers the handlers
 * share for answers, packing and text limits.
 */
#include "DevFamily.h"

#include <array>
#include <charconv>

#include "AccountCheck.h"
#include "DevServer.h"
#include "TextBounds.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"

namespace devserver {

namespace {

// The order decides which route wins if two families name the same type, as FindFamilyRoute
// returns the first match.
const std::array<const Family*, 10> kFamilies = {&kPvPFamily,  &kGuildFamily,    &kGuildBattleFamily,
                                                 &kChatFamily, &kMailFamily,     &kWorldMapFamily,
                                                 &kStoreFamily, &kLogFamily,     &kIslandFamily,
                                                 &kDeviceFamily};

}  // namespace

std::string FamilySchema() {
    std::string script;
    for (const Family* family : kFamilies) script += family->schema;
    return script;
}

const FamilyRoute* FindFamilyRoute(eServerAPIType type) {
    for (const Family* family : kFamilies)
        for (const FamilyRoute& route : family->routes)
            if (route.type == type) return &route;
    return nullptr;
}

FamilyAnswer RunFamily(const FamilyRoute& route, DevStore& store, const FamilyContext& context, int mainServer,
                       FormFields& fields) {
    std::optional<Account> caller;
    AccountCheck::Result who;
    switch (route.access) {
        case eFamilyAccess::Account: {
            who = AccountCheck::Authorise(store, AccountRule{}, mainServer, fields);
            if (who.deviceTooLong) return Refused(400, "device id too long");
            if (!who.allowed || !who.account) return Refused(403, "not this account");
            caller = std::move(who.account);
            break;
        }
        case eFamilyAccess::Guild: {
            // "UserNo" is the guild's; the account is the device's own at this server and slot.
            const std::string device = AccountCheck::DeviceOf(AccountRule{}, fields);
            if (!DeviceIdFits(device)) return Refused(400, "device id too long");
            // A missing, unreadable or overflowing number stays -1.
            auto number = [&](const char* name) {
                auto it = fields.find(name);
                int v = -1;
                if (it != fields.end()) std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
                return v;
            };
            if (!device.empty()) caller = store.FindAccount(mainServer, number("Server"), number("Slot"), device);
            if (!caller) return Refused(403, "not this account");
            break;
        }
        case eFamilyAccess::Public: caller = Account{}; break;
    }
    // A public caller has userNo 0 and is not counted, or all of them would share one allowance.
    if (route.rate != eRateKind::None && caller->userNo != 0 && !context.rates.Allow(route.rate, caller->userNo))
        return TooMany();
    // Has to come before "Data" is looked up, since the handler is to receive the unpacked text.
    if (!AccountCheck::UnpackAfterCheck(fields, who)) return Refused(400, "bad packed field");
    auto data = fields.find("Data");
    // A named empty string lets body refer to either text without copying it.
    static const std::string kNoData;
    const std::string& body = data == fields.end() ? kNoData : data->second;
    return route.handle(FamilyRequest{store, *caller, mainServer, fields, body, context});
}

FamilyAnswer Ok() { return {200, "OK"}; }
FamilyAnswer Refused(int status, std::string why) { return {status, std::move(why)}; }
FamilyAnswer TooMany() { return {429, "too many requests"}; }
FamilyAnswer PackedJson(const std::string& json) {
    // Most answers are a few hundred bytes; a larger one (a whole record) is worth deflating.
    constexpr size_t kStoredReplyBytes = 4096;
    // Exactly 4096 bytes are still stored; 4097 are deflated.
    if (json.size() <= kStoredReplyBytes) return {200, ExtensionMethods::ToZipStored(json)};
    return {200, ExtensionMethods::ToZipQuick(json)};
}

bool TextFits(const std::string& text, size_t maxChars, bool allowEmpty) {
    size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return (allowEmpty || chars > 0) && chars <= maxChars;
}

std::string Today() { return DevServer::NowText().substr(0, 10); }

}  // namespace devserver
