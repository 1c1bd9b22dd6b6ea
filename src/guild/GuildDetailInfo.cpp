/*
 * Fills one window from either of two sources: guildData points at the player's own guild,
 * guildDetailData holds the server's reply for another one. Show picks the source and resets the
 * built flags, and OnResult stores the reply. Both end in ShowTab, which switches the tab and, for
 * a tab not yet built, starts AddItem after a short delay. The builders read the source through
 * Members, MasterNo and EliteSquad or test it themselves, the reply taking precedence. The hero
 * figures belong to the guild area and are reached through heroSpots.
 */
#include "guild/GuildDetailInfo.h"

#include <algorithm>

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/LoadingIndicatorManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilLevel.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/GuildLevelInfoItem.h"
#include "guild/iGuildDetailRows.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

// Null while there is no user data. The pointer leads into the player's data, so the window never
// owns it.
UserGuildData* OwnGuild() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}

// The research types this client knows; a reply's further entries name none of them.
constexpr size_t kMasterResearchTypes = 9, kUserResearchTypes = 8;

bool IsProfile(eMessageBoxType kind) { return kind == eMessageBoxType::ShowUserInfo || kind == eMessageBoxType::ShowUserInfo2; }

// Row may be an interface such as iGuildDetailMemberRow, so the components are tried one by one
// with dynamic_cast and the first match wins. The result is null when no object was made or none
// of its components fits; callers then skip the filling.
template <class Row>
Row* MakeRow(const ItemWindowParts::List& list, const char* name) {
    engine::GameObject* go = P::MakeRow(list, name);
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (auto* row = dynamic_cast<Row*>(c.get())) return row;
    return nullptr;
}

}  // namespace

void GuildDetailInfo::RegisterTemplate() {
    GuildLevelInfoItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildDetailInfo";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildDetailInfo");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildDetailInfo>();
        engine::Ref<GuildDetailInfo> self(w);
        w->title = P::Label(body, "Title");
        w->guildIcon = P::Sprite(body, "GuildIcon");  // the guild's mark: a picture, nothing to touch
        w->guildLevel = P::Label(body, "GuildLevel");
        w->guildName = P::Label(body, "GuildName");
        w->guildName->SetSupportEncoding(false);
        w->guildExpProgress = P::Sprite(body, "GuildExpProgress");
        for (int i = 0; i < TAB_COUNT; ++i) {
            const std::string n = std::to_string(i + 1);
            // The index is captured by value, so each button keeps its own tab: "Tab1" calls
            // OnClick_Tab(0) and "Tab4" calls OnClick_Tab(3).
            widgets::Button* tab = P::Button(body, "Tab" + n, [self, i] {
                if (GuildDetailInfo* d = self.get()) d->OnClick_Tab(i);
            });
            w->tabBorder[i] = tab->gameObject()->GetComponent<widgets::Sprite>();
            w->tabLabel[i] = P::Label(tab->gameObject(), "Label");
            w->tabMenu[i] = P::Object(body, "TabMenu" + n);
            w->list[i] = P::MakeList(w->tabMenu[i].get(), "Scroll", 1);
        }
        // The container sits inside the first tab's menu, so switching that menu off hides the
        // figures and their name plates too, while Update can hide the container alone and leave
        // the level rows in place.
        w->excludeContainer = P::Object(w->tabMenu[0].get(), "ExcludeContainer");
        w->namePanel = P::Object(w->excludeContainer.get(), "NamePanel");
        w->namePanel->AddComponent<widgets::Panel>();
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The mark at the top left, the four tabs under the guild's name; the member rows below the yard of
        // the first tab, the other tabs' rows filling the window below the tabs.
        widgets::Layout::Place(w->guildIcon->gameObject(), {-280, 440}, {100, 100});
        for (int i = 0; i < TAB_COUNT; ++i)
            P::PlaceTab(w->tabBorder[i]->gameObject(), i, 330);
        ItemWindowParts::PlaceList(w->list[0], {0, -224.1f}, {0, -93.7f}, -100, -520, {680, 110});
        for (size_t i = 1; i < TAB_COUNT; ++i) ItemWindowParts::PlaceList(w->list[i], {0, 12.5f}, {0, -152.8f}, 270, -520, {680, 130});
        return go;
    });
}

