#pragma once
// The player's accounts on the connected main server: fetched once the main server is connected, and
// split by server (0 normal, 1 beginner) for the start screen's lists.
#include <optional>
#include <string>
#include <vector>

#include "core/ServerAccountInfo.h"
#include "core/Singleton.h"
#include "server/AccountRecords.h"
#include "server/iWWWResult.h"

class ServerAccountManager : public SingletonMono_Destroyable<ServerAccountManager>, public iWWWResult {
public:
    static constexpr float RETRY_DELAY = 5.0f;  // a failed request is sent again while the start screen waits

    // Creation time of the default account (a time text, "" when unknown); the beginner server's name
    // counts its 30 days from it.
    static inline std::string createTimeForDefaultAccount;

    std::optional<ServerAccountListClass> accountList;  // the last reply
    bool finishedLoading = false;                       // the request has been answered, well or not

    void Init();  // asks for the account list behind the spinner
    // The accounts on `server`, in the reply's order; the one new-account entry when there are none.
    // Refreshes createTimeForDefaultAccount when `server` is the stored one.
    std::vector<ServerAccountInfo> GetSreverAccountList(int server);

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

private:
    bool raisedConnectPopup_ = false;  // this manager asked for the reconnect popup after a failed request
};
