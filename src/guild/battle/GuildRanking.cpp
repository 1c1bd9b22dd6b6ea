#include "guild/battle/GuildRanking.h"

#include <algorithm>

#include "battlemenu/CommonData.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "guild/battle/GuildRankingItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {

int LatestSeason(eGuildBattleType type) {
    const CommonData* common = DataManager::Instance()->commonData.get();
    return common ? common->guildBattleInfo.GetCurrentSeasonCount(type) : 0;
}

SelectUI* MakeSelect(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = P::Object(parent, name);
    auto* s = go->AddComponent<SelectUI>();
    s->frame = P::Sprite(go, "Frame");
    s->grid = P::Object(go, "Grid")->AddComponent<widgets::Grid>();
    go->SetActive(false);
    return s;
}

}  // namespace

void GuildRanking::RegisterTemplate() {
    GuildRankingItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildRanking";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildRanking");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildRanking>();
        engine::Ref<GuildRanking> self(w);
        auto tap = [self](void (GuildRanking::*handler)()) {
            return [self, handler] {
                if (GuildRanking* r = self.get()) (r->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->panel = P::MakeList(body, "Scroll", 1);
        engine::GameObject* top = P::Object(body, "TopMenu");
        top->AddComponent<widgets::Panel>();
        w->topMeu = top;
        P::Button(top, "SelectBattleType", tap(&GuildRanking::OnClick_SeleceBattleType));
        w->pvpTypeLabel = P::Label(top, "BattleType");
        w->selectSeasonButton = P::Button(top, "SelectSeason", tap(&GuildRanking::OnClick_SeleceSeason));
        w->pvpSeasonLabel = P::Label(top, "Season");
        w->prevButton = P::Button(top, "Prev", tap(&GuildRanking::OnClick_Prev));
        w->prevLabel = P::Label(w->prevButton->gameObject(), "Label");
        w->nextButton = P::Button(top, "Next", tap(&GuildRanking::OnClick_Next));
        w->nextLabel = P::Label(w->nextButton->gameObject(), "Label");
        w->selectType = MakeSelect(top, "SelectTypeList");
        w->selectSeason = MakeSelect(top, "SelectSeasonList");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildRanking::Show() {
    const UserData* user = DataManager::Instance()->userData.get();
    guildInfo = user ? user->userGuildData.guildInfo : UserGuildInfo{};
    requested = false;
    for (const auto& list : {selectType, selectSeason})
        if (SelectUI* s = list.get()) s->Hide();  // a list left open at the last closing
    if (widgets::Grid* g = panel.grid.get()) g->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    panel.SetDepthAbove(gameObject());
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* top = topMeu.get())
            if (auto* p = top->GetComponent<widgets::Panel>()) p->depth = own->depth + 2;
    const int stored = engine::Settings::GetInt(KEY, 0);
    currentBattleType = stored >= 0 && stored < static_cast<int>(eGuildBattleType::Max)
                            ? static_cast<eGuildBattleType>(stored)
                            : eGuildBattleType::Normal;  // a stored value of no kind
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("길드 랭킹"));
    }
    P::SetText(pvpTypeLabel, Util::GetGuildBattleName(currentBattleType));
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    P::SetText(prevLabel, Locale::Text("이전"));
    P::SetText(nextLabel, Locale::Text("다음"));
    P::SetText(info, "Loading..");
    SelectUI* pick = selectType.get();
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

void GuildRanking::GetData(eGuildBattleType type, int page) {
    if (requested) return;
    requested = true;
    panel.Clear();
    P::SetText(info, "Loading..");
    StopCoroutine(ieGetData);
    ieGetData = StartCoroutine(coGetData(type, page));
}

engine::Routine GuildRanking::coGetData(eGuildBattleType type, int page) {
    currentBattleType = type;
    currentPage = page;
    engine::Settings::SetInt(KEY, static_cast<int>(type));
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    const int latest = type == eGuildBattleType::Normal ? 0 : LatestSeason(type);
    SelectUI* seasons = selectSeason.get();
    if (latest >= 2 && seasons) {
        P::SetEnabled(selectSeasonButton, true);
        seasons->Init(this, SEASON_LIST_WIDTH, false);
        seasons->Clear();
        co_await engine::NextFrame{};
        seasons = selectSeason.get();
        if (seasons) {
            seasons->AddItem(0, Locale::Text("현재 시즌"), latest);
            int index = 1;
            for (int s = latest - 1; s >= std::max(latest - EARLIER_SEASONS, 1); --s)
                seasons->AddItem(index++, Format::Str("{0} {1}", Locale::Text("시즌"), s), s);
            seasons->SetSelectValue(currentSeason);
            P::SetText(pvpSeasonLabel, seasons->GetSelectedText());
        }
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
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GuildRankingList, request.ToJson());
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

void GuildRanking::OnClick_SeleceBattleType() {
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectSeason.get()) s->Hide();
    if (SelectUI* s = selectType.get()) s->IsShow() ? s->Hide() : s->Show();
}

void GuildRanking::OnClick_SeleceSeason() {
    // Whether the kind has earlier seasons, not the season shown: a player on season 1 may go back.
    if (currentBattleType == eGuildBattleType::Normal || LatestSeason(currentBattleType) <= 1) return;
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectType.get()) s->Hide();
    if (SelectUI* s = selectSeason.get()) s->IsShow() ? s->Hide() : s->Show();
}

void GuildRanking::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    GetData(currentBattleType, currentPage - 1);
}

void GuildRanking::OnClick_Next() {
    SoundManager::PlayButtonClick();
    GetData(currentBattleType, currentPage + 1);
}

void GuildRanking::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GuildRankingList) return;
    requested = false;
    const auto* reply = result == eServerResult::OK ? WWWRecord<GuildRankingDataClass>(data) : nullptr;
    if (reply) {
        rankingData = *reply;
        AddItem();
    } else {
        ShowEmpty();  // a failed page says so rather than loading for ever
    }
    LoadingManager::Instance()->SetShowIndicator(false);
}

void GuildRanking::ShowEmpty() {
    P::SetText(info, Locale::Text("랭킹 데이터가 없습니다."));
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    if (widgets::Grid* g = panel.grid.get()) g->gameObject()->SetActive(false);
}

void GuildRanking::AddItem() {
    const GuildRankingDataClass& reply = rankingData;
    P::SetEnabled(nextButton, reply.paging > 0 && static_cast<int>(reply.rankingList.size()) >= reply.paging);
    P::SetEnabled(prevButton, currentPage > 0);
    if (reply.rankingList.empty()) {
        ShowEmpty();
        return;
    }
    if (widgets::Grid* g = panel.grid.get()) g->gameObject()->SetActive(true);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    auto addRow = [&](const GuildRankingInfoClass& entry, bool mine) {
        engine::GameObject* go = P::MakeRow(panel, GuildRankingItem::TEMPLATE_NAME);
        if (GuildRankingItem* row = go ? go->GetComponent<GuildRankingItem>() : nullptr) row->Init(entry, mine);
    };
    // A reply without the own guild's entry reads as ranking 0.
    const GuildRankingInfoClass& mine = reply.myGuildRanking;
    if (mine.ranking != NOT_RANKED && mine.ranking > 0) {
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
    for (const GuildRankingInfoClass& entry : reply.rankingList)
        if (entry.guildNo != guildInfo.guildNo) addRow(entry, false);
    panel.ResetView({0, -261.4f, 0}, {0, -140.4f});
    requested = false;
}