// True means that the window has just been told to close and the caller must return at once. An
// unset heroSpots and one that returns null count alike. After false, the callers use the pointer
// from heroSpots without a further test.
bool GuildDetailInfo::CloseWithoutSpots() {
    if (heroSpots && heroSpots()) return false;
    Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
    CloseOwnMessageBox(eMessageBoxType::GuildDetailInfo, eMessageBoxResult::Close);
    return true;
}

void GuildDetailInfo::Show(int guildNo) {
    list[0].Clear();
    if (CloseWithoutSpots()) return;
    iGuildHeroSpots* spots = heroSpots();
    // The spots outlive a single opening, so the figures of the guild shown before are hidden
    // before anything of the new one arrives.
    for (int i = 0; i < spots->GetSpotCount(); ++i) spots->SetShow(i, false);
    // Only the tab is switched here. Rows have to wait until a data source is set, which Show() or
    // OnResult does before calling ShowTab again with true.
    ShowTab(0, false);
    const UserGuildData* own = OwnGuild();
    if (own && own->IsJoinedGuild() && guildNo == own->guildInfo.guildNo) {
        Show();
        return;
    }
    // Both sources are emptied before the request, so until the reply comes Members and EliteSquad
    // give null and MasterNo gives 0.
    guildDetailData.reset();
    guildData = nullptr;
    Prepare();
    ClearHeader();  // a failed request must not leave the last guild's name and mark
    LoadingIndicatorManager::Instance()->ShowLoadingIndicator(true);
    RequestGuildDetailInfoClass request;
    request.guildNo = guildNo;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildDetailInfo, request.ToJson());
}

// Needs no request, as the data is already on the client. Prepare has to run before ShowTab: with
// inited[0] still true from an earlier opening, ShowTab would return early and the level rows and
// figures would not be rebuilt.
void GuildDetailInfo::Show() {
    guildDetailData.reset();
    Prepare();
    guildData = OwnGuild();
    if (!guildData) return;
    const UserGuildInfo& info = guildData->guildInfo;
    SetHeader(info.guildMark, info.guildName, guildData->GetGuildLevel(), guildData->GetGuildExpProgress());
    ShowTab(0, true);
    if (engine::GameObject* plates = namePanel.get()) Util::SetLayer(&plates->transform(), eLayerType::GuildNameUI, true);
}

// Puts the window back to its unbuilt state, so that each tab makes its rows afresh on its first
// visit after an opening.
void GuildDetailInfo::Prepare() {
    for (auto& l : list) l.SetDepthAbove(gameObject());
    inited.fill(false);
    otherMasterResearch.clear();
    otherUserResearch.clear();
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 정보"));
    P::SetText(tabLabel[0], Locale::Text("길드 홈"));
    P::SetText(tabLabel[1], Locale::Text("길드원 목록"));
    P::SetText(tabLabel[2], Locale::Text("길드 마스터 연구"));
    P::SetText(tabLabel[3], Locale::Text("길드원 연구"));
}

void GuildDetailInfo::SetHeader(int mark, const std::string& name, int level, float progress) {
    const std::string icon = Util::GetGuildIcon(mark);
    if (widgets::Sprite* s = guildIcon.get()) s->SetSpriteName(icon);
    P::SetText(guildName, ChatText::NoMarkup(name));
    P::SetText(guildLevel, Format::Str("Lv {0}", level));
    if (widgets::Sprite* s = guildExpProgress.get()) s->SetFillAmount(progress);
}

void GuildDetailInfo::ClearHeader() {
    if (widgets::Sprite* s = guildIcon.get()) s->SetSpriteName("");
    P::SetText(guildName, "");
    P::SetText(guildLevel, "");
    if (widgets::Sprite* s = guildExpProgress.get()) s->SetFillAmount(0);
}

// On a failed or unreadable reply the header stays blank and no rows are started, but the loading
// indicator is switched off on either path. Level and progress are not read from the reply
// directly; both are worked out from guildExp.
void GuildDetailInfo::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildDetailInfo) return;
    if (const auto* reply = result == eServerResult::OK ? WWWRecord<GuildDetailInfoClass>(data) : nullptr) {
        guildDetailData = *reply;
        SetHeader(reply->guildMark, reply->guildName, Util::GetGuildLevel(reply->guildExp),
                  Util::GetGuildExpProgress(reply->guildExp));
        // Brings the window back to the first tab, even if another was pressed during the wait.
        ShowTab(0, true);
    }
    LoadingIndicatorManager::Instance()->ShowLoadingIndicator(false);
}

void GuildDetailInfo::OnClick_Tab(int tabIndex) {
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex, true);
}

