#pragma once
// The one client of the game server. A caller hands a request type and, for most types, the JSON of its
// request record to CallServerAPI; the manager posts one form and, when the post completes, tests the
// reply, decodes it and calls the caller's OnResult on the main thread:
//
//   WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CreateGuild, request.ToJson());
//   void OnResult(eServerAPIType api, eServerResult r, const std::any& data) override { ... }
//
// Only when the game is initialised and the device is offline does the answer (ERROR, "") come at once,
// inside the call, after the toast "인터넷 연결을 확인하세요.". Nothing is retried, queued or shown here;
// every request has the transfer time-out of the HTTP client.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Routine.h"
#include "net/HttpForm.h"
#include "net/HttpRequest.h"
#include "server/ServerAPITable.h"
#include "server/WWWField.h"
#include "server/iWWWResult.h"

// One pooled form: built from these fields, posted again unchanged while a request has the same ones.
struct WWWFormInfo {
    int32_t key = 0;               // hash of the data text; 0 without a body or on a fresh row
    std::vector<WWWField> values;  // what the form was built from
    net::HttpForm form;            // the finished form with its encoded body
};

class WWWManager : public SingletonMono<WWWManager>, public iWWWResult {
public:
    static constexpr int CAFE_SERVER_VERSION = 1;
    static constexpr size_t POOL_SIZE = 5;               // forms kept per request type
    static constexpr long REQUEST_TIMEOUT_MS = 20000;    // every post ends by this (TimeManager counts on it)

    int64_t totalSentByte = 0;      // bytes of form bodies posted in this run
    int64_t totalReceivedByte = 0;  // characters of reply texts that passed the error test
    engine::RoutineHandle ieSaveUserData;      // serial slot of SaveUserData
    engine::RoutineHandle ieRankingList;       // serial slot of RankingList and StageClearRankingList
    engine::RoutineHandle ieGuildRankingList;  // serial slot of GuildRankingList
    std::map<eServerAPIType, std::vector<WWWFormInfo>> dictPooledWWWForm;
    int64_t saveRecordsTaken = 0;  // save records taken by SaveUserData in this run, numbered from 1
    int64_t lastSavedRecord = 0;   // the number of the newest record whose upload succeeded
    // The records taken before the running save began: their answers no longer answer it (a quit waits
    // for the record taken after it, not for an earlier upload still on its way).
    int64_t recordsBeforeSave = 0;

    // ---- entry points
    void CallServerAPI(iWWWResult* caller, eServerAPIType apiType);
    void CallServerAPI(iWWWResult* caller, eServerAPIType apiType, const std::string& jsonData);
    // The offline gate: false (after the toast and an immediate ERROR to the caller) when the game is
    // initialised and the device is offline.
    bool CheckConnect(iWWWResult* caller, eServerAPIType apiType);

    // ---- form operations
    using Fields = std::vector<WWWField>;
    static void AddNormalField(Fields& form, const std::string& key, const std::string& value);  // plain
    static void AddField(Fields& form, const std::string& key, const std::string& value);        // packed later
    static void AddFieldZippedData(Fields& form, const std::string& key, const std::string& value);  // already packed
    static std::optional<std::string> ToData(const std::string& text);  // unpacked; none when not packed text
    // The error test on a completed post; a pass counts the reply's length into totalReceivedByte.
    bool IsError(const net::HttpRequest& www, bool checkReturnData);
    // The pooled form of that type built from exactly these values, or nullptr.
    const WWWFormInfo* GetPoolingWWWForm(eServerAPIType apiType, int32_t hashCode, const Fields& values) const;
    void AddFormInfo(WWWFormInfo info, eServerAPIType apiType);
    std::shared_ptr<net::HttpRequest> GetWWW(const std::string& rawData, const std::string& url);

    std::string GetTotalSentByte() const;
    std::string GetTotalReceivedByte() const;
    std::string GetTotalByte() const;

    // The pool key of a data text: a 32-bit hash of its UTF-8 bytes.
    static int32_t HashCode(const std::string& text);

    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

protected:
    void Awake() override;

private:
    struct Receiver {
        iWWWResult* caller = nullptr;
        std::weak_ptr<const void> life;
        void Deliver(eServerAPIType apiType, eServerResult result, const std::any& data) const;
    };
    struct Built {
        WWWFormInfo info;
        std::string url;
        int64_t saveRecord = 0;  // SaveUserData: the number of the record it carries (0: a kept one again)
        std::string keptRecord;  // SaveUserData: the device's copy of what it posts
    };

    void StartRequest(const ServerAPIInfo& row, iWWWResult* caller, const std::string* jsonData);
    engine::Routine coRequest(const ServerAPIInfo& row, Receiver receiver, std::string jsonData, bool withBody);
    Built BuildForm(const ServerAPIInfo& row, const std::string& jsonData, bool withBody);
};
