/*
 * Shows the ranking window's ladders, the stage-clear list or a PvP ladder of a chosen season, one
 * page at a time. Opening the window, choosing a ladder or season and turning a page all end in
 * StartRequest, which runs one of two coroutines that prepare the header and send the page
 * request. OnResult passes the reply on with rankingData as its target, and AddItem makes the rows
 * from that. The selected drop-down row decides between stage and PvP, while currentPvPType and
 * currentSeason say which PvP page is asked for, so they must be set before the request is built.
 */
#include "battlemenu/Ranking.h"

#include "battlemenu/CommonData.h"
#include "battlemenu/RankingItem.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/SystemPopupManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

namespace {

// The ladders of the ranking drop-down after its stage-clear row, in the drop-down's order.
constexpr ePvPType kListedTypes[] = {ePvPType::Normal,      ePvPType::Season,   ePvPType::BeginnerDaily,
                                     ePvPType::IntermediateDaily, ePvPType::ExpertDaily, ePvPType::MasterDaily,
                                     ePvPType::ProDaily};

// Gives 0 while the common data is not there.
int LatestSeason(ePvPType type) {
    const CommonData* common = DataManager::Instance()->commonData.get();
    return common ? common->pvpInfo.GetCurrentSeasonCount(type) : 0;
}

}  // namespace

void Ranking::RegisterTemplate() {
    // Stands before the early return, so the row template that AddItem needs is registered whether
    // or not the window's own path exists already.
    RankingItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Ranking";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        Built built;
        engine::GameObject* go = Build<Ranking>(parent, {"Ranking", "SelectPvPType", "PvPType", "SelectPvP"},
                                                &Ranking::OnClick_SelecePvPType, &Ranking::OnClick_SelecePvPSeason, built);
        auto* w = go->GetComponent<Ranking>();
        // Build hands the made parts back in built; the window has to take them over here, since
        // its methods reach them through its own fields.
        w->list = built.rows;
        w->topMenu = built.topMenu;
        w->selectPvP = built.typeList;
        return go;
    });
}

std::string Ranking::GetKey() {
    // Server, user id and suffix together keep a separate last ladder for each account on each
    // server.
    return Format::Str("{0}{1}{2}", DataManager::settedMainServer, DataManager::GetUserID(), "RankingPvPType");
}

ePvPType Ranking::GetPvPTypeByIndex(int index) {
    // Drop-down row 0 is the stage-clear list, so ladder rows are one ahead of the array: row 2
    // gives entry 1, Season, and row 7 gives entry 6, ProDaily. Row 1 and any number outside the
    // range give Normal.
    if (index >= 2 && index <= 7) return kListedTypes[index - 1];
    return ePvPType::Normal;
}

bool Ranking::IsStageRanking() const {
    const SelectUI* s = selectPvP.get();
    // Without a drop-down the window counts as showing the stage ranking.
    return !s || s->GetSelectedIndex() == 0;
}

void Ranking::Show() {
    ShowFrame(Locale::Text("랭킹"));
    const int stored = engine::Settings::GetInt(GetKey(), 0);
    SelectUI* pick = selectPvP.get();
    // The drop-down is filled on the first Show only; later ones reuse its rows.
    if (pick && !builtRows) {
        builtRows = true;
        pick->Init(this, PVP_LIST_WIDTH, true);
        pick->Clear();
        pick->AddItem(0, Locale::Text("스테이지 클리어"), 0);
        for (size_t i = 0; i < std::size(kListedTypes); ++i)
            pick->AddItem(static_cast<int>(i) + 1, Util::GetPvPName(kListedTypes[i]), static_cast<int>(kListedTypes[i]));
        // Row 8 exists only where the server group has this ladder, so a stored 8 may find no row
        // later.
        if (SystemPopupManager::Instance()->IsEnableTotalServerPvPOnServerGroup())
            pick->AddItem(8, Util::GetPvPName(ePvPType::TotalServerPvP), static_cast<int>(ePvPType::TotalServerPvP));
    }
    // 0 is both the stage-clear row and the default when nothing is stored, so a first visit opens
    // here.
    if (stored == 0) {
        P::SetEnabled(selectSeasonButton, false);
        if (pick) pick->SetSelect(0);
        P::SetText(pvpTypeLabel, Locale::Text("스테이지 클리어"));
        GetStageRankingData(0);
        return;
    }
    // The highlight follows the ladder shown, so that paging and the own record's slot agree with it.
    const SelectUIItem* row = pick ? pick->GetSItem(stored) : nullptr;
    // Rows above 7 lie outside the fixed array and take their ladder from the row's value. If 8 is
    // stored but has no row, GetPvPTypeByIndex(8) gives Normal and the next line selects row 1,
    // which is Normal too.
    const ePvPType type = row && stored > 7 ? static_cast<ePvPType>(row->GetValue()) : GetPvPTypeByIndex(stored);
    if (pick) pick->SetSelect(row ? stored : 1);
    currentPvPType = type;
    P::SetText(pvpTypeLabel, Util::GetPvPName(type));
    currentSeason = LatestSeason(type);
    GetData(type, 0);
}

// The ladder type is a filler here; the stage coroutine does not take one.
void Ranking::GetStageRankingData(int page) { StartRequest(true, ePvPType::Normal, page); }

void Ranking::GetData(ePvPType pvpType, int page) { StartRequest(false, pvpType, page); }

// Stays on the ladder shown, and for PvP on currentSeason, changing just the page.
void Ranking::GetPage(int page) {
    if (IsStageRanking())
        GetStageRankingData(page);
    else
        GetData(currentPvPType, page);
}