// With loadData false, or for a tab already built, this only changes what is visible, so going
// back to a built tab keeps its rows. An index outside 0 to 3 is ignored before it can reach the
// arrays.
void GuildDetailInfo::ShowTab(int tabIndex, bool loadData) {
    if (tabIndex < 0 || tabIndex >= TAB_COUNT) return;
    currentTabIndex = tabIndex;
    for (int i = 0; i < TAB_COUNT; ++i) P::SetActive(tabMenu[i], i == tabIndex);
    P::ColorTabs({tabLabel.begin(), tabLabel.end()}, {tabBorder.begin(), tabBorder.end()}, tabIndex);
    // Update may have switched the container off under a profile window, so the first tab turns it
    // on again.
    if (tabIndex == 0) P::SetActive(excludeContainer, true);
    if (inited[tabIndex] || !loadData) return;
    list[tabIndex].Clear();
    // AddItem reads currentTabIndex when it runs, not when it was scheduled, so one pending build
    // is enough. If two unbuilt tabs are pressed within 0.1 seconds, the first build is dropped
    // and only the second tab is filled; the first stays unbuilt and is made on its next visit.
    CancelInvoke();
    engine::Ref<GuildDetailInfo> self(this);
    Invoke("GuildDetailInfo.AddItem", ROWS_DELAY, [self] {
        if (GuildDetailInfo* w = self.get()) w->AddItem();
    });
}

void GuildDetailInfo::AddItem() {
    switch (currentTabIndex) {
        case 0:
            AddGuildLevelInfoItem();
            if (engine::GameObject* plates = namePanel.get())
                Util::SetLayer(&plates->transform(), eLayerType::GuildNameUI, true);
            break;
        case 1: AddGuildMemberItem(); break;
        case 2: AddGuildMasterResearch(); break;
        case 3: AddGuildUserResearch(); break;
        default: return;
    }
    inited[currentTabIndex] = true;
    ResetView();
}

// Makes one row for each level from 1 to 15. All get the same info, so each row can set its own
// level against the guild's. The figures are refreshed here too, since they share this tab.
void GuildDetailInfo::AddGuildLevelInfoItem() {
    UserGuildInfo info;
    if (guildDetailData) {
        info.guildLevel = Util::GetGuildLevel(guildDetailData->guildExp);
    } else if (guildData) {
        info = guildData->guildInfo;  // level 0: the questions go to the player's own guild level
    }
    for (int level = 1; level <= 15; ++level)
        if (auto* row = MakeRow<GuildLevelInfoItem>(list[0], GuildLevelInfoItem::TEMPLATE_NAME)) row->Init(info, level);
    UpdateGuildMember();
}

// The reply is preferred over the player's guild, and null means that neither is there. The
// pointer leads into the source itself and is valid only while that source stays as it is.
const std::vector<GuildUserInfo>* GuildDetailInfo::Members() const {
    if (guildDetailData) return &guildDetailData->memberList;
    return guildData ? &guildData->GetGuildMemberList() : nullptr;
}

int GuildDetailInfo::MasterNo() const {
    if (guildDetailData) return guildDetailData->guildMasterNo;
    return guildData ? guildData->guildInfo.guildMasterNo : 0;
}

const std::vector<int>* GuildDetailInfo::EliteSquad() const {
    if (guildDetailData) return &guildDetailData->eliteSquad;
    return guildData ? &guildData->guildInfo.eliteSquad : nullptr;
}

// Hides all spots and then fills them in member order. With 10 spots and 6 members, spots 0 to 5
// are filled and 6 to 9 stay hidden; with 30 members only the first 10 get a figure.
void GuildDetailInfo::UpdateGuildMember() {
    if (CloseWithoutSpots()) return;
    iGuildHeroSpots* spots = heroSpots();
    const int count = spots->GetSpotCount();
    for (int i = 0; i < count; ++i) spots->SetShow(i, false);
    const std::vector<GuildUserInfo>* members = Members();
    if (!members) return;
    const std::vector<int>* elite = EliteSquad();
    const int master = MasterNo();
    // Member i stands on spot i; members beyond the spots the area has are not shown.
    const int shown = std::min(count, static_cast<int>(members->size()));
    for (int i = 0; i < shown; ++i) {
        const GuildUserInfo& member = (*members)[static_cast<size_t>(i)];
        // The ring marks elite squad members, but the master goes without it even when listed in
        // the squad.
        const bool ring = member.userNo != master && elite &&
                          std::find(elite->begin(), elite->end(), member.userNo) != elite->end();
        spots->SetUserInfo(i, member, ring);
    }
}

