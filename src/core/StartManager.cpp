/*
 * Takes the player from sign-in to a loaded game. SelectServer starts a chain in which server
 * answers arriving in OnResult trigger the next request: server time, server list, then the
 * address of the chosen main server. ShowSelectServer then waits for the connection check and
 * loads the accounts, and a touch starts the final load. Coroutines do the waiting by polling
 * flags that OnResult and the managers set. The "MainServer" setting holds the current choice,
 * "LastMainServer" the one last entered.
 */
#include "core/StartManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/GPGSManager.h"
#include "core/Global.h"
#include "core/Locale.h"
#include "core/MainServerListItem.h"
#include "core/PoolingManager.h"
#include "core/ServerAccountList.h"
#include "core/ServerAccountManager.h"
#include "core/SoundManager.h"
#include "core/TabControl.h"
#include "core/UtilKeys.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/UserData.h"
#include "ui/UITemplate.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "ui/UIManager.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/SpringPanel.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "worldmap/WorldMap.h"

namespace {

using T = eServerAPIType;

// These helpers pass over a reference that is empty, so a scene without one of the objects still
// runs through the whole sequence.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
}
// Tests the object's own switch, not its parents'. CanTouchToStart asks activeInHierarchy where
// real visibility matters.
bool IsShown(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.get();
    return g && g->activeSelf();
}
void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

// A whole number, blanks around it allowed: a line break after the reply's last entry keeps that entry.
std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone has no number and is refused here, before the trimming below would use
    // a position that does not exist.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be consumed: " 12\r\n" gives 12, while "12a" and a number too large
    // for int give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// An account as the start screen names it: its nickname ("새 계정" before it has one), with its main server
// in the original edition.
std::string AccountLabel(std::string nickname, int mainServer) {
    if (nickname.empty()) nickname = Locale::Text("새 계정");
    if (DataManager::IsAnewVersion()) return nickname;
    return Format::Str("{0}({1})", nickname, Util::GetMainServerName(mainServer));
}

// The text between the first `mark` and the next one (or the end).
std::string Between(const std::string& text, char mark) {
    // With '#', "a#b#c" and "a#b" both give "b", and text without the mark gives an empty string.
    const size_t first = text.find(mark);
    if (first == std::string::npos) return "";
    const size_t next = text.find(mark, first + 1);
    return text.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

}  // namespace

// Adds frame time until the period is reached; the following call returns true, restarts the
// period and moves count through 0, 1, 2 and back to 0. Callers rewrite the status text just on a
// true result, not every frame.
bool StartManager::Dots::Step(float dt) {
    if (sumTime < STATUS_PERIOD) {
        sumTime += dt;
        return false;
    }
    sumTime = 0;
    count = count == 2 ? 0 : count + 1;
    return true;
}

// ---- life

void StartManager::Awake() {
    Show(main, false);
    Show(mainServerListContainer, false);
    const bool current = DataManager::IsAnewVersion();
    Show(titleContainer[0], !current);
    Show(titleContainer[1], current);
    if (current) {
        Show(backContainer, false);
        if (engine::GameObject* box = currentServerContainer.get()) box->transform().SetLocalPosition({-36.02f, -0.0004f, 0});
    }
}

void StartManager::Init() {
    Show(main, true);
    SetText(version, Format::Str("Version: {0}", Global::CLIENT_VERSION.GetVersion()));
    if (widgets::Sprite* bar = loadingProgress.get()) bar->SetFillAmount(0);
    SetText(loadingProgressPercentage, "0%");
    if (TabControl* tabs = tabControl.get()) {
        tabs->Init(this, 0);
        tabs->SetLabel(0, Locale::Text("신규 서버"));
        tabs->SetLabel(1, Locale::Text("구 서버"));
        tabs->SetActiveTab(0, true, true);
    }
    UIManager::Instance()->ChangeStartUIFont();
}

void StartManager::SelectServer() { StartCoroutine(coLoginGPGS()); }

void StartManager::Hide() { Show(main, false); }

