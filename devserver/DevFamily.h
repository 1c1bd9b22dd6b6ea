#pragma once
// The local game server's answers to the request families, each family in its own source file with its
// own tables, registered here through one small table of routes. The dispatcher runs its account check
// before it hands a family type to its handler.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "BoundedJson.h"
#include "DevStore.h"
#include "RateLimiter.h"
#include "codec/Json.h"
#include "server/CheckConnectClass.h"
#include "server/SaveDataClass.h"
#include "server/StartupRequests.h"
#include "server/WireEnums.h"
#include "server/eServerAPIType.h"

namespace devserver {

using FormFields = std::map<std::string, std::string>;

// What the families share of the server beyond its store: its settings and its counters.
struct FamilyContext {
    std::string gamesServiceKey;  // the games service's signing key ("": no player id is believed)
    RateLimiter& rates;
};

struct FamilyRequest {
    DevStore& store;
    const Account& caller;  // the account the form names; every read and change is about it (userNo 0
                            // for a public type)
    int mainServer;
    const FormFields& fields;
    const std::string& data;  // the unpacked "Data" field ("" without one)
    const FamilyContext& context;
};

struct FamilyAnswer {
    int status = 200;
    std::string body;
};

using FamilyHandler = FamilyAnswer (*)(const FamilyRequest&);
// Whose request a family type is, checked by the dispatcher before the handler runs.
enum class eFamilyAccess {
    Account,  // "UserNo" names the caller's account, which must be the device's (see AccountCheck)
    Guild,    // "UserNo" names the caller's guild; the caller is the device's account at "Server" and
              // "Slot", and the handler checks that it is a member
    Public,   // data every player may read (seasons, rewards, others' public records); no caller
};
struct FamilyRoute {
    eServerAPIType type;
    FamilyHandler handle;
    eFamilyAccess access = eFamilyAccess::Account;
    eRateKind rate = eRateKind::None;  // counted per caller after the access check (429 beyond its rule)
};
struct Family {
    const char* schema;  // its tables, created when the store opens
    std::span<const FamilyRoute> routes;
};

extern const Family kPvPFamily;
extern const Family kGuildFamily;
extern const Family kGuildBattleFamily;
extern const Family kChatFamily;
extern const Family kMailFamily;
extern const Family kWorldMapFamily;
extern const Family kStoreFamily;
extern const Family kLogFamily;
extern const Family kIslandFamily;
extern const Family kDeviceFamily;

// A coupon code the operators (here: tests) hand out.
struct CouponIssue {
    std::string couponNo;
    int couponType = 0;
    std::string expiry;  // "yyyy-MM-dd HH:mm:ss": usable until then
    int maxUses = 1;     // uses over all accounts; each account once
    int mainServer = 0;  // 0: every main server
};
bool IssueCoupon(DevStore& store, const CouponIssue& coupon);

// Keeps the games-service player a load names for its account, when the games service's token proves it
// (nothing for an empty or unproved one): device change lists and moves only the accounts of the caller's
// own proved player.
void KeepGamesPlayer(DevStore& store, const FamilyContext& context, int64_t userNo, const std::string& gid,
                     const std::string& token);
// Whether the token is the games service's proof of that player id under the key.
bool GamesPlayerProved(const std::string& key, const std::string& gid, const std::string& token);
// A stored save's granted purchases (its _restorePurchaseData): the caller's verified billings it names are
// no longer offered for restore. A text that is no such list changes nothing.
void AcknowledgeGrantedPurchases(DevStore& store, int64_t userNo, const std::string& restorePurchaseData);

// The heartbeat's sale fields, from the sales table: a sale event runs while some product's sale has not
// ended, and it finishes with the last of them.
void FillSaleEvent(DevStore& store, CheckConnectClass& reply);

// Every family's tables, as one script.
std::string FamilySchema();
// The route of a family type, or nullptr when no family serves it.
const FamilyRoute* FindFamilyRoute(eServerAPIType type);
// Checks the sender by the route's access and runs its handler for the caller it names (403 when the
// sender may not ask). The fields the check does not read come packed and are unpacked only once the
// sender may ask.
FamilyAnswer RunFamily(const FamilyRoute& route, DevStore& store, const FamilyContext& context, int mainServer,
                       FormFields& fields);

// ---- shared by the families
FamilyAnswer Ok();
FamilyAnswer Refused(int status, std::string why);
FamilyAnswer TooMany();  // 429: beyond the caller's rate
// A reply's JSON text packed as the client reads it, stored when short and at the quickest level else: the
// server packs a reply for every heartbeat and request, and the client unpacks any level alike.
FamilyAnswer PackedJson(const std::string& json);
template <class R>
FamilyAnswer PackedRecord(const R& record) {
    return PackedJson(codec::ToJsonText(record));
}
template <class R>
bool ReadBody(const FamilyRequest& request, R& out) {
    return ReadRequestJson(request.data, out);
}
// Counts characters (not bytes) of a UTF-8 text; false when it is empty (unless allowed) or too long.
bool TextFits(const std::string& text, size_t maxChars, bool allowEmpty = false);
std::string Today();  // "yyyy-MM-dd" of the server's clock (UTC)
// The guild the account belongs to, 0 for none.
int64_t GuildOf(DevSql& sql, int64_t userNo);

// The heartbeat's chat heads: the newest normal line of the caller's language and of the caller's guild.
void FillChatHeads(DevStore& store, int mainServer, int64_t userNo, const RequestCheckConnectClass& request,
                   CheckConnectClass& reply);

// Ratings of players and guilds: everyone starts at 1000 and a win moves 20 points; ranking pages of 20.
constexpr int kStartRating = 1000;
constexpr int kRatingStep = 20;
constexpr int kRankingPage = 20;
constexpr int kNotRanked = 9999;  // the ranking of a player the list does not hold
// The grade of a rating: one grade per 40 points above the start, from Bronze2 to Challenger.
eRankGrade GradeOf(int64_t rating);
// Another player's stored save, without the device identifier that names its owner's device.
std::optional<SaveDataClass> PublicSave(DevSql& sql, int64_t userNo);
// The running season of a ladder ("pvp" or "guild" and its kind): seasons are calendar months (UTC),
// counted from the month the ladder was first asked about, ending at the first second of the next.
struct Season {
    int count = 1;
    std::string finishDate;
};
Season CurrentSeason(DevSql& sql, const char* kind, int ladder);
// The running resource-island season, which the heartbeat reports.
int IslandSeasonNow(DevStore& store);
// The heartbeat's island fields for the caller: the season, its part in it, the free tickets left and the
// log number of its latest lost island (0: none this season).
void FillIslandHeads(DevStore& store, int64_t userNo, CheckConnectClass& reply);
// Fills a season reply (its seasonCount and seasonFinishDate, element i for ladder i + 1).
template <class R>
void FillSeasons(DevSql& sql, const char* kind, R& reply) {
    for (size_t i = 0; i < reply.seasonCount.size() && i < reply.seasonFinishDate.size(); ++i) {
        Season season = CurrentSeason(sql, kind, static_cast<int>(i) + 1);
        reply.seasonCount[i] = season.count;
        reply.seasonFinishDate[i] = season.finishDate;
    }
}

}  // namespace devserver
