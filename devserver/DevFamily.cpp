#include "DevFamily.h"

#include <array>

#include "DevServer.h"
#include "core/ExtensionMethods.h"

namespace devserver {

namespace {

const std::array<const Family*, 6> kFamilies = {&kPvPFamily, &kGuildFamily, &kChatFamily,
                                                 &kMailFamily, &kStoreFamily, &kLogFamily};

}  // namespace

std::string FamilySchema() {
    std::string script;
    for (const Family* family : kFamilies) script += family->schema;
    return script;
}

FamilyHandler FindFamilyHandler(eServerAPIType type) {
    for (const Family* family : kFamilies)
        for (const FamilyRoute& route : family->routes)
            if (route.type == type) return route.handle;
    return nullptr;
}

FamilyAnswer RunFamily(FamilyHandler handle, DevStore& store, int mainServer, const FormFields& fields,
                       const Account& caller) {
    auto data = fields.find("Data");
    const std::string body = data == fields.end() ? std::string() : data->second;
    return handle(FamilyRequest{store, caller, mainServer, fields, body});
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
