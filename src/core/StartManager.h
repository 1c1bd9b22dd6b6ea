#pragma once
// The start screen: the overlay from launch to the first stage. The game driver calls Init, then
// SelectServer once the phone is online, and waits for IsFinishedSelectServer. In between it waits for the
// games-service sign-in, asks the bootstrap page for the server time and the server list, settles the main
// server (the stored one, the recommended one for a new player, always 99 for the current edition), asks
// for its address, starts the heartbeat, sets up the device layer and the item catalogue, fetches the
// account slots, waits for the touch to start and loads the player's data, sound and the object pool
// behind the bar (0 to 80 %).
//
// Until the game is initialised it also supplies "now": the initial server time, frozen once it arrived.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/iTabControl.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "player/DataManager.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Grid;
class Label;
class Panel;
class SpringPanel;
class Sprite;
class TouchBox;
}  // namespace widgets
class MainServerListItem;
class ServerAccountList;
class TabControl;

class StartManager : public SingletonMono<StartManager>, public iWWWResult, public iMessageBox, public iTabControl {
public:
    static constexpr float STATUS_PERIOD = 0.3f;        // seconds per step of the status text's dots
    static constexpr float CHECK_CONNECT_RETRY = 5.0f;  // a heartbeat that has not passed is sent again
    static constexpr float REQUEST_RETRY = 5.0f;        // a failed bootstrap request is sent again

    // ---- scene references
    engine::Ref<engine::GameObject> main;
    engine::Ref<widgets::Sprite> loadingProgress;  // the game driver writes it too
    engine::Ref<widgets::Label> loadingProgressPercentage, version;
    engine::Ref<widgets::TouchBox> collider;  // the screen-wide touch to start
    std::array<engine::Ref<engine::GameObject>, 2> titleContainer;  // [1] the current edition's title
    std::vector<engine::Ref<engine::GameObject>> title;
    // the main-server list
    engine::Ref<engine::GameObject> mainServerListContainer;
    engine::Ref<widgets::Label> mainServerListTitleLabel, mainServerListLastServerTitleLabel;
    engine::Ref<widgets::Label> mainServerListLastSelectedServerLabel;  // the "없음" placeholder
    engine::Ref<MainServerListItem> mainServerListLastSelectedServerItem;
    std::array<engine::Ref<widgets::Panel>, 2> mainServerListPanel;
    std::array<engine::Ref<widgets::Grid>, 2> mainServerListGrid;
    engine::Ref<widgets::SpringPanel> springPanel;  // found on first use, then kept
    engine::Ref<TabControl> tabControl;
    engine::Ref<engine::GameObject> newServerContainer, oldServerContainer;
    // the account screen
    engine::Ref<engine::GameObject> selectServerContainer, selectServerTouchToStartContainer;
    engine::Ref<engine::GameObject> selectServerBeginnerServerItem;
    std::array<engine::Ref<engine::GameObject>, 2> selectServerAccountContainer;
    std::array<engine::Ref<ServerAccountList>, 2> selectServerAccountList;
    engine::Ref<widgets::Grid> selectServerAccountListGrid;
    engine::Ref<engine::GameObject> serverListContainer, currentServerContainer;
    engine::Ref<widgets::Label> serverListSelectServerLabel, serverListDesc;
    std::array<engine::Ref<widgets::Label>, 2> serverListTitle;
    engine::Ref<engine::GameObject> loadingContainer;
    engine::Ref<widgets::Label> loadingStatusLabel;
    engine::Ref<engine::GameObject> backContainer;

    // ---- state
    static inline std::string initServerTime;  // from the bootstrap page; empty until it arrived
    std::vector<MainServerInfo> mainServerList;
    std::vector<int> connectedMainServerList;  // main servers started on from this phone
    bool isNew = false;                         // no main server has ever been chosen
    bool isLoaded = false;                      // the main server was settled once
    int currentTabIndex = 0;
    bool connectedToInitServer = false;
    bool finishedGetServerList = false;
    bool finishedGetMainServerURL = false;
    bool isFinishedLoding = false;
    engine::RoutineHandle ieLoadingText;
    std::string oldServerCloseDate;  // when the old servers close (a time text)