// Before the start-up server has answered, the device's own clock stands in.
std::string StartManager::GetServerTime() { return initServerTime.empty() ? Util::NowClient() : initServerTime; }

void StartManager::SetTitlePos(float x, float y) {
    for (const auto& t : title)
        if (engine::GameObject* go = t.get()) go->transform().SetLocalPosition({x, y, 0});
}

void StartManager::SetStatus(const std::string& text) { SetText(loadingStatusLabel, text); }

// Follows the order of the start-up: sign-in first, then the connection check, then loading.
std::string StartManager::GetLoadingMessage() const {
    if (!GPGSManager::Instance()->finishLogin) return "Google Play Login";
    return SystemPopupManager::Instance()->finishCheck ? "Loading" : "Connecting";
}

// ---- sign-in and bootstrap

engine::Routine StartManager::coLoginGPGS() {
    GPGSManager::Instance()->Init();
    SetTitlePos(0, 609);
    Show(mainServerListContainer, false);
    Show(selectServerContainer, false);
    Show(serverListContainer, false);
    Show(loadingContainer, false);
    WorldMap::SetShow(false);
    UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);

    SetText(mainServerListTitleLabel, Locale::Text("메인 서버를 선택해 주세요."));
    SetText(mainServerListLastServerTitleLabel, Locale::Text("최근 접속 서버"));
    SetText(mainServerListLastSelectedServerLabel, Locale::Text("없음"));
    if (MainServerListItem* last = mainServerListLastSelectedServerItem.get()) last->gameObject()->SetActive(false);

    const std::string connected = engine::Settings::GetString("ConnectedMainServerList", "");
    if (!connected.empty()) {
        // Exceptions are switched off in this parse, so a damaged setting gives a discarded value,
        // which is not an array and ends in the warning below. Entries that are not whole numbers
        // are dropped one by one.
        const nlohmann::json list = nlohmann::json::parse(connected, nullptr, false);
        if (list.is_array()) {
            for (const auto& n : list)
                if (n.is_number_integer()) connectedMainServerList.push_back(n.get<int>());
        } else {
            engine::Debug::LogWarning("ConnectedMainServerList is not a JSON array; ignored");
        }
    }

    co_await engine::NextFrame{};
    Dots dots;
    while (!GPGSManager::Instance()->finishLogin) {
        if (dots.Step(engine::Time::deltaTime())) SetStatus(GetLoadingMessage() + std::string(dots.count, '.'));
        co_await engine::NextFrame{};
    }

    SetStatus("Connecting");
    ClearGroupItems();
    WWWManager::Instance()->CallServerAPI(this, T::GetInitServerTime);

    dots = {};
    // Both flags are needed because the list is requested only after the time has arrived. During
    // maintenance the second one stays false, so the loop keeps waiting under the popup.
    while (!connectedToInitServer || !finishedGetServerList) {
        if (dots.Step(engine::Time::deltaTime())) SetStatus("Connecting" + std::string(dots.count, '.'));
        co_await engine::NextFrame{};
    }
    Show(loadingContainer, false);
}

void StartManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // Answers to other requests are dropped before the failure check, so a failure of theirs does
    // not start a retry here.
    if (apiType != T::GetInitServerTime && apiType != T::GetServerList && apiType != T::GetMainServerURL) return;
    if (result != eServerResult::OK) {
        OnRequestFailed(apiType);
        return;
    }
    const std::string text = WWWText(data);
    switch (apiType) {
        case T::GetInitServerTime:
            // A time that cannot be read counts as a failed request and is asked for again.
            if (text.empty() || !Util::ReadTimeText(text, "GetInitServerTime")) {
                OnRequestFailed(apiType);
                return;
            }
            CloseOwnConnectPopup();
            connectedToInitServer = true;
            initServerTime = text;
            finishedGetServerList = false;
            WWWManager::Instance()->CallServerAPI(this, T::GetServerList);
            break;
        case T::GetServerList: {
            CloseOwnConnectPopup();
            const ServerListReply reply = ReadServerListReply(text);
            if (reply.maintenance) {
                // Maintenance: the popup offers only quitting; the sequence waits.
                SystemPopupManager::Instance()->Show(eSystemPopupType::ServerMaintance, "", "", "", "",
                                                     reply.maintenanceFinish);
                return;
            }
            // An answer without a close date keeps the earlier one; an answer with an unreadable
            // date replaces it by an empty text.
            if (reply.hasCloseDate) oldServerCloseDate = reply.closeDate;
            if (!DataManager::IsAnewVersion()) ParseServerList(reply.list);
            ShowSelectMainServerList();
            finishedGetServerList = true;
            break;
        }
        case T::GetMainServerURL:
            // Only an address whose host the deployment allows is taken.
            if (!DataManager::SetServerURL(text, true, false)) {
                SystemPopupManager::Instance()->Show(eSystemPopupType::CriticalError, "", "", "", "", "");
                return;
            }
            CloseOwnConnectPopup();
            ShowSelectServer();
            finishedGetMainServerURL = true;
            break;
        default: break;
    }
}

// Cancelling before scheduling leaves one retry pending, that of the latest failure. If the retry
// fails too it comes back here, so the request repeats every REQUEST_RETRY until it succeeds.
void StartManager::OnRequestFailed(eServerAPIType apiType) {
    SystemPopupManager::Instance()->Show(eSystemPopupType::CriticalError, "", "", "", "", "");
    raisedConnectPopup_ = SystemPopupManager::isShow;
    // The start-up cannot go on without the answer: ask again while the screen waits.
    CancelInvoke("RetryRequest");
    Invoke("RetryRequest", REQUEST_RETRY, [this, apiType] { WWWManager::Instance()->CallServerAPI(this, apiType); });
}

// Closes a popup only after a failure noted by OnRequestFailed, and only if the one now open is
// the reconnect popup. The mark is cleared either way, so a later success does not close a popup
// raised by someone else.
void StartManager::CloseOwnConnectPopup() {
    if (!raisedConnectPopup_) return;
    raisedConnectPopup_ = false;
    SystemPopupManager* popups = SystemPopupManager::Instance();
    if (SystemPopupManager::isShow && popups->popup == eSystemPopupType::RetryConnectToServer) popups->Close();
}

// ---- the main-server list

void StartManager::ShowSelectMainServerList() {
    SetTitlePos(0, 939.34f);
    Show(mainServerListContainer, true);
    Show(selectServerContainer, false);
    Show(serverListContainer, false);
    Show(loadingContainer, false);
    for (const auto& list : selectServerAccountList)
        if (ServerAccountList* l = list.get()) l->SetShow(false);
    SetStatus(GetLoadingMessage());

    // This edition has no list to choose from, so it goes on with main server 99 at once.
    if (DataManager::IsAnewVersion()) {
        SetMainServer(99);
        isLoaded = true;
        return;
    }
    if (engine::Settings::GetInt("LastMainServer", -1) != -1) {
        if (widgets::Label* none = mainServerListLastSelectedServerLabel.get()) none->gameObject()->SetActive(false);
        if (MainServerListItem* last = mainServerListLastSelectedServerItem.get()) last->gameObject()->SetActive(true);
    }
    const int stored = engine::Settings::GetInt("MainServer", -1);
    if (stored == -1) isNew = true;
    ClearGroupItems();
    // Cancelled first, so two visits within a tenth of a second fill the cleared grids once, not
    // twice.
    CancelInvoke("AddGroupItem");
    Invoke("AddGroupItem", 0.1f, [this] { AddGroupItem(); });

    if (isLoaded) return;  // back on the list: it waits for a row to be tapped
    SetMainServer(isNew ? GetRecommendServer() : stored);
    isLoaded = true;
}

