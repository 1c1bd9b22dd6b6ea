/*
 * Turns the JSON text of a server reply into the record type that belongs to its request type, and
 * counts reply text in UTF-16 units. DecodeTypedReply picks the type in a switch and hands over to
 * Read, which parses into a local record, lets the matching ReadTimes overload deal with its time
 * texts, and only then stores it in the caller's std::any. A failed parse or an unlisted request
 * type returns false and leaves that std::any as it was. The functions here keep no state between
 * calls.
 */
#include "server/ReplyDecoders.h"

#include <cstring>

#include "codec/Json.h"
#include "core/UtilTime.h"
#include "guild/UserGuildInfo.h"
#include "server/AccountRecords.h"
#include "server/ArmyUserDataClass.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/EventRequests.h"
#include "server/GuildRecords.h"
#include "server/IslandRecords.h"
#include "server/PvPRecords.h"
#include "server/SaveDataClass.h"
#include "server/StoreRecords.h"
#include "server/Version.h"

namespace {

// The time texts of a reply are read once, here, as it enters. A notice keeps its place without its time
// (an empty text); a list loses the entry; the record of another player is checked where it is applied.
void ReadTimes(CheckConnectClass& r) {
    // Pointers let one loop edit the members in place; a list of the strings themselves would hold
    // copies. Each text is tested alone, so one bad time does not cost the others.
    for (std::string* t : {&r.startTime, &r.finishTime, &r.serverTime, &r.finishSaleEventDate})
        if (!Util::ReadTimeText(*t, "CheckConnect")) t->clear();
}
// Drops an entry whole if its createTime does not read; the rest keep their order. Of three
// accounts with a bad time in the second, the caller receives two and sees no error.
void ReadTimes(ServerAccountListClass& r) {
    std::erase_if(r.list, [](const ServerAccountListInfoClass& e) {
        return !Util::ReadTimeText(e.createTime, "GetServerAccountList: createTime");
    });
}
void ReadTimes(ArmyUserDataClass& r) {
    if (!Util::ReadTimeText(r.loadedStageUserDataTime, "RequestOtherStageUser")) r.loadedStageUserDataTime.clear();
}
// A season time that does not read counts as no date.
void ReadTimes(IslandAllInfoClass& r) {
    // Times sit at three levels of this reply: the season end, the player's own island record and
    // the island list. An island with an unreadable getDate stays in the list, unlike an account
    // entry above.
    MyIslandInfoClass& mine = r.myIslandInfo;
    for (std::string* t : {&r.seasonFinishDate, &mine.dominationTime, &mine.finishedDominationTime})
        if (!Util::ReadTimeText(*t, "GetIslandInfo")) t->clear();
    for (IslandInfoClass& island : r.islandList)
        if (!Util::ReadTimeText(island.getDate, "GetIslandInfo: getDate")) island.getDate.clear();
}
// Blanks a bad entry in place and does not erase it, so the others keep their index: good, bad,
// good becomes good, empty, good.
void ReadSeasonDates(std::vector<std::string>& dates, std::string_view where) {
    for (std::string& t : dates)
        if (!Util::ReadTimeText(t, where)) t.clear();
}
void ReadTimes(PvPInfoClass& r) { ReadSeasonDates(r.seasonFinishDate, "GetPvPInfo"); }
void ReadTimes(GuildBattleInfoClass& r) { ReadSeasonDates(r.seasonFinishDate, "GetGuildBattleInfo"); }
// Fallback that does nothing, for records without an overload of their own; a plain function above
// wins when its type matches. A new overload must be declared above Read: placed below, it would
// not be found from there, and this empty version would be chosen silently.
template <class T>
void ReadTimes(T&) {}

// Works on a local record, so a failed decode leaves the caller's earlier value alone. T becomes
// the type held in the std::any, and std::any_cast matches exact types only, so the caller has to
// ask for this very record and not for a base of it.
template <class T>
bool Read(const std::string& json, std::any& out, std::string* error) {
    T record;
    if (!codec::FromJsonText(json, record, error)) return false;
    // Has to come after the parse, which fills the texts, and before the move, which empties the
    // local record into out.
    ReadTimes(record);
    out = std::move(record);
    return true;
}

}  // namespace