void GuildDetailInfo::AddGuildMemberItem() {
    const std::vector<GuildUserInfo>* members = Members();
    if (!members) return;
    const int master = MasterNo();
    for (const GuildUserInfo& member : *members)
        if (auto* row = MakeRow<iGuildDetailMemberRow>(list[1], "GuildMemberItemEx"))
            row->InitReadOnly(member, member.userNo == master);
}

// The own guild's rows are given the player's entries directly. For another guild, entries are
// built from the reply first: of 11 replied entries 9 are used, and the one at position 3 becomes
// type 3 with index 3 and the level of reply[3]. Rows receive the address of an entry, so the
// vector must be complete before the first row is made.
void GuildDetailInfo::AddGuildMasterResearch() {
    std::vector<UserGuildMasterResearchInfo>* entries = guildData ? &guildData->masterResearchList : nullptr;
    if (guildDetailData) {
        // The position in the reply is the research type; the entries stand alone (no prerequisite).
        otherMasterResearch.clear();
        const auto& reply = guildDetailData->masterResearchList;
        const size_t n = std::min(reply.size(), kMasterResearchTypes);
        otherMasterResearch.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            otherMasterResearch.emplace_back(static_cast<eMasterResearchType>(i), nullptr);
            otherMasterResearch.back().index = static_cast<int>(i);
            otherMasterResearch.back().level = reply[i].level;
        }
        entries = &otherMasterResearch;
    }
    if (!entries) return;
    for (UserGuildMasterResearchInfo& entry : *entries)
        if (auto* row = MakeRow<iGuildDetailResearchRow>(list[2], "GuildResearchMasterItemEx"))
            row->InitReadOnly(&entry, nullptr);
}

// Works like the master research, with at most 8 types, but carries over experience and start time
// instead of a level. The entry goes in as the second argument of InitReadOnly, with null for the
// first.
void GuildDetailInfo::AddGuildUserResearch() {
    std::vector<UserGuildUserResearchInfo>* entries = guildData ? &guildData->userResearchList : nullptr;
    if (guildDetailData) {
        otherUserResearch.clear();
        const auto& reply = guildDetailData->userResearchList;
        const size_t n = std::min(reply.size(), kUserResearchTypes);
        otherUserResearch.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            otherUserResearch.emplace_back(static_cast<eUserResearchType>(i), nullptr);
            otherUserResearch.back().index = static_cast<int>(i);
            otherUserResearch.back().exp = reply[i].exp;
            otherUserResearch.back().startResearchTime = reply[i].startResearchTime;
        }
        entries = &otherUserResearch;
    }
    if (!entries) return;
    for (UserGuildUserResearchInfo& entry : *entries)
        if (auto* row = MakeRow<iGuildDetailResearchRow>(list[3], "GuildResearchUserItemEx"))
            row->InitReadOnly(nullptr, &entry);
}

// The offsets repeat those given to PlaceList in RegisterTemplate, the first tab having its own
// pair. Change both places together, or the list will jump when its rows are made.
void GuildDetailInfo::ResetView() {
    if (currentTabIndex == 0)
        list[0].ResetView({0, -224.1f, 0}, {0, -93.7f});
    else
        list[static_cast<size_t>(currentTabIndex)].ResetView({0, 12.5f, 0}, {0, -152.8f});
}

// Hiding and showing follow different tests. A profile as the current window hides the figures,
// but they return only when neither kind of profile is visible at all, so another window opened
// over a profile does not bring them back.
void GuildDetailInfo::Update() {
    const MessageBoxManager* stack = MessageBoxManager::Instance();
    engine::GameObject* figures = excludeContainer.get();
    if (!figures) return;
    if (IsProfile(stack->GetCurrentMessageBoxType())) {
        if (figures->activeSelf()) figures->SetActive(false);
    } else if (!figures->activeSelf() && !stack->IsVisibleMessageBox(eMessageBoxType::ShowUserInfo) &&
               !stack->IsVisibleMessageBox(eMessageBoxType::ShowUserInfo2)) {
        figures->SetActive(true);
    }
}

void GuildDetailInfo::FixedUpdate() {
    // On the other tabs ShowTab has switched the first menu off; without this return it would be
    // turned on again over the tab being shown.
    if (currentTabIndex != 0) return;
    P::SetActive(tabMenu[0], MessageBoxManager::Instance()->GetCurrentMessageBoxType() != eMessageBoxType::ShowUserInfo);
}
