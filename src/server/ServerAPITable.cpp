/*
 * Answers how a request type is sent and how its reply is treated. The facts are written once, as
 * the rows of kRows; the first call of GetServerAPIInfo copies them into an array indexed by the
 * enum value, so a lookup is one bounds check and one index. Nothing changes the array after that.
 * A type without a row gets an entry that was never filled, and a value outside the array gets a
 * shared empty entry, so the caller always receives a valid reference but has to test what it
 * holds.
 */
#include "server/ServerAPITable.h"

#include <array>

namespace {

using T = eServerAPIType;
using B = eAPIBody;
using R = eAPIReply;
using P = eAPIPage;
using S = eAPISlot;
// Names for the two bool columns, so that a row reads as words. Both pairs are plain bool, so the
// compiler would accept Strict in the third column or Fresh in the fifth; the place decides the
// meaning, not the name.
constexpr bool Fresh = true, Pooled = false;
// In the rows below Strict occurs only with a Typed reply, but the reverse does not hold:
// SendChatMessage, GetRandomADLastDate, UpdateADLastRequestDate, GetADLastRequestDate and
// CheckPassableQuest are Typed and Lenient. The error test therefore cannot be derived from the
// reply kind and needs its own column.
constexpr bool Strict = true, Lenient = false;
// Short name for the usual page. The exceptions are GetMainServerURL, GetServerList and
// GetInitServerTime, which use Bootstrap, and QuickMessage, which uses Community.
constexpr P Game = P::GameServer;

// One line of kRows. The rows are brace-initialized by position, so the member order here is the
// column order, and moving a member means rewriting every row. Example: the SaveUserData row reads
// as both overloads, a fresh form, its own reply handling, the lenient error test, the game server
// page, the Save slot and BuildStartupForm.
struct Row {
    // Becomes the array index, so it has to be unique: of two rows with the same type, the later
    // would overwrite the earlier without a message.
    T type;
    // Says whether the request exists without a body, with one, or both ways. Both is used by
    // SaveUserData and GetIslandInfo; for GetIslandInfo the choice also decides the reply record,
    // through withBody of DecodeTypedReply.
    B body;
    // Set for each request on its own and not implied by the builder: SaveUserData is Fresh and
    // LoadUserData is Pooled, though both use BuildStartupForm.
    bool fresh;
    // Typed relies on a case for the type in DecodeTypedReply, which otherwise returns false for
    // every reply. Text and Own rows have no case there; Own is used by GetServerTime,
    // SaveUserData, SendPvPWin and JustCheckConnect.
    R reply;
    bool strict;
    P page;
    // RankingList and StageClearRankingList name the same slot, so the slot does not tell these
    // two apart. GuildRankingList and SaveUserData have one each, and the other rows have None.
    S slot;
    // Chosen row by row and not by the group heading: among the startup rows, GetAccountList uses
    // BuildCommonForm and ChangeDevice uses BuildOwnAccountForm. Moving a row to another group
    // therefore changes nothing, while changing this column does.
    WWWFormBuilder build;
};

// type, overload, form reuse, reply, error test, page, serial slot, form builder
const Row kRows[] = {
    // Startup
    {T::GetNewAppURL, B::None, Pooled, R::Text, Lenient, Game, S::None, BuildStartupForm},
    {T::CheckConnect, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildStartupForm},
    {T::GetVersion, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildStartupForm},
    {T::GetServerTime, B::None, Pooled, R::Own, Lenient, Game, S::None, BuildStartupForm},
    {T::LoadUserData, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildStartupForm},
    {T::SaveUserData, B::Both, Fresh, R::Own, Lenient, Game, S::Save, BuildStartupForm},
    {T::GetAccountList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::ChangeDevice, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::GetServerAccountList, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildStartupForm},
    {T::GetMainServerURL, B::None, Fresh, R::Text, Lenient, P::Bootstrap, S::None, BuildStartupForm},
    {T::GetServerList, B::None, Fresh, R::Text, Lenient, P::Bootstrap, S::None, BuildStartupForm},
    {T::GetInitServerTime, B::None, Fresh, R::Text, Lenient, P::Bootstrap, S::None, BuildStartupForm},
    // PvP
    {T::SearchPvP, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::SearchGuildBattle, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::SendPvPWin, B::Body, Pooled, R::Own, Lenient, Game, S::None, BuildCommonForm},
    {T::SendGuildBattleWin, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RankingList, B::Body, Pooled, R::Typed, Strict, Game, S::Ranking, BuildCommonForm},
    {T::GuildRankingList, B::Body, Pooled, R::Typed, Strict, Game, S::GuildRanking, BuildCommonForm},
    {T::GetUserInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::GetPvPInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::GetGuildBattleInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::GetMyPvPInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::GetRefreshMyPvPInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::BattleLogList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::GuildBattleLogList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::GetPvPRewardInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::GetGuildBattleRewardInfo, B::None, Fresh, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::DoRespect, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::GetRespectLog, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestSeasonBestUser, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestBasementDungeonEnemy, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::StageClearRankingList, B::Body, Pooled, R::Typed, Strict, Game, S::Ranking, BuildCommonForm},
    // Event
    {T::SendEventInfo, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::VertifyBilling, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::DeleteMail, B::None, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::GetEventList, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::SendContact, B::Body, Fresh, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::SetSendDailyPackage, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::AdLog, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestOtherStageUser, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestResetOtherStageUser, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestOtherStageUserUpdate, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestOtherStageUserClearStageUpdate, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::RequestStageProgress, B::None, Fresh, R::Typed, Strict, Game, S::None, BuildEventForm},
    {T::RequestWorldMapBattleFriendList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestCoupon, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::SetGetAttendanceReward, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::QuickMessage, B::Body, Fresh, R::Text, Lenient, P::Community, S::None, BuildEventForm},
    // Guild
    {T::RequestGuildList, B::Body, Fresh, R::Typed, Strict, Game, S::None, BuildGuildForm},
    {T::CreateGuild, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::ChangeGuild, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::RequestGuildJoin, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildRequestJoinDecision, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestLeaveGuild, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestSetGuildMaster, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildRequestJoinList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildExperienceLog, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestChangeRepresentationHero, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::RequestGuildResearchInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildResearchLevelUp, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildResearchAbort, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::RequestGuildDetailInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildArmy, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::SaveGuildDefaultBattlePosition, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildGuildForm},
    {T::SaveGuildBattlePosition, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::ConsumeGuildBattleTicket, B::None, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildMemberFormation, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildBattleActivityLog, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::CheckDoGuildBattle, B::None, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestSetGuildBattleEliteSquad, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestGuildCurrentBattleInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildAttendanceInfo, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildGuildForm},
    {T::SendGuildGift, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    // Chat
    {T::RequestChatList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildChatList, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestGuildChatSend, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildCommonForm},
    {T::SendChatMessage, B::Body, Pooled, R::Typed, Lenient, Game, S::None, BuildOwnAccountForm},
    // Island
    {T::JustCheckConnect, B::None, Pooled, R::Own, Lenient, Game, S::None, BuildCommonForm},
    {T::GetIslandInfo, B::Both, Pooled, R::Typed, Strict, Game, S::None, BuildIslandForm},
    {T::GetIslandDetailInfo, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::CheckIslandCanFightWithMonster, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::DoIslandParticipant, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestIslandDomination, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestIslandCanFightWithPlayer, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::SendIslandBattleWin, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::IncreaseIslandTicket, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::IslandBattleLogList, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    // Store
    {T::RequestRestorePurchase, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestBilling, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestNeedToUpdatePriceData, B::Body, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestUpdatePriceData, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::RequestSaleData, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildCommonForm},
    {T::RequestLastGetGiftDate, B::None, Pooled, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::RequestCheckCanGetGift, B::None, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::GetRandomADLastDate, B::None, Fresh, R::Typed, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::UpdateADLastRequestDate, B::None, Fresh, R::Typed, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::GetADLastRequestDate, B::None, Fresh, R::Typed, Lenient, Game, S::None, BuildOwnAccountForm},
    // Log
    {T::RequestSendError, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::SendGameLog, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::CheckAttendance, B::None, Fresh, R::Typed, Strict, Game, S::None, BuildOwnAccountForm},
    {T::ServerTransfer, B::None, Fresh, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::SendLog, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::SendLogIOS, B::Body, Pooled, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::DeleteAccount, B::None, Fresh, R::Text, Lenient, Game, S::None, BuildOwnAccountForm},
    {T::CheckPassableQuest, B::None, Fresh, R::Typed, Lenient, Game, S::None, BuildOwnAccountForm},
};

struct Table {
    // One element for each value from 0 to Max, hence the + 1: with Max at 5 there would be six
    // elements and index 5 would be valid. The braces value-initialize them, so an element that no
    // row fills still has defined content.
    std::array<ServerAPIInfo, static_cast<size_t>(T::Max) + 1> rows{};
    Table() {
        // Row order does not matter, since each row goes to the place of its own type. That store
        // has no bounds check, so a row whose type lies above Max would write past the array. The
        // values are given by position and must follow the member order of ServerAPIInfo; the
        // literal true is written only for types that have a row.
        for (const Row& r : kRows)
            rows[static_cast<size_t>(r.type)] = {r.type, true, r.body, r.fresh, r.reply, r.strict, r.page, r.slot, r.build};
    }
};

}  // namespace

// Returns a reference to static storage, so the caller can keep it after the call and must not
// expect a copy of its own.
const ServerAPIInfo& GetServerAPIInfo(eServerAPIType type) {
    // Built on the first call and not again; if several threads arrive first together, the
    // language makes the others wait until the constructor is done.
    static const Table table;
    // Static as well, because a reference to an ordinary local would dangle as soon as the
    // function returned.
    static const ServerAPIInfo none{};
    // The cast turns a negative enum value into a very large index, so the single comparison below
    // catches both ends. With Max at 5, the values -1 and 6 give none, while 5 still reaches the
    // table.
    auto i = static_cast<size_t>(type);
    if (i >= table.rows.size()) return none;
    // Being in range does not mean that the type is listed: this may be an element that no row
    // filled.
    return table.rows[i];
}