// The switch is needed because the request type is known only at run time while Read needs its
// record type at compile time. The cases match the rows marked Typed in the API table; a row newly
// marked so needs a case here, or its replies end in the error at the bottom. Where request types
// share a case, the stored record does not tell which of them was asked.
bool DecodeTypedReply(eServerAPIType apiType, bool withBody, const std::string& json, std::any& out,
                      std::string* error) {
    using T = eServerAPIType;
    switch (apiType) {
        case T::CheckConnect: return Read<CheckConnectClass>(json, out, error);
        case T::GetVersion: return Read<Version>(json, out, error);
        // Both replies have the shape of the whole save. Its parts are still JSON texts at this
        // point, so no time inside them is looked at here.
        case T::LoadUserData:
        case T::GetUserInfo: return Read<SaveDataClass>(json, out, error);
        case T::SearchPvP:
        case T::RequestBasementDungeonEnemy: return Read<SearchPvPResultClass>(json, out, error);
        case T::SearchGuildBattle: return Read<SearchGuildBattleResultClass>(json, out, error);
        case T::RankingList:
        case T::StageClearRankingList: return Read<RankingDataClass>(json, out, error);
        case T::GuildRankingList: return Read<GuildRankingDataClass>(json, out, error);
        case T::GetPvPInfo: return Read<PvPInfoClass>(json, out, error);
        case T::GetGuildBattleInfo: return Read<GuildBattleInfoClass>(json, out, error);
        case T::GetMyPvPInfo:
        case T::GetRefreshMyPvPInfo: return Read<MyPvPInfoClass>(json, out, error);
        case T::BattleLogList: return Read<BattleLogDataClass>(json, out, error);
        case T::GuildBattleLogList: return Read<GuildBattleLogDataClass>(json, out, error);
        case T::VertifyBilling: return Read<RequestBillingClass>(json, out, error);
        case T::GetPvPRewardInfo: return Read<PvPRewardInfoClass>(json, out, error);
        case T::GetGuildBattleRewardInfo: return Read<GuildBattleRewardInfoClass>(json, out, error);
        case T::GetEventList: return Read<EventDataClass>(json, out, error);
        case T::SetSendDailyPackage: return Read<SetSendDailyPackageInfo>(json, out, error);
        case T::GetAccountList: return Read<AccountListClass>(json, out, error);
        case T::GetRespectLog: return Read<RespectLogClass>(json, out, error);
        case T::RequestOtherStageUser:
        case T::RequestResetOtherStageUser: return Read<ArmyUserDataClass>(json, out, error);
        case T::RequestOtherStageUserUpdate: return Read<ArmyUserUpdateDataClass>(json, out, error);
        case T::RequestSeasonBestUser:
        case T::RequestStageProgress: return Read<SeasonBestUserClass>(json, out, error);
        case T::RequestWorldMapBattleFriendList: return Read<WorldMapBattleFriendListClass>(json, out, error);
        case T::RequestCoupon: return Read<CouponResultClass>(json, out, error);
        case T::GetServerAccountList: return Read<ServerAccountListClass>(json, out, error);
        case T::RequestGuildList: return Read<GuildListDataClass>(json, out, error);
        case T::RequestChatList:
        case T::RequestGuildChatList: return Read<ChatListClass>(json, out, error);
        case T::RequestGuildJoin: return Read<RequestGuildJoinResultClass>(json, out, error);
        case T::RequestGuildRequestJoinDecision: return Read<RequestGuildRequestJoinDecisionResultClass>(json, out, error);
        case T::RequestGuildInfo: return Read<UserGuildInfo>(json, out, error);  // the player's guild record
        case T::RequestGuildRequestJoinList: return Read<GuildRequestJoinListClass>(json, out, error);
        case T::RequestGuildExperienceLog: return Read<GuildExperienceLogDataClass>(json, out, error);
        case T::RequestGuildResearchInfo: return Read<UserGuildResearchInfoClass>(json, out, error);
        case T::RequestGuildResearchLevelUp: return Read<GuildResearchLevelUpResultClass>(json, out, error);
        case T::RequestGuildDetailInfo: return Read<GuildDetailInfoClass>(json, out, error);
        case T::RequestGuildArmy: return Read<GuildArmyInfoClass>(json, out, error);
        case T::RequestGuildMemberFormation: return Read<GuildMemberFormationInfoClass>(json, out, error);
        case T::RequestGuildBattleActivityLog: return Read<GuildBattleActivityLogDataClass>(json, out, error);
        case T::RequestGuildCurrentBattleInfo: return Read<GuildCurrentBattleInfoClass>(json, out, error);
        case T::RequestGuildAttendanceInfo: return Read<GuildAttendanceInfoClass>(json, out, error);
        case T::GetIslandInfo:
            // The text itself is not inspected to tell the two replies apart, so withBody must
            // match the request that was sent. The caller's any_cast has to follow the same flag:
            // one island with a body, the full island record without.
            return withBody ? Read<IslandInfoClass>(json, out, error) : Read<IslandAllInfoClass>(json, out, error);
        case T::GetIslandDetailInfo: return Read<IslandDetailInfoClass>(json, out, error);
        case T::CheckIslandCanFightWithMonster: return Read<IslandRequestedBattleInfoClass>(json, out, error);
        case T::DoIslandParticipant: return Read<IslandParticipantResult>(json, out, error);
        case T::RequestIslandDomination:
        case T::SendIslandBattleWin: return Read<IslandDominationResultClass>(json, out, error);
        case T::RequestIslandCanFightWithPlayer: return Read<IslandRequestedBattleVsPlayerClass>(json, out, error);
        case T::RequestRestorePurchase: return Read<RestorePurchaseClass>(json, out, error);
        case T::RequestBilling: return Read<BillingInfoClass>(json, out, error);
        case T::IslandBattleLogList: return Read<IslandBattleLogDataClass>(json, out, error);
        case T::RequestNeedToUpdatePriceData: return Read<NeedToUpdatePriceDataResult>(json, out, error);
        case T::RequestSaleData: return Read<SaleProductDataClass>(json, out, error);
        case T::RequestLastGetGiftDate: return Read<LastGetGiftDate>(json, out, error);
        case T::CheckAttendance: return Read<CheckAttendanceResult>(json, out, error);
        case T::SendChatMessage: return Read<SendChatMessageResultInfoClass>(json, out, error);
        case T::GetRandomADLastDate:
        case T::UpdateADLastRequestDate:
        case T::GetADLastRequestDate: return Read<RandomADInfoClass>(json, out, error);
        case T::CheckPassableQuest: return Read<CheckQuestPassableInfoClass>(json, out, error);
        default: break;
    }
    // Reached only by types without a case, as each case returns. With a null error the caller
    // learns just the false.
    if (error) *error = "no typed reply for this request type";
    return false;
}

