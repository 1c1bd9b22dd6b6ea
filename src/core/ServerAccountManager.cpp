/*
 * Fetches the account list for the start screen and keeps asking until a usable reply arrives.
 * Init sends the request; OnResult stores the reply and opens the account selection, or schedules
 * Init again. GetSreverAccountList then filters the stored reply by server.
 */
#include "core/ServerAccountManager.h"

#include "core/LoadingManager.h"
#include "core/StartManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"

void ServerAccountManager::Init() {
    // A direct call may come while a retry is pending; cancelling it avoids a second request.
    CancelInvoke("Retry");
    finishedLoading = false;
    LoadingManager::Instance()->SetShowIndicator(true);
    StartManager::Instance()->StopLoading();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetServerAccountList);
}

std::vector<ServerAccountInfo> ServerAccountManager::GetSreverAccountList(int server) {
    std::vector<ServerAccountInfo> list;
    // Before the first reply the result is truly empty, without the new-account entry, which
    // stands for a known lack of accounts.
    if (!accountList) return list;
    const bool storedServer = server == engine::Settings::GetInt(Util::GetServerKey(), 0);
    const int storedSlot = engine::Settings::GetInt(Util::GetSlotKey(), 0);
    for (const ServerAccountListInfoClass& row : accountList->list) {
        if (row.server != server) continue;
        list.push_back({false, row.server, row.slot, row.nickname, row.createTime});
        // Without a row matching both stored server and slot, the earlier time is kept.
        if (storedServer && row.slot == storedSlot) createTimeForDefaultAccount = row.createTime;
    }
    if (list.empty()) list.push_back({true, server, 0, "", ""});
    return list;
}

void ServerAccountManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetServerAccountList) return;
    const auto* reply = result == eServerResult::OK ? WWWRecord<ServerAccountListClass>(data) : nullptr;
    SystemPopupManager* popups = SystemPopupManager::Instance();
    if (reply) {
        if (raisedConnectPopup_ && SystemPopupManager::isShow && popups->popup == eSystemPopupType::RetryConnectToServer)
            popups->Close();
        raisedConnectPopup_ = false;
        accountList = *reply;
        // Called only for its side effect: it refreshes createTimeForDefaultAccount before the
        // start screen shows the result.
        GetSreverAccountList(engine::Settings::GetInt(Util::GetServerKey(), 0));
        StartManager::Instance()->ShowSelectServerResult();
    } else {
        popups->Show(eSystemPopupType::CriticalError, "", "", "", "", "");
        raisedConnectPopup_ = raisedConnectPopup_ || SystemPopupManager::isShow;
        // The account screen cannot open without the list: ask again rather than leave the player stuck.
        Invoke("Retry", RETRY_DELAY, [this] { Init(); });
    }
    LoadingManager::Instance()->SetShowIndicator(false);
    // Set after a failure too, so it does not prove that accountList holds a value; each retry
    // clears it again.
    finishedLoading = true;
}