void Ranking::StartRequest(bool stage, ePvPType pvpType, int page) {
    // When the base refuses a new request, the running coroutine and the page state are left as
    // they are.
    if (!BeginRequest()) return;
    StopCoroutine(ieRequest);
    // Both coroutines wait at least one frame before they clear ieRequest, so the clearing cannot
    // come before this assignment.
    ieRequest = StartCoroutine(stage ? coGetStageRankingData(page) : coGetData(pvpType, page));
}

engine::Routine Ranking::coGetStageRankingData(int page) {
    currentPage = page;
    // The stage ranking has no seasons to choose from, and its request carries only the user and
    // the page.
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    RequestRankingClass request;
    request.userID = DataManager::GetUserID();
    request.page = page;
    co_await engine::NextFrame{};
    CallPage(eServerAPIType::StageClearRankingList, request.ToJson());
    ieRequest = {};
}

engine::Routine Ranking::coGetData(ePvPType pvpType, int page) {
    currentPvPType = pvpType;
    currentPage = page;
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    // The Normal ladder is treated as having no seasons, whatever count the common data holds.
    const int latest = pvpType == ePvPType::Normal ? 0 : LatestSeason(pvpType);
    if (SelectUI* seasons = SeasonsToFill(latest)) {
        seasons->Init(this, SEASON_LIST_WIDTH, false);
        seasons->Clear();
        // The old season rows are cleared one frame before the new ones are added.
        co_await engine::NextFrame{};
        FillSeasons(latest);
    }
    P::SetText(pvpTypeLabel, Util::GetPvPName(currentPvPType));
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    // Filled from the members after the possible wait above, so the season set by the caller
    // before GetData is the one sent.
    RequestRankingClass request;
    request.userID = DataManager::GetUserID();
    request.pvpType = currentPvPType;
    request.seasonCount = currentSeason;
    request.page = page;
    co_await engine::NextFrame{};
    CallPage(eServerAPIType::RankingList, request.ToJson());
    ieRequest = {};
}

void Ranking::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // Replies to other server calls are ignored.
    if (apiType != eServerAPIType::StageClearRankingList && apiType != eServerAPIType::RankingList) return;
    TakeReply(result, data, rankingData);
}

void Ranking::AddItem() {
    const RankingDataClass& reply = rankingData;
    // When ShowPage declines, no rows are made and EndPage is not reached.
    if (!ShowPage(reply.paging, reply.rankingList.size())) return;
    const bool stage = IsStageRanking();
    UserData* user = DataManager::Instance()->userData.get();
    const int myNo = user ? user->GetUserNo() : 0;
    auto addRow = [&](const RankingInfoClass& entry, bool mine) {
        engine::GameObject* go = P::MakeRow(list, RankingItem::TEMPLATE_NAME);
        if (RankingItem* row = go ? go->GetComponent<RankingItem>() : nullptr) row->Init(entry, mine, stage);
    };
    const RankingInfoClass& mine = reply.myRanking;
    // The player's own row comes first on the page, and only with a real rank: zero, negative and
    // NOT_RANKED values give none.
    if (user && mine.ranking != NOT_RANKED && mine.ranking > 0) {
        // Name, portrait and server come from the local user data; grade, rank and rating come
        // from the reply.
        RankingInfoClass own;
        own.mainServer = DataManager::settedMainServer;
        own.userNo = myNo;
        own.nickName = user->GetNickName();
        own.portraitIndex = user->userSaveData.portraitIndex;
        own.pvpType = currentPvPType;
        own.rankGrade = mine.rankGrade;
        own.ranking = mine.ranking;
        own.rating = mine.rating;
        MyPvPInfoClass& record = user->userSaveData.myPvPInfo;
        const size_t slot = stage ? STAGE_CLEAR_SLOT : static_cast<size_t>(currentPvPType);
        // The local record is updated only if all three lists reach the slot; a shorter list
        // leaves the record unchanged, and the row is still shown.
        if (slot < record.grade.size() && slot < record.rating.size() && slot < record.ranking.size()) {
            record.grade[slot] = mine.rankGrade;
            record.rating[slot] = mine.rating;
            record.ranking[slot] = mine.ranking;
        }
        addRow(own, true);
    }
    for (const RankingInfoClass& entry : reply.rankingList)
        if (entry.userNo != myNo) addRow(entry, false);
    EndPage();
}

void Ranking::OnClick_SelecePvPType() { ToggleList(selectPvP.get(), selectSeason.get()); }

void Ranking::OnClick_SelecePvPSeason() { ToggleList(selectSeason.get(), selectPvP.get()); }

void Ranking::ShowStageClearRanking() {
    if (SelectUI* s = selectPvP.get()) P::SetText(pvpTypeLabel, s->GetSelectedText());
    P::SetEnabled(selectSeasonButton, false);
    // Saves row 0, so the next Show opens on the stage-clear list again.
    engine::Settings::SetInt(GetKey(), 0);
    currentSeason = 0;
    GetStageRankingData(0);
}

void Ranking::ShowRanking(ePvPType pvpType) {
    // A newly chosen ladder starts at its latest season, since a season picked for another ladder
    // need not exist here.
    currentSeason = LatestSeason(pvpType);
    GetData(pvpType, 0);
}

// Changes the season and keeps the ladder, starting again from page 0.
void Ranking::ShowRanking(int season) {
    currentSeason = season;
    GetData(currentPvPType, 0);
}