// Classifies each byte by itself, so a character split between two steps still counts right.
// Example: a (61), é (C3 A9), an emoji (F0 9F 98 80) and b (62) fill eight bytes; four starting
// bytes plus one pair give 5. The text is not validated, and an empty one gives 0.
int64_t ReplyUtf16Length(std::string_view text) {
    // Unsigned, because the tail loop compares with 0xF0, which a signed char could never reach.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    int64_t count = 0;
    size_t i = 0;
    // Eight bytes at a step: each byte's top bits shifted up to its bit 7 mark the continuation bytes
    // (10xxxxxx) and the four-byte leads (1111xxxx); each byte's units (0, 1 or 2) are summed by one
    // multiplication into the top byte.
    constexpr uint64_t kTop = 0x8080808080808080ull;
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    // Written as i + 8 <= n because n - 8 would wrap around for a text shorter than eight bytes.
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        // memcpy allows a read at any alignment. Byte order does not matter, since the bytes are
        // only summed.
        std::memcpy(&x, s + i, 8);
        // The shifts also push bits into the neighbouring byte, but only into its low three bits,
        // which the mask drops.
        const uint64_t b7 = x & kTop, b6 = (x << 1) & kTop, b5 = (x << 2) & kTop, b4 = (x << 3) & kTop;
        const uint64_t starts = (~(b7 & ~b6) & kTop) >> 7, pairs = (b7 & b6 & b5 & b4) >> 7;
        // A byte holds at most 2, so eight of them sum to at most 16 and no carry can spoil the
        // top byte.
        count += static_cast<int64_t>(((starts + pairs) * kOnes) >> 56);
    }
    // Counts the last 0 to 7 bytes by the same rules.
    for (; i < n; ++i) {
        if ((s[i] & 0xC0) == 0x80) continue;  // continuation byte
        count += s[i] >= 0xF0 ? 2 : 1;        // a four-byte sequence is a surrogate pair
    }
    return count;
}
