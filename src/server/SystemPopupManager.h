#pragma once
// Keeps the game in touch with the server while it runs and carries out what the server says: a heartbeat
// every 6 s of play whose reply brings the watchdog period, the island season and tickets, a new game-server
// address, the newest chat lines, mails, the client versions, a server popup and the sale event. It decides
// the start screen's version gate and is the single router of system popups: the blocking popup window
// that stops the game, or the non-blocking in-game message.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "server/CheckConnectClass.h"
#include "server/MailHandover.h"
#include "server/iWWWResult.h"

namespace engine {
class GameObject;
}

class SystemPopupManager : public SingletonMono_Destroyable<SystemPopupManager>, public iWWWResult {
public:
    static constexpr float CHECK_CONNECT_DELAY = 6.0f;  // heartbeat period in seconds
    static constexpr const char* POPUP_TEMPLATE = "Prefabs/UI/SystemPopup";

    static inline bool isShow = false;  // a blocking system popup is open

    static constexpr int SYSTEM_POPUP_LAYER = 11;  // the layer the popup lives on (eLayerType::SystemPopup)
    static constexpr int SYSTEM_POPUP_LAYER_MASK = 1 << SYSTEM_POPUP_LAYER;

    int prevEventLayer = -1;                              // the UI camera's touch mask while the popup is open
    eSystemPopupType popup = eSystemPopupType::None;     // type of the open popup
    engine::Ref<engine::GameObject> systemPopup;          // the open popup window
    float sumTimeForCheckConnect = 0.0f;                  // time since the last heartbeat
    std::vector<int> receivedPopupIDList;                 // server popups already handled in this run
    bool finishCheck = false;                             // the start-up check (version gate) has finished
    int checkConnectCount = 0;                            // heartbeats sent after the check finished
    bool canSendCheckConnect = true;                      // no unforced heartbeat is in flight
    std::optional<CheckConnectClass> lastRecvData;        // the last successful reply
    // Before the start-up check has passed, a heartbeat that fails this often in a row fails quietly; the
    // next failure shows the connection popup with its retry (as the server clock does after its fifth).
    static constexpr int MAX_QUIET_CHECK_FAILURES = 4;
    int failedCheckConnects = 0;                          // heartbeat replies that failed in a row
    MailHandover mailHandover;        // the server's mails: granted, saved, deleted, each once
    int64_t mailSaveAfter = 0;        // the save records taken before the last mails arrived
    bool mailDeleteInFlight = false;  // a DeleteMail waits for its answer

    void Init();
    void CheckConnect(bool forceCheck);
    void RetryToConnect() { CheckConnect(false); }
    void ResetSumTime() { sumTimeForCheckConnect = 0.0f; }

    void Show(eSystemPopupType popup, const std::string& title, const std::string& content, const std::string& button,
              const std::string& startTime, const std::string& finishTime);
    void ShowPopup(eSystemPopupType popup, const std::string& title, const std::string& content,
                   const std::string& button, const std::string& startTime, const std::string& finishTime);
    void Close();

    bool DoSaleEvent() const;
    bool IsSaleRemainOverOneMonth() const;
    std::string GetFinishSaleRemainTime() const;
    bool UseAdMob() const { return lastRecvData && lastRecvData->useADMob; }

    bool IsFinishCheck() const { return finishCheck; }
    int GetCheckConnectCount() const { return checkConnectCount; }
    bool IsShow() const { return isShow; }
    int GetRemainMyConnectTurnCount() const { return 0; }
    bool IsEnableTotalServerPvPOnServerGroup() const { return false; }

    // The address a heartbeat, popup or watchdog hands over, made absolute with the configured bootstrap
    // address's scheme; none when its host is not allowed by the configuration.
    static std::optional<std::string> ToAllowedServerURL(const std::string& hostAndPath);

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void FixedUpdate() override;

private:
    void OnCheckConnectFailed();
    void CloseOwnConnectPopup();
    void ApplyReply(const CheckConnectClass& reply);
    void TakeMails(const CheckConnectClass& reply);
    void SettleMails(bool onReply);
    void DecidePopup(const CheckConnectClass& reply);

    bool beatInPlay_ = false;          // a heartbeat with the player's user number has gone out since Init
    bool raisedConnectPopup_ = false;  // the open connection popup is this manager's, for failed heartbeats
};
