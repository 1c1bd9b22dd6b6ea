#pragma once
// The local game server's answers to the request families, each family in its own source file with its
// own tables, registered here through one small table of routes. The dispatcher runs its account check
// before it hands a family type to its handler.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "DevStore.h"
#include "codec/Json.h"
#include "server/eServerAPIType.h"

namespace devserver {

using FormFields = std::map<std::string, std::string>;

struct FamilyRequest {
    DevStore& store;
    const Account& caller;  // the account the form names; every read and change is about it
    int mainServer;
    const FormFields& fields;
    const std::string& data;  // the unpacked "Data" field ("" without one)
};

struct FamilyAnswer {
    int status = 200;
    std::string body;
};

using FamilyHandler = FamilyAnswer (*)(const FamilyRequest&);
struct FamilyRoute {
    eServerAPIType type;
    FamilyHandler handle;
};
struct Family {
    const char* schema;  // its tables, created when the store opens
    std::span<const FamilyRoute> routes;
};

extern const Family kPvPFamily;
extern const Family kGuildFamily;
extern const Family kChatFamily;
extern const Family kMailFamily;
extern const Family kStoreFamily;
extern const Family kLogFamily;

// Every family's tables, as one script.
std::string FamilySchema();
// The handler of a family type, or nullptr when no family serves it.
FamilyHandler FindFamilyHandler(eServerAPIType type);
// Runs a handler for the caller's account, which the dispatcher's account check has named.
FamilyAnswer RunFamily(FamilyHandler handle, DevStore& store, int mainServer, const FormFields& fields,
                       const Account& caller);

// ---- shared by the families
FamilyAnswer Ok();
FamilyAnswer Refused(int status, std::string why);
FamilyAnswer PackedJson(const std::string& json);
template <class R>
FamilyAnswer PackedRecord(const R& record) {
    return PackedJson(codec::ToJsonText(record));
}
template <class R>
bool ReadBody(const FamilyRequest& request, R& out) {
    return codec::FromJsonText(request.data, out);
}
// Counts characters (not bytes) of a UTF-8 text; false when it is empty (unless allowed) or too long.
bool TextFits(const std::string& text, size_t maxChars, bool allowEmpty = false);
std::string Today();  // "yyyy-MM-dd" of the server's clock (UTC)
// The guild the account belongs to, 0 for none.
int64_t GuildOf(DevSql& sql, int64_t userNo);

}  // namespace devserver