// Stores the choice and asks for its address. Clearing finishedGetMainServerURL before the request
// shuts out a touch until the new address is in; with the flag of an earlier choice still set, the
// player could start too soon.
void StartManager::SetMainServer(int mainServer) {
    CancelInvoke("RetryRequest");  // a retry still pending would ask for the address of the new choice twice
    engine::Settings::SetInt("MainServer", mainServer);
    DataManager::SetMainServer();
    SetTitlePos(0, 609);
    Show(mainServerListContainer, false);
    SetStatus("Connecting");
    finishedGetMainServerURL = false;
    WWWManager::Instance()->CallServerAPI(this, T::GetMainServerURL);
    StartCoroutine(coGetMainServerURL());
}

engine::Routine StartManager::coGetMainServerURL() {
    Dots dots;
    while (!finishedGetMainServerURL) {
        if (dots.Step(engine::Time::deltaTime())) SetStatus("Connecting" + std::string(dots.count, '.'));
        co_await engine::NextFrame{};
    }
}

// Splits the reply by its marks. An '@' anywhere means maintenance, with the finish time between
// two of them, and the rest is ignored. Otherwise the list runs up to the first '#' and the close
// date follows: "1,0,0,5#D#" gives the list "1,0,0,5" and the date text D, which is emptied if it
// is not a time.
StartManager::ServerListReply StartManager::ReadServerListReply(const std::string& text) {
    ServerListReply reply;
    if (text.find('@') != std::string::npos) {
        reply.maintenance = true;
        reply.maintenanceFinish = Between(text, '@');
        if (!Util::ReadTimeText(reply.maintenanceFinish, "GetServerList: maintenance finish")) reply.maintenanceFinish.clear();
        return reply;
    }
    const size_t hash = text.find('#');
    reply.list = text.substr(0, hash);
    if (hash != std::string::npos) {
        reply.hasCloseDate = true;
        reply.closeDate = Between(text, '#');
        if (!Util::ReadTimeText(reply.closeDate, "GetServerList: close date")) reply.closeDate.clear();
    }
    return reply;
}

// Reads entries parted by '|', each with four whole numbers: server, new flag, event flag, account
// count. "3,1,0,250|4,0,0,90" gives server 3, new, with 250 accounts, and server 4 with 90. A
// malformed entry is skipped with a warning and the others are kept.
std::vector<MainServerInfo> StartManager::ReadServerList(const std::string& text, int lastMainServer) {
    std::vector<MainServerInfo> list;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        const std::string entry = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // After the last entry start is set past the end, which finishes the loop. A '|' at the
        // very end yields one empty entry, skipped below.
        start = bar == std::string::npos ? text.size() + 1 : bar + 1;
        if (entry.empty()) continue;
        std::vector<int> values;
        size_t from = 0;
        bool ok = true;
        // The bound includes the end of the entry, so a trailing comma still produces an empty
        // part. "1,0,0," is therefore refused, not read as three values.
        while (ok && from <= entry.size()) {
            const size_t comma = entry.find(',', from);
            const std::string_view part =
                std::string_view(entry).substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const std::optional<int> v = ParseInt(part);
            ok = v.has_value();
            if (ok) values.push_back(*v);
            from = comma == std::string::npos ? entry.size() + 1 : comma + 1;
        }
        if (!ok || values.size() != 4) {
            engine::Debug::LogWarning("server list: skipped a malformed entry");
            continue;
        }
        MainServerInfo info;
        info.isPrevConnectServer = values[0] == lastMainServer;
        info.serverIndex = values[0];
        info.serverName = Util::GetMainServerName(values[0]);
        info.isNewServer = values[1] != 0;
        info.isEventServer = values[2] != 0;
        info.accountCount = values[3];
        list.push_back(std::move(info));
    }
    return list;
}

