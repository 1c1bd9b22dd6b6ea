/*
 * Requests and lists guild rankings for the chosen battle kind, season and page. Opening the
 * window, picking from a drop-down and paging all lead to GetData, which starts coGetData; the
 * coroutine prepares the season list and sends the request. The reply goes through TakeReply with
 * rankingData, and AddItem builds the rows from that record. currentSeason has to be set before
 * GetData, because the request takes the season from the field and not from an argument.
 */
#include "guild/battle/GuildRanking.h"

#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "guild/battle/GuildRankingItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

namespace {

// Returns 0 while common data is missing, which OnClick_SeleceSeason treats like a kind without
// earlier seasons.
int LatestSeason(eGuildBattleType type) {
    const CommonData* common = DataManager::Instance()->commonData.get();
    return common ? common->guildBattleInfo.GetCurrentSeasonCount(type) : 0;
}

}  // namespace

void GuildRanking::RegisterTemplate() {
    GuildRankingItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildRanking";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        Built built;
        engine::GameObject* go =
            Build<GuildRanking>(parent, {"GuildRanking", "SelectBattleType", "BattleType", "SelectTypeList"},
                                &GuildRanking::OnClick_SeleceBattleType, &GuildRanking::OnClick_SeleceSeason, built);
        auto* w = go->GetComponent<GuildRanking>();
        w->panel = built.rows;
        w->topMeu = built.topMenu;
        w->selectType = built.typeList;
        return go;
    });
}

void GuildRanking::Show() {
    const UserData* user = DataManager::Instance()->userData.get();
    // A copy taken at opening; the request and the own guild's row use it until the next Show.
    // Without user data it is a default record.
    guildInfo = user ? user->userGuildData.guildInfo : UserGuildInfo{};
    for (const auto& list : {selectType, selectSeason})
        if (SelectUI* s = list.get()) s->Hide();  // a list left open at the last closing
    ShowFrame(Locale::Text("길드 랭킹"));
    // Settings hold a plain int, so the range is checked before the cast: -1 or the value of Max
    // itself gives Normal.
    const int stored = engine::Settings::GetInt(KEY, 0);
    currentBattleType = stored >= 0 && stored < static_cast<int>(eGuildBattleType::Max)
                            ? static_cast<eGuildBattleType>(stored)
                            : eGuildBattleType::Normal;  // a stored value of no kind
    P::SetText(pvpTypeLabel, Util::GetGuildBattleName(currentBattleType));
    SelectUI* pick = selectType.get();
    // The flag is set only once the list exists, so a missing list is tried again at the next
    // Show. The rows are the same at every opening; only the selection changes.
    if (pick && !builtRows) {
        builtRows = true;
        pick->Init(this, TYPE_LIST_WIDTH, true);
        pick->Clear();
        for (eGuildBattleType t : {eGuildBattleType::Normal, eGuildBattleType::RepresentativeHero, eGuildBattleType::Elite,
                                   eGuildBattleType::GuildExperience})
            pick->AddItem(static_cast<int>(t), Util::GetGuildBattleName(t), 0);
    }
    if (pick) pick->SetSelect(static_cast<int>(currentBattleType));
    currentSeason = LatestSeason(currentBattleType);
    GetData(currentBattleType, 0);
}

// Nothing is started when BeginRequest refuses. Otherwise a coroutine still running is stopped
// first, so that only one of them goes on to send a page request.
void GuildRanking::GetData(eGuildBattleType type, int page) {
    if (!BeginRequest()) return;
    StopCoroutine(ieGetData);
    ieGetData = StartCoroutine(coGetData(type, page));
}

engine::Routine GuildRanking::coGetData(eGuildBattleType type, int page) {
    currentBattleType = type;
    currentPage = page;
    engine::Settings::SetInt(KEY, static_cast<int>(type));
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    // Normal counts as having no seasons here, matching the early return in OnClick_SeleceSeason.
    const int latest = type == eGuildBattleType::Normal ? 0 : LatestSeason(type);
    if (SelectUI* seasons = SeasonsToFill(latest)) {
        seasons->Init(this, SEASON_LIST_WIDTH, false);
        seasons->Clear();
        co_await engine::NextFrame{};
        FillSeasons(latest);
    }
    P::SetText(pvpTypeLabel, Util::GetGuildBattleName(currentBattleType));
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    RequestGuildRankingClass request;
    request.guildNo = guildInfo.guildNo;
    request.battleType = currentBattleType;
    request.seasonCount = currentSeason;
    request.page = page;
    co_await engine::NextFrame{};
    CallPage(eServerAPIType::GuildRankingList, request.ToJson());
    // The coroutine is at its end, so the next GetData has no finished handle to stop.
    ieGetData = {};
}

void GuildRanking::ShowRanking(eGuildBattleType type) {
    currentSeason = LatestSeason(type);
    GetData(type, 0);
}

void GuildRanking::ShowRanking(int season) {
    currentSeason = season;
    GetData(currentBattleType, 0);
}

void GuildRanking::OnClick_SeleceBattleType() { ToggleList(selectType.get(), selectSeason.get()); }

void GuildRanking::OnClick_SeleceSeason() {
    // Whether the kind has earlier seasons, not the season shown: a player on season 1 may go back.
    if (currentBattleType == eGuildBattleType::Normal || LatestSeason(currentBattleType) <= 1) return;
    ToggleList(selectSeason.get(), selectType.get());
}

void GuildRanking::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GuildRankingList) return;
    TakeReply(result, data, rankingData);
}

void GuildRanking::AddItem() {
    const GuildRankingDataClass& reply = rankingData;
    // When ShowPage returns false, no row is made and EndPage is skipped.
    if (!ShowPage(reply.paging, reply.rankingList.size())) return;
    auto addRow = [&](const GuildRankingInfoClass& entry, bool mine) {
        engine::GameObject* go = P::MakeRow(panel, GuildRankingItem::TEMPLATE_NAME);
        if (GuildRankingItem* row = go ? go->GetComponent<GuildRankingItem>() : nullptr) row->Init(entry, mine);
    };
    // A reply without the own guild's entry reads as ranking 0.
    const GuildRankingInfoClass& mine = reply.myGuildRanking;
    if (mine.ranking != NOT_RANKED && mine.ranking > 0) {
        // Name and mark come from the guild copy kept since opening, while rank, grade and rating
        // come from the reply.
        GuildRankingInfoClass own;
        own.guildNo = guildInfo.guildNo;
        own.guildName = guildInfo.guildName;
        own.guildMark = guildInfo.guildMark;
        own.battleType = currentBattleType;
        own.rankGrade = mine.rankGrade;
        own.ranking = mine.ranking;
        own.rating = mine.rating;
        addRow(own, true);
    }
    // The own guild is left out because it was handled above. If guilds 7, 9 and 12 are listed and
    // 9 is the ranked own guild, the rows run 9, 7, 12.
    for (const GuildRankingInfoClass& entry : reply.rankingList)
        if (entry.guildNo != guildInfo.guildNo) addRow(entry, false);
    EndPage();
}
