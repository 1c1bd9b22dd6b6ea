#include "battlemenu/Ranking.h"

#include <algorithm>

#include "battlemenu/CommonData.h"
#include "battlemenu/RankingItem.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {

// The ladders of the ranking drop-down after its stage-clear row, in the drop-down's order.
constexpr ePvPType kListedTypes[] = {ePvPType::Normal,      ePvPType::Season,   ePvPType::BeginnerDaily,
                                     ePvPType::IntermediateDaily, ePvPType::ExpertDaily, ePvPType::MasterDaily,
                                     ePvPType::ProDaily};

int LatestSeason(ePvPType type) {
    const CommonData* common = DataManager::Instance()->commonData.get();
    return common ? common->pvpInfo.GetCurrentSeasonCount(type) : 0;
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

void Ranking::RegisterTemplate() {
    RankingItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Ranking";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Ranking");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Ranking>();
        engine::Ref<Ranking> self(w);
        auto tap = [self](void (Ranking::*handler)()) {
            return [self, handler] {
                if (Ranking* r = self.get()) (r->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        engine::GameObject* top = P::Object(body, "TopMenu");
        top->AddComponent<widgets::Panel>();
        w->topMenu = top;
        P::Button(top, "SelectPvPType", tap(&Ranking::OnClick_SelecePvPType));
        w->pvpTypeLabel = P::Label(top, "PvPType");
        w->selectSeasonButton = P::Button(top, "SelectSeason", tap(&Ranking::OnClick_SelecePvPSeason));
        w->pvpSeasonLabel = P::Label(top, "Season");
        w->prevButton = P::Button(top, "Prev", tap(&Ranking::OnClick_Prev));
        w->prevLabel = P::Label(w->prevButton->gameObject(), "Label");
        w->nextButton = P::Button(top, "Next", tap(&Ranking::OnClick_Next));
        w->nextLabel = P::Label(w->nextButton->gameObject(), "Label");
        w->selectPvP = MakeSelect(top, "SelectPvP");
        w->selectSeason = MakeSelect(top, "SelectSeasonList");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

std::string Ranking::GetKey() {
    return Format::Str("{0}{1}{2}", DataManager::settedMainServer, DataManager::GetUserID(), "RankingPvPType");
}

ePvPType Ranking::GetPvPTypeByIndex(int index) {
    if (index >= 2 && index <= 7) return kListedTypes[index - 1];
    return ePvPType::Normal;
}

bool Ranking::IsStageRanking() const {
    const SelectUI* s = selectPvP.get();
    return !s || s->GetSelectedIndex() == 0;
}

void Ranking::Show() {
    requested = false;
    if (widgets::Grid* g = list.grid.get()) g->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    list.SetDepthAbove(gameObject());
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* top = topMenu.get())
            if (auto* p = top->GetComponent<widgets::Panel>()) p->depth = own->depth + 2;
    const int stored = engine::Settings::GetInt(GetKey(), 0);
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("랭킹"));
    }
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    P::SetText(prevLabel, Locale::Text("이전"));
    P::SetText(nextLabel, Locale::Text("다음"));
    P::SetText(info, "Loading..");
    SelectUI* pick = selectPvP.get();
    if (pick && !builtRows) {
        builtRows = true;
        pick->Init(this, PVP_LIST_WIDTH, true);
        pick->Clear();
        pick->AddItem(0, Locale::Text("스테이지 클리어"), 0);
        for (size_t i = 0; i < std::size(kListedTypes); ++i)
            pick->AddItem(static_cast<int>(i) + 1, Util::GetPvPName(kListedTypes[i]), static_cast<int>(kListedTypes[i]));
        if (SystemPopupManager::Instance()->IsEnableTotalServerPvPOnServerGroup())
            pick->AddItem(8, Util::GetPvPName(ePvPType::TotalServerPvP), static_cast<int>(ePvPType::TotalServerPvP));
    }
    if (stored == 0) {
        P::SetEnabled(selectSeasonButton, false);
        if (pick) pick->SetSelect(0);
        P::SetText(pvpTypeLabel, Locale::Text("스테이지 클리어"));
        GetStageRankingData(0);
        return;
    }
    // The highlight follows the ladder shown, so that paging and the own record's slot agree with it.
    const SelectUIItem* row = pick ? pick->GetSItem(stored) : nullptr;
    const ePvPType type = row && stored > 7 ? static_cast<ePvPType>(row->GetValue()) : GetPvPTypeByIndex(stored);
    if (pick) pick->SetSelect(row ? stored : 1);
    currentPvPType = type;
    P::SetText(pvpTypeLabel, Util::GetPvPName(type));
    currentSeason = LatestSeason(type);
    GetData(type, 0);
}

void Ranking::GetStageRankingData(int page) { StartRequest(true, ePvPType::Normal, page); }

void Ranking::GetData(ePvPType pvpType, int page) { StartRequest(false, pvpType, page); }

void Ranking::StartRequest(bool stage, ePvPType pvpType, int page) {
    if (requested) return;
    requested = true;
    list.Clear();
    P::SetText(info, "Loading..");
    StopCoroutine(ieRequest);
    ieRequest = StartCoroutine(stage ? coGetStageRankingData(page) : coGetData(pvpType, page));
}

engine::Routine Ranking::coGetStageRankingData(int page) {
    currentPage = page;
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    RequestRankingClass request;
    request.userID = DataManager::GetUserID();
    request.page = page;
    co_await engine::NextFrame{};
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::StageClearRankingList, request.ToJson());
    ieRequest = {};
}

