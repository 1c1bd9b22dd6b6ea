/*
 * Builds the four-tab window on the player's own guild and loads each tab on demand. ShowTab
 * switches the page and, if inited is false for it, sends a request; OnResult stores the reply,
 * and AddItem turns it into badges or rows and sets the flag. Only AddItem sets inited, so a tab
 * whose request failed, or whose reply came while another tab was showing, asks again on its next
 * visit. Show clears the flags, which makes every opening fetch fresh data. Tabs 1 to 3 have a
 * scroll list, stored at the tab's index minus one.
 */
#include "guild/Guildlnfo.h"

#include <algorithm>

#include "battlemenu/CurrentPvPInfo.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilNumber.h"
#include "engine/Templates.h"
#include "guild/GuildExpLogItem.h"
#include "guild/GuildMemberAttendanceItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

constexpr int kBattleKinds = 4;  // eGuildBattleType Normal .. GuildExperience
// Ratings shown on the badges from the moment the window opens until the battle reply replaces
// them, indexed by battle kind like currentBattleInfo.
constexpr int kPresetRating[kBattleKinds] = {0, 1000, 1000, 0};
// Rank given to a badge when there is no ranking for its kind, either before the reply or because
// the reply's list is too short.
constexpr int kNotRanked = 9999;

// Returns the element at i, or null when i is outside the vector, so that callers can fall back to
// a default. The negative test comes first because the cast to size_t would turn -1 into a huge
// index. The pointer is good only while the vector is unchanged.
template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void Guildlnfo::RegisterTemplate() {
    // The row templates are registered ahead of the early return below, since AddItem creates its
    // rows by those names.
    GuildMemberAttendanceItem::RegisterTemplate();
    GuildExpLogItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Guildlnfo";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Guildlnfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Guildlnfo>();
        engine::Ref<Guildlnfo> self(w);
        w->title = P::Label(body, "Title");
        for (int i = 0; i < TAB_COUNT; ++i) {
            const std::string n = std::to_string(i + 1);
            widgets::Button* tab = P::Button(body, "Tab" + n, [self, i] {
                if (Guildlnfo* g = self.get()) g->OnClick_Tab(i);
            });
            // The border is the sprite on the tab button's own object, so colouring it in ShowTab
            // colours the button.
            w->tabBorder[i] = tab->gameObject()->GetComponent<widgets::Sprite>();
            w->tabLabel[i] = P::Label(tab->gameObject(), "Label");
            w->tabMenu[i] = P::Object(body, "TabMenu" + n);
            // Tab 0 holds badges and no list, hence the shift by one: tab 1 uses list[0] and tab 3
            // uses list[2].
            if (i > 0) w->list[static_cast<size_t>(i - 1)] = P::MakeList(w->tabMenu[i].get(), "Scroll", 1);
        }
        w->battleRecord = P::Label(w->tabMenu[0].get(), "BattleRecord");
        for (int k = 0; k < kBattleKinds; ++k)
            w->currentBattleInfo[static_cast<size_t>(k)] =
                CurrentPvPInfo::Make(w->tabMenu[0].get(), "CurrentBattleInfo" + std::to_string(k));
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The four tabs under the title; the battle records one under the other, the other tabs' rows
        // filling the window below the tabs.
        for (int i = 0; i < TAB_COUNT; ++i)
            P::PlaceTab(w->tabBorder[i]->gameObject(), i, 470);
        // Badges stand 180 apart from 300 downwards, so the four kinds sit at 300, 120, -60 and
        // -240.
        for (int k = 0; k < kBattleKinds; ++k)
            if (CurrentPvPInfo* info = w->currentBattleInfo[static_cast<size_t>(k)].get())
                widgets::Layout::Place(info->gameObject(), {0, 300.0f - 180.0f * static_cast<float>(k)});
        ItemWindowParts::PlaceList(w->list[0], {0, 12.5f}, {0, -152.8f}, 420, -520, {680, 110});
        ItemWindowParts::PlaceList(w->list[1], {0, 12.5f}, {0, -147.5f}, 420, -520, {680, 110});
        ItemWindowParts::PlaceList(w->list[2], {0, 12.5f}, {0, -147.5f}, 420, -520, {680, 110});
        return go;
    });
}