void StartManager::ParseServerList(const std::string& text) {
    std::vector<MainServerInfo> read = ReadServerList(text, engine::Settings::GetInt("LastMainServer", -1));
    mainServerList.insert(mainServerList.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    // Sorting has to follow the insertion, because GetServerList divides the list between the tabs
    // by position.
    SortServerList(mainServerList);
}

// New servers come first, then the one last entered, then those with more accounts, then lower
// numbers. Of two old servers with 250 and 90 accounts, the one with 90 still leads if it was the
// last entered.
void StartManager::SortServerList(std::vector<MainServerInfo>& list) {
    std::stable_sort(list.begin(), list.end(), [](const MainServerInfo& a, const MainServerInfo& b) {
        if (a.isNewServer != b.isNewServer) return a.isNewServer;
        if (a.isPrevConnectServer != b.isPrevConnectServer) return a.isPrevConnectServer;
        if (a.accountCount != b.accountCount) return a.accountCount > b.accountCount;
        return a.serverIndex < b.serverIndex;
    });
}

// Tab 0 gets the first entry of the sorted list and the other tab the rest. The check for an empty
// list has to come first, since front() and begin() + 1 need at least one entry.
std::vector<MainServerInfo> StartManager::GetServerList(int tabIndex) const {
    if (mainServerList.empty()) return {};
    if (tabIndex == 0) return {mainServerList.front()};
    return {mainServerList.begin() + 1, mainServerList.end()};
}

void StartManager::ClearGroupItems() {
    for (const auto& grid : mainServerListGrid)
        if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
}

void StartManager::AddGroupItem() {
    AddGroupItem(0);
    AddGroupItem(1);
}

// Fills one tab, then refreshes the row of the last server. That second part runs for both tabs:
// if the first pass follows a merged server and stores its new number, the second finds that
// number directly.
void StartManager::AddGroupItem(int tabIndex) {
    widgets::Grid* grid = mainServerListGrid[tabIndex == 0 ? 0 : 1].get();
    for (const MainServerInfo& entry : GetServerList(tabIndex)) {
        engine::GameObject* row = UITemplate::Instantiate(tabIndex == 0 ? "NewMainServerListItem" : "MainServerListItem",
                                                          grid ? grid->gameObject() : nullptr);
        if (!row) continue;
        if (MainServerListItem* item = row->GetComponent<MainServerListItem>()) item->Init(entry);
    }

    const int last = engine::Settings::GetInt("LastMainServer", -1);
    auto find = [&](int n) {
        return std::find_if(mainServerList.begin(), mainServerList.end(),
                            [n](const MainServerInfo& e) { return e.serverIndex == n; });
    };
    MainServerListItem* lastRow = mainServerListLastSelectedServerItem.get();
    if (auto it = find(last); it != mainServerList.end()) {
        if (lastRow) lastRow->Init(*it);
    } else if (last != -1) {
        // The last server has been merged into another one: follow it there.
        const int moved = Util::GetMovedServer(last);
        // The settings change only if the server merged into is in the list; otherwise the old
        // number stays stored.
        if (auto m = find(moved); m != mainServerList.end()) {
            if (lastRow) lastRow->Init(*m);
            engine::Settings::SetInt("LastMainServer", moved);
            engine::Settings::SetInt("MainServer", moved);
        }
    }
    if (grid) grid->Reposition();
    ResetView();
}

// Puts the shown tab's panel back to its starting place. Position and clip offset are set as a
// pair, because together they decide which part of the list is visible. The spring is switched off
// and given the new position as its target, so that an unfinished scroll does not pull the panel
// away again.
void StartManager::ResetView() {
    widgets::Panel* panel = mainServerListPanel[currentTabIndex == 0 ? 0 : 1].get();
    if (!panel) return;
    panel->transform().SetLocalPosition({0, 9.9f, 0});
    panel->clipOffset = {0, -89.1f};
    if (!springPanel) springPanel = panel->gameObject()->GetComponent<widgets::SpringPanel>();
    if (widgets::SpringPanel* spring = springPanel.get()) {
        spring->SetEnabled(false);
        spring->target = panel->transform().localPosition();
    }
}

// Takes the first event server in sorted order. Without one the number of servers serves as the
// server number, so five entries give server 5; this relies on servers being numbered from 1
// without gaps.
int StartManager::GetRecommendServer() const {
    for (const MainServerInfo& e : mainServerList)
        if (e.isEventServer) return e.serverIndex;
    return static_cast<int>(mainServerList.size());
}

void StartManager::OnChangedTab(int, int tabIndex) {
    currentTabIndex = tabIndex;
    SetShowTabIndex(tabIndex);
}

void StartManager::SetShowTabIndex(int tabIndex) {
    Show(newServerContainer, false);
    Show(oldServerContainer, false);
    Show(tabIndex == 0 ? newServerContainer : oldServerContainer, true);
}

bool StartManager::IsClosedOldServer() const {
    if (oldServerCloseDate.empty()) return false;  // a close date that is not a time was dropped on entry
    // A negative difference means the close date already lies behind the current time.
    return Util::GetDiffSec(oldServerCloseDate, Util::Now()) < 0;
}

// ---- connecting to the main server and the account screen

void StartManager::ShowSelectServer() {
    SystemPopupManager* popups = SystemPopupManager::Instance();
    popups->Init();
    popups->CheckConnect(false);
    DeviceManager::Instance()->Init();
    DataManager::CheckPrefabVersion();
    ItemData::Instance()->Init();
    // The touch prompt stays hidden for a player who has not yet entered main server 1 and has it
    // chosen.
    const bool hidePrompt = IsNewUserOnThisServer() && engine::Settings::GetInt("MainServer", -1) == 1;
    Show(selectServerTouchToStartContainer, !hidePrompt);
    // This method runs again when the player goes back and picks another server, so coroutines
    // left from the previous choice are stopped before new ones start.
    if (ieCheckConnect_.IsRunning()) StopCoroutine(ieCheckConnect_);
    ieCheckConnect_ = StartCoroutine(coCheckConnect());
    if (ieLoadingText.IsRunning()) StopCoroutine(ieLoadingText);
    ieLoadingText = StartCoroutine(coLoadingText());
}

// The accounts are loaded only after the connection check has passed. Until then the check is
// repeated every CHECK_CONNECT_RETRY, and the timer keeps running while a popup is open, though no
// check is sent then.
engine::Routine StartManager::coCheckConnect() {
    float retry = 0;
    while (!SystemPopupManager::Instance()->finishCheck) {
        retry += engine::Time::deltaTime();
        if (retry >= CHECK_CONNECT_RETRY) {
            retry = 0;
            // Under the connection popup (failed heartbeats) its own retry asks instead.
            if (!SystemPopupManager::isShow) SystemPopupManager::Instance()->CheckConnect(true);
        }
        co_await engine::NextFrame{};
    }
    ServerAccountManager::Instance()->Init();
    Dots dots;
    while (!ServerAccountManager::Instance()->finishedLoading) {
        if (dots.Step(engine::Time::deltaTime())) SetStatus("Connecting" + std::string(dots.count, '.'));
        co_await engine::NextFrame{};
    }
}

engine::Routine StartManager::coLoadingText() {
    float sumTime = 0;
    int count = 0;
    for (;;) {
        // Clamped to the period so that the comparison for equality below is certain to be met,
        // whatever the frame length.
        sumTime = std::min(sumTime + engine::Time::deltaTime(), STATUS_PERIOD);
        if (sumTime == STATUS_PERIOD) {
            SetStatus(GetLoadingMessage() + std::string(count, '.'));
            count = count == 2 ? 0 : count + 1;
            sumTime = 0;
        }
        co_await engine::NextFrame{};
    }
}

void StartManager::StopLoading() {
    if (ieLoadingText.IsRunning()) StopCoroutine(ieLoadingText);
    ieLoadingText = {};
}

// The loading text is stopped before anything else, or its coroutine would go on writing the
// status. The status label hidden here is shown again by OnClick_TouchToStart.
void StartManager::ShowSelectServerResult() {
    StopLoading();
    if (widgets::Label* status = loadingStatusLabel.get()) status->gameObject()->SetActive(false);
    Show(selectServerBeginnerServerItem, true);
    Show(selectServerAccountContainer[0], true);
    Show(selectServerAccountContainer[1], true);
    Show(selectServerAccountContainer[1], false);
    if (ServerAccountList* list = selectServerAccountList[0].get()) list->Init(0);
    if (widgets::Grid* grid = selectServerAccountListGrid.get()) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
    Show(loadingContainer, false);
    Show(selectServerContainer, true);

    SetText(serverListTitle[0], Locale::Text("일반 서버"));
    SetText(serverListTitle[1], Locale::Text("초보자 서버"));
    SetText(serverListDesc, Format::Str("* {0}\r\n* {1}", Format::Str(Locale::Text("{0}일 동안 플레이 가능"), 30),
                                        Format::Str(Locale::Text("{0}일 이후 일반 서버로 계정 자동 이동"), 30)));

    const std::vector<ServerAccountInfo> accounts = ServerAccountManager::Instance()->GetSreverAccountList(0);
    std::string label = Locale::Text("새 계정");
    if (!accounts.empty() && !accounts.front().isNew) {
        const int slot = engine::Settings::GetInt(Util::GetSlotKey(), 0);
        // A stored slot outside the list falls back to the first account: slot 3 with two accounts
        // shows account 0.
        const ServerAccountInfo& chosen =
            slot >= 0 && static_cast<size_t>(slot) < accounts.size() ? accounts[static_cast<size_t>(slot)] : accounts.front();
        label = AccountLabel(chosen.nickname, DataManager::settedMainServer);
    }
    SetText(serverListSelectServerLabel, label);
}

void StartManager::HideSelectServerList() {
    for (const auto& list : selectServerAccountList)
        if (ServerAccountList* l = list.get()) l->SetShow(false);
    Show(selectServerTouchToStartContainer, true);
    Show(serverListContainer, false);
    // Read afresh from the settings, since another account may have been chosen while the list was
    // open.
    SetText(serverListSelectServerLabel, GetServerText());
}

// Going back is possible only from the account screen itself: not in a running game, while
// loading, or when the main-server list is already open.
bool StartManager::CheckBackToMainServer() const {
    if (GameManager::inited) return false;
    if (IsShown(loadingContainer) || IsShown(mainServerListContainer)) return false;
    return IsShown(selectServerContainer);
}

// Compares with the list read in coLoginGPGS, to which a server is added when the player enters
// it.
bool StartManager::IsNewUserOnThisServer() const {
    const int stored = engine::Settings::GetInt("MainServer", -1);
    return std::find(connectedMainServerList.begin(), connectedMainServerList.end(), stored) ==
           connectedMainServerList.end();
}

std::string StartManager::GetServerText() const {
    const int mainServer = engine::Settings::GetInt("MainServer", 0);
    return AccountLabel(engine::Settings::GetString(Util::GetNicknameKey(mainServer), ""), mainServer);
}

// ---- buttons

void StartManager::OnClick_SelectServer() {
    // Tested before the click sound, so a tap that does nothing is silent too.
    if (IsShown(mainServerListContainer) || IsShown(serverListContainer) || !IsShown(selectServerContainer)) return;
    SoundManager::PlayButtonClick();
    Show(selectServerTouchToStartContainer, false);
    Show(serverListContainer, true);
}

void StartManager::OnClick_HideServerList() {
    if (!IsShown(serverListContainer)) return;
    SoundManager::PlayButtonClick();
    HideSelectServerList();
}

void StartManager::OnClick_SelectServer1() {
    SoundManager::PlayButtonClick();
    // The choice is kept in the settings, where OnClick_TouchToStart reads it: 0 for this list, 1
    // for the other.
    engine::Settings::SetInt(Util::GetServerKey(), 0);
    if (ServerAccountList* l = selectServerAccountList[0].get()) l->SetShow(true);
    if (ServerAccountList* l = selectServerAccountList[1].get()) l->SetShow(false);
}

void StartManager::OnClick_SelectServer2() {
    SoundManager::PlayButtonClick();
    if (ServerAccountList* l = selectServerAccountList[1].get()) l->SetShow(true);
    if (ServerAccountList* l = selectServerAccountList[0].get()) l->SetShow(false);
    engine::Settings::SetInt(Util::GetServerKey(), 1);
}

void StartManager::OnClick_BackToSelectMainServer() {
    SoundManager::PlayButtonClick();
    ShowSelectMainServerList();
}

bool StartManager::CanTouchToStart() const {
    if (IsShown(mainServerListContainer) || IsShown(serverListContainer)) return false;
    // Only once the prompt can be seen (the account list has arrived, so the heartbeat's check passed),
    // and only once: an earlier touch would load before the checks, a second one would load twice.
    const engine::GameObject* prompt = selectServerTouchToStartContainer.get();
    return prompt && prompt->activeInHierarchy() && !IsShown(loadingContainer) && finishedGetMainServerURL;
}

// Makes the choice final: server and slot are copied to DataManager before the load starts.
// Showing loadingContainer here is also what makes CanTouchToStart refuse a second touch.
void StartManager::OnClick_TouchToStart() {
    if (!CanTouchToStart()) return;
    SoundManager::PlayButtonClick();
    DataManager::server = engine::Settings::GetInt(Util::GetServerKey(), 0);
    DataManager::slot = engine::Settings::GetInt(Util::GetSlotKey(), 0);
    Show(mainServerListContainer, false);
    Show(selectServerContainer, false);
    Show(serverListContainer, false);
    Show(loadingContainer, true);
    if (widgets::Label* status = loadingStatusLabel.get()) status->gameObject()->SetActive(true);
    SetStatus("Loading");

    const int mainServer = engine::Settings::GetInt("MainServer", 0);
    // Written on entering, not on choosing, so looking at other servers leaves the last one played
    // unchanged.
    engine::Settings::SetInt("LastMainServer", mainServer);
    // Added only if absent, so entering the same server again does not lengthen the stored list.
    if (std::find(connectedMainServerList.begin(), connectedMainServerList.end(), mainServer) ==
        connectedMainServerList.end())
        connectedMainServerList.push_back(mainServer);
    engine::Settings::SetString("ConnectedMainServerList", nlohmann::json(connectedMainServerList).dump());
    StartCoroutine(coStartLoading());
}

void StartManager::SetLoadingPercentage(float fill) {
    widgets::Label* label = loadingProgressPercentage.get();
    if (!label) return;
    // Rounded up, so 0.001 already shows 1% and 0.994 shows 100% shortly before the pool has
    // finished.
    const int percent = static_cast<int>(std::ceil(fill * 100));
    // Unwritten since the same percent went in: it still reads so.
    if (label->textVersion() == shownPercentVersion_ && percent == shownPercent_) return;
    label->SetText(Format::Str("{0}%", percent));
    shownPercent_ = percent;
    // Read after SetText, so it stands for the text just written. A different version later means
    // someone else has changed the label, and the percentage is then written again.
    shownPercentVersion_ = label->textVersion();
}

engine::Routine StartManager::coStartLoading() {
    WorldMap::SetShow(true);
    // Gives up one frame so that the loading screen can be drawn before the long calls below hold
    // up the frame.
    co_await engine::NextFrame{};
    DataManager* data = DataManager::Instance();
    data->Init();
    // Comes after Init, because the user data is reached through the manager that Init prepares.
    data->userData->LoadData();
    SoundManager::Instance()->Init();
    PoolingManager* pool = PoolingManager::Instance();
    pool->Init();
    while (!pool->finishedLoading) {
        const float fill = pool->GetProgress();
        if (widgets::Sprite* bar = loadingProgress.get()) bar->SetFillAmount(fill);
        SetLoadingPercentage(fill);
        co_await engine::NextFrame{};
    }
    // Switched off once loading is done, so the start screen no longer takes touches. The finished
    // flag is set last, when everything above it is complete.
    if (widgets::TouchBox* box = collider.get()) box->SetEnabled(false);
    isFinishedLoding = true;
}