    // ---- driven by the game driver
    void Init();
    void SelectServer();  // starts the sign-in wait and the bootstrap requests
    bool IsFinishedSelectServer() const { return isFinishedLoding; }
    void SetLoadingPercentage(float fill);  // "42%" of a bar filled to `fill`, rounded up
    void Hide();
    // The initial server time once it arrived, else the phone's clock.
    static std::string GetServerTime();

    // ---- screens
    bool CheckBackToMainServer() const;  // the back key returns from the account screen to the list
    void ShowSelectMainServerList();
    void SetMainServer(int mainServer);
    void ShowSelectServer();
    void ShowSelectServerResult();  // the account list has arrived
    void StopLoading();
    void HideSelectServerList();
    bool IsNewUserOnThisServer() const;
    std::string GetServerText() const;  // the chosen account's label
    void SetTitlePos(float x, float y);
    std::string GetLoadingMessage() const;  // "Google Play Login", then "Connecting", then "Loading"

    // ---- the main-server list
    // The reply of GetServerList as it enters: "@finish@" is a maintenance notice; otherwise the list,
    // then an optional "#close date#". A time that is not a time text is dropped (logged): the notice
    // shows without its time, the old servers get no close date.
    struct ServerListReply {
        bool maintenance = false;
        std::string maintenanceFinish;  // a time text or empty
        std::string list;               // the entries
        bool hasCloseDate = false;      // a "#" part came
        std::string closeDate;          // a time text or empty
    };
    static ServerListReply ReadServerListReply(const std::string& text);
    // Entries "number,new,event,accounts" joined by "|"; an entry that is not four integers is skipped.
    // lastMainServer marks the previously connected entry. Unsorted.
    static std::vector<MainServerInfo> ReadServerList(const std::string& text, int lastMainServer);
    void ParseServerList(const std::string& text);  // ReadServerList appended to mainServerList, sorted
    static void SortServerList(std::vector<MainServerInfo>& list);
    std::vector<MainServerInfo> GetServerList(int tabIndex) const;  // tab 0 the first entry, tab 1 the rest
    void AddGroupItem();
    void AddGroupItem(int tabIndex);
    void ResetView();
    int GetRecommendServer() const;  // the first event server, else the number of entries
    void SetShowTabIndex(int tabIndex);
    bool IsClosedOldServer() const;

    // ---- buttons
    bool CanTouchToStart() const;  // the prompt shows and no list, no loading covers it
    void OnClick_TouchToStart();
    void OnClick_SelectServer();
    void OnClick_HideServerList();
    void OnClick_SelectServer1();
    void OnClick_SelectServer2();
    void OnClick_BackToSelectMainServer();

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnChangedTab(int tabControlIndex, int tabIndex) override;

protected:
    void Awake() override;

private:
    engine::Routine coLoginGPGS();
    engine::Routine coGetMainServerURL();
    engine::Routine coCheckConnect();
    engine::Routine coLoadingText();
    engine::Routine coStartLoading();
    void SetStatus(const std::string& text);
    void ClearGroupItems();
    void OnRequestFailed(eServerAPIType apiType);
    void CloseOwnConnectPopup();

    // A status animation step: true (and the count moved on) in a frame that writes the text.
    struct Dots {
        float sumTime = 0;
        int count = 0;
        bool Step(float dt);
    };
    engine::RoutineHandle ieCheckConnect_;
    // The percent last written and the label's version then: the bar moves each frame, its percent seldom.
    int shownPercent_ = 0;
    uint64_t shownPercentVersion_ = 0;
    bool raisedConnectPopup_ = false;  // this screen asked for the reconnect popup after a failed request
};