// Resets the window for a new opening. The guild data is looked up before ShowTab, which takes the
// guild number for its request from it.
void Guildlnfo::Show() {
    for (auto& l : list) l.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 정보"));
    P::SetText(tabLabel[0], Locale::Text("전투 정보"));
    P::SetText(tabLabel[1], Locale::Text("출석 정보"));
    P::SetText(tabLabel[2], Locale::Text("경험치 로그"));
    P::SetText(tabLabel[3], Locale::Text("보상 정보"));
    UserData* user = DataManager::Instance()->userData.get();
    guildData = user ? &user->userGuildData : nullptr;
    // Neutral badges go up first, so the page doesn't show empty frames or an earlier opening's
    // standings while the request is under way.
    for (int k = 0; k < kBattleKinds; ++k)
        if (CurrentPvPInfo* badge = currentBattleInfo[static_cast<size_t>(k)].get())
            badge->Init(eRankGrade::Bronze2, Util::GetGuildBattleName(static_cast<eGuildBattleType>(k)), kPresetRating[k],
                        kNotRanked, nullptr, false);
    inited.fill(false);
    // Calls ShowTab directly and not OnClick_Tab, so opening the window plays no tab click.
    ShowTab(0, false);
}

void Guildlnfo::OnClick_Tab(int tabIndex) {
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex, false);
}

// Shows one page and asks the server for its data if it hasn't been filled since the window
// opened. An index outside 0 to 3 is ignored. The loadData argument has no effect; inited alone
// decides whether to ask.
void Guildlnfo::ShowTab(int tabIndex, bool /*loadData*/) {
    if (tabIndex < 0 || tabIndex >= TAB_COUNT) return;
    currentTabIndex = tabIndex;
    for (int i = 0; i < TAB_COUNT; ++i) P::SetActive(tabMenu[i], i == tabIndex);
    P::ColorTabs({tabLabel.begin(), tabLabel.end()}, {tabBorder.begin(), tabBorder.end()}, tabIndex);
    if (inited[tabIndex]) return;
    // Show resets the flags but not the lists, so rows from an earlier opening may still be here.
    // Without this they would stay above the new ones that AddItem appends.
    if (tabIndex > 0) list[static_cast<size_t>(tabIndex - 1)].Clear();
    // Without user data the request goes out with guild number 0.
    const int guildNo = guildData ? guildData->guildInfo.guildNo : 0;
    WWWManager* www = WWWManager::Instance();
    if (tabIndex == 1) {
        www->CallServerAPI(this, eServerAPIType::RequestGuildAttendanceInfo);
    } else if (tabIndex == 2) {
        RequestGuildExperienceLogClass request;
        request.guildNo = guildNo;
        www->CallServerAPI(this, eServerAPIType::RequestGuildExperienceLog, request.ToJson());
    } else {
        RequestGuildInfoClass request;
        request.guildNo = guildNo;
        www->CallServerAPI(this, eServerAPIType::RequestGuildCurrentBattleInfo, request.ToJson());
    }
}

// Stores a good reply even if the player has moved to another tab, but draws it only if it belongs
// to the page now showing. Without that test AddItem, which goes by currentTabIndex, would fill
// the wrong page. For example, an attendance reply that arrives on tab 2 is kept without adding
// rows.
void Guildlnfo::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    bool stored = false, forShownTab = false;
    const bool ok = result == eServerResult::OK;
    if (apiType == eServerAPIType::RequestGuildExperienceLog) {
        if (const auto* r = ok ? WWWRecord<GuildExperienceLogDataClass>(data) : nullptr) logList = *r, stored = true;
        forShownTab = currentTabIndex == 2;
    } else if (apiType == eServerAPIType::RequestGuildAttendanceInfo) {
        if (const auto* r = ok ? WWWRecord<GuildAttendanceInfoClass>(data) : nullptr) guildAttendanceInfo = *r, stored = true;
        forShownTab = currentTabIndex == 1;
    } else if (apiType == eServerAPIType::RequestGuildCurrentBattleInfo) {
        if (const auto* r = ok ? WWWRecord<GuildCurrentBattleInfoClass>(data) : nullptr)
            guildCurrentBattleInfo = *r, stored = true;
        forShownTab = currentTabIndex == 0 || currentTabIndex == 3;
    } else {
        return;
    }
    // A failed call and a reply of the wrong type end here with a toast. The earlier data and the
    // flag are left as they are, so selecting the tab again repeats the request.
    if (!stored) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
        return;
    }
    if (forShownTab) AddItem();
}