engine::Routine Ranking::coGetData(ePvPType pvpType, int page) {
    currentPvPType = pvpType;
    currentPage = page;
    P::SetEnabled(selectSeasonButton, false);
    P::SetText(pvpSeasonLabel, Locale::Text("현재 시즌"));
    const int latest = LatestSeason(pvpType);
    SelectUI* seasons = selectSeason.get();
    if (pvpType != ePvPType::Normal && latest > 1 && seasons) {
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
    P::SetText(pvpTypeLabel, Util::GetPvPName(currentPvPType));
    P::SetEnabled(prevButton, false);
    P::SetEnabled(nextButton, false);
    RequestRankingClass request;
    request.userID = DataManager::GetUserID();
    request.pvpType = currentPvPType;
    request.seasonCount = currentSeason;
    request.page = page;
    co_await engine::NextFrame{};
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RankingList, request.ToJson());
    ieRequest = {};
}

void Ranking::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::StageClearRankingList && apiType != eServerAPIType::RankingList) return;
    requested = false;
    const auto* reply = result == eServerResult::OK ? WWWRecord<RankingDataClass>(data) : nullptr;
    if (reply) {
        rankingData = *reply;
        AddItem();
    } else {
        ShowEmpty();  // a failed page says so rather than loading for ever
    }
    LoadingManager::Instance()->SetShowIndicator(false);
}

void Ranking::ShowEmpty() {
    P::SetText(info, Locale::Text("랭킹 데이터가 없습니다."));
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    if (widgets::Grid* g = list.grid.get()) g->gameObject()->SetActive(false);
}

void Ranking::AddItem() {
    const RankingDataClass& reply = rankingData;
    P::SetEnabled(nextButton, reply.paging > 0 && static_cast<int>(reply.rankingList.size()) >= reply.paging);
    P::SetEnabled(prevButton, currentPage > 0);
    if (reply.rankingList.empty()) {
        ShowEmpty();
        return;
    }
    if (widgets::Grid* g = list.grid.get()) g->gameObject()->SetActive(true);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    const bool stage = IsStageRanking();
    UserData* user = DataManager::Instance()->userData.get();
    const int myNo = user ? user->GetUserNo() : 0;
    auto addRow = [&](const RankingInfoClass& entry, bool mine) {
        engine::GameObject* go = P::MakeRow(list, RankingItem::TEMPLATE_NAME);
        if (RankingItem* row = go ? go->GetComponent<RankingItem>() : nullptr) row->Init(entry, mine, stage);
    };
    const RankingInfoClass& mine = reply.myRanking;
    if (user && mine.ranking != NOT_RANKED && mine.ranking > 0) {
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
        if (slot < record.grade.size() && slot < record.rating.size() && slot < record.ranking.size()) {
            record.grade[slot] = mine.rankGrade;
            record.rating[slot] = mine.rating;
            record.ranking[slot] = mine.ranking;
        }
        addRow(own, true);
    }
    for (const RankingInfoClass& entry : reply.rankingList)
        if (entry.userNo != myNo) addRow(entry, false);
    list.ResetView({0, -261.4f, 0}, {0, -140.4f});
    requested = false;
}

void Ranking::OnClick_SelecePvPType() {
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectSeason.get()) s->Hide();
    if (SelectUI* s = selectPvP.get()) s->IsShow() ? s->Hide() : s->Show();
}

void Ranking::OnClick_SelecePvPSeason() {
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectPvP.get()) s->Hide();
    if (SelectUI* s = selectSeason.get()) s->IsShow() ? s->Hide() : s->Show();
}

void Ranking::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    if (IsStageRanking())
        GetStageRankingData(currentPage - 1);
    else
        GetData(currentPvPType, currentPage - 1);
}

void Ranking::OnClick_Next() {
    SoundManager::PlayButtonClick();
    if (IsStageRanking())
        GetStageRankingData(currentPage + 1);
    else
        GetData(currentPvPType, currentPage + 1);
}

void Ranking::ShowStageClearRanking() {
    if (SelectUI* s = selectPvP.get()) P::SetText(pvpTypeLabel, s->GetSelectedText());
    P::SetEnabled(selectSeasonButton, false);
    engine::Settings::SetInt(GetKey(), 0);
    currentSeason = 0;
    GetStageRankingData(0);
}

void Ranking::ShowRanking(ePvPType pvpType) {
    currentSeason = LatestSeason(pvpType);
    GetData(pvpType, 0);
}

void Ranking::ShowRanking(int season) {
    currentSeason = season;
    GetData(currentPvPType, 0);
}