// Fills the current page from the stored data. The early returns for missing data skip the flag at
// the end, which leaves the page open to another request.
void Guildlnfo::AddItem() {
    switch (currentTabIndex) {
        case 0: {
            if (!guildCurrentBattleInfo) return;
            P::SetText(battleRecord, GetBattleRecord());
            const GuildCurrentBattleInfoClass& info = *guildCurrentBattleInfo;
            for (int k = 0; k < kBattleKinds; ++k) {
                CurrentPvPInfo* badge = currentBattleInfo[static_cast<size_t>(k)].get();
                if (!badge) continue;
                // The three lists are read by battle kind and may be shorter than four. A missing
                // entry falls back to Bronze2, rating 0 or the unranked value, each on its own.
                const eRankGrade* grade = At(info.rankGrade, k);
                const int* rating = At(info.rankRating, k);
                const int* ranking = At(info.rankRanking, k);
                badge->Init(grade ? *grade : eRankGrade::Bronze2, Util::GetGuildBattleName(static_cast<eGuildBattleType>(k)),
                            rating ? *rating : 0, ranking ? *ranking : kNotRanked, nullptr, false);
            }
            break;
        }
        case 1: {
            if (!guildAttendanceInfo || !guildData) return;
            const auto& attendance = guildAttendanceInfo->attendance;
            const int master = guildData->guildInfo.guildMasterNo;
            for (const GuildUserInfo& member : guildData->GetGuildMemberList()) {
                // Rows follow the guild's member list, with attendance matched by user number. A
                // member without an entry counts as absent, and an entry for someone no longer in
                // the list gets no row.
                const auto entry = std::find_if(attendance.begin(), attendance.end(),
                                                [&](const GuildMemberAttendanceInfoClass& a) { return a.userNo == member.userNo; });
                engine::GameObject* go = P::MakeRow(list[0], GuildMemberAttendanceItem::TEMPLATE_NAME);
                if (auto* row = go ? go->GetComponent<GuildMemberAttendanceItem>() : nullptr)
                    row->Init(member, member.userNo == master, entry != attendance.end() && entry->isAttendance);
            }
            break;
        }
        case 2: {
            if (!logList) return;
            for (const GuildExperienceLogClass& entry : logList->logList) {
                engine::GameObject* go = P::MakeRow(list[1], GuildExpLogItem::TEMPLATE_NAME);
                if (auto* row = go ? go->GetComponent<GuildExpLogItem>() : nullptr) row->Init(entry);
            }
            break;
        }
        case 3: break;  // the reward page is the layout's own
        default: return;
    }
    // Reached only when the page was filled, or for the reward page, which needs no rows. From
    // here on ShowTab merely shows this tab until the window is opened again.
    inited[currentTabIndex] = true;
    ResetView();
}

// Puts totals and win rate on one line. Multibyte languages join the number and its word, others
// put a space between them: 3 wins and 1 loss give "총 전적: 3승 1패   승률: 75%" in Korean. Before any
// reply both totals count as 0.
std::string Guildlnfo::GetBattleRecord() const {
    const int win = guildCurrentBattleInfo ? guildCurrentBattleInfo->totalWin : 0;
    const int lose = guildCurrentBattleInfo ? guildCurrentBattleInfo->totalLose : 0;
    const std::string format = DataManager::IsMultibyteLanguage() ? "{0}: {1}{2} {3}{4}   {5}: {6}%"
                                                                   : "{0}: {1} {2} {3} {4}   {5}: {6}%";
    return Format::Str(format, Locale::Text("총 전적"), win, Locale::Text("승"), lose, Locale::Text("패"),
                       Locale::Text("승률"), GetWinRate());
}

int Guildlnfo::GetWinRate() const {
    const int win = guildCurrentBattleInfo ? guildCurrentBattleInfo->totalWin : 0;
    const int lose = guildCurrentBattleInfo ? guildCurrentBattleInfo->totalLose : 0;
    // A guild without battles gets 0, which also avoids dividing by zero.
    if (win == 0 && lose == 0) return 0;
    // The casts keep the division in floating point; with integers 3 / 4 would already be 0. Here
    // 3 wins and 1 loss give 0.75 * 100 = 75.
    const float rate = static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f;
    return static_cast<int>(Util::ToLong(rate));
}

void Guildlnfo::ResetView() {
    if (currentTabIndex == 0) return;
    // These offsets repeat the ones given to PlaceList in RegisterTemplate: -152.8 for the
    // attendance list and -147.5 for the other two. Change both places together, or the list will
    // jump when it is reset.
    const float clipY = currentTabIndex == 1 ? -152.8f : -147.5f;
    list[static_cast<size_t>(currentTabIndex - 1)].ResetView({0, 12.5f, 0}, {0, clipY});
}
