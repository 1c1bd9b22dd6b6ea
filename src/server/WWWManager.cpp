#include "server/WWWManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/DeploymentConfig.h"
#include "core/ExtensionMethods.h"
#include "core/Global.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UnsentSave.h"
#include "server/PvPRequests.h"
#include "server/ReplyDecoders.h"
#include "ui/Toast.h"

namespace {

using T = eServerAPIType;

constexpr std::string_view kSaveAcknowledgement = "OK";  // the server's answer to a save it has stored

// Abandons the post when the routine that waits for it is stopped (a newer request took its slot).
struct PostGuard {
    std::shared_ptr<net::HttpRequest> request;
    ~PostGuard() {
        if (request && !request->isDone()) net::HttpClient::Cancel(request);
    }
};

// The handle of the serial slot a request type runs in; null for a type that has none.
engine::RoutineHandle* SlotOf(WWWManager& www, eAPISlot slot) {
    switch (slot) {
        case eAPISlot::Save: return &www.ieSaveUserData;
        case eAPISlot::Ranking: return &www.ieRankingList;
        case eAPISlot::GuildRanking: return &www.ieGuildRankingList;
        case eAPISlot::None: break;
    }
    return nullptr;
}

}  // namespace

// ---- receivers

void WWWManager::Receiver::Deliver(eServerAPIType apiType, eServerResult result, const std::any& data) const {
    if (caller && !life.expired()) caller->OnResult(apiType, result, data);
}

void WWWManager::Awake() {
    net::HttpClient::SetTimeoutMs(REQUEST_TIMEOUT_MS);
    if (Global::PACKAGE.empty()) Global::PACKAGE = DeploymentConfig::Get().packageId;
}

// ---- entry points

bool WWWManager::CheckConnect(iWWWResult* caller, eServerAPIType apiType) {
    if (GameManager::inited && !net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
        if (caller) caller->OnResult(apiType, eServerResult::ERROR, std::string());
        return false;
    }
    return true;
}

void WWWManager::CallServerAPI(iWWWResult* caller, eServerAPIType apiType) {
    if (!CheckConnect(caller, apiType)) return;
    const ServerAPIInfo& row = GetServerAPIInfo(apiType);
    if (!row.served || row.body == eAPIBody::Body) return;
    StartRequest(row, caller, nullptr);
}

void WWWManager::CallServerAPI(iWWWResult* caller, eServerAPIType apiType, const std::string& jsonData) {
    if (!CheckConnect(caller, apiType)) return;
    const ServerAPIInfo& row = GetServerAPIInfo(apiType);
    if (!row.served || row.body == eAPIBody::None) return;
    StartRequest(row, caller, &jsonData);
}

void WWWManager::StartRequest(const ServerAPIInfo& row, iWWWResult* caller, const std::string* jsonData) {
    Receiver receiver{caller, caller ? caller->LifeToken() : std::weak_ptr<const void>()};
    engine::RoutineHandle* slot = SlotOf(*this, row.slot);
    if (slot && slot->IsRunning()) StopCoroutine(*slot);
    engine::RoutineHandle handle =
        StartCoroutine(coRequest(row, receiver, jsonData ? *jsonData : std::string(), jsonData != nullptr));
    if (slot && handle.IsRunning()) *slot = handle;
}

// ---- forms

void WWWManager::AddNormalField(Fields& form, const std::string& key, const std::string& value) {
    form.push_back({key, value, false});
}
void WWWManager::AddField(Fields& form, const std::string& key, const std::string& value) {
    form.push_back({key, value, true});
}
void WWWManager::AddFieldZippedData(Fields& form, const std::string& key, const std::string& value) {
    form.push_back({key, value, false});
}

std::optional<std::string> WWWManager::ToData(const std::string& text) { return ExtensionMethods::ToUnZip(text); }

int32_t WWWManager::HashCode(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

const WWWFormInfo* WWWManager::GetPoolingWWWForm(eServerAPIType apiType, int32_t hashCode, const Fields& values) const {
    auto it = dictPooledWWWForm.find(apiType);
    if (it == dictPooledWWWForm.end()) return nullptr;
    for (const WWWFormInfo& info : it->second)
        if (info.key == hashCode && info.values == values) return &info;
    return nullptr;
}

void WWWManager::AddFormInfo(WWWFormInfo info, eServerAPIType apiType) {
    auto& list = dictPooledWWWForm[apiType];
    if (list.size() >= POOL_SIZE) list.erase(list.begin());
    list.push_back(std::move(info));
}

WWWManager::Built WWWManager::BuildForm(const ServerAPIInfo& row, const std::string& jsonData, bool withBody) {
    WWWFormBuild build(*this, row.type, jsonData, withBody);
    build.key = withBody && !row.fresh ? HashCode(jsonData) : 0;  // the pool's key: a fresh form has no use for it
    build.url = row.page == eAPIPage::Bootstrap   ? DataManager::GetLoadServerURL()
                : row.page == eAPIPage::Community ? DataManager::GetDefaultServerURL() + "/community5/Write2.aspx"
                                                  : DataManager::GetURL();
    row.build(build);

    Built built;
    built.url = std::move(build.url);
    built.saveRecord = build.saveRecord;
    built.keptRecord = std::move(build.keptRecord);
    built.info.key = build.key;
    built.info.values = std::move(build.fields);
    if (!row.fresh) {
        // A pooled form is posted again only when every field value is the same, so an account or body
        // change never goes out under the old values.
        if (const WWWFormInfo* pooled = GetPoolingWWWForm(row.type, built.info.key, built.info.values)) {
            built.info.form = pooled->form;
            return built;
        }
    }
    for (const WWWField& field : built.info.values)
        built.info.form.AddField(field.key, field.pack ? ExtensionMethods::ToZip(field.value) : field.value);
    if (!row.fresh) AddFormInfo(built.info, row.type);
    return built;
}

std::shared_ptr<net::HttpRequest> WWWManager::GetWWW(const std::string& rawData, const std::string& url) {
    return net::HttpClient::Post(url.empty() ? DataManager::GetURL() : url, rawData);
}

bool WWWManager::IsError(const net::HttpRequest& www, bool checkReturnData) {
    const net::HttpReply& reply = www.reply();
    if (www.isCancelled() || !reply.error.empty()) return true;
    if (checkReturnData && reply.body.empty()) return true;
    totalReceivedByte += ReplyUtf16Length(reply.body);
    return false;
}

std::string WWWManager::GetTotalSentByte() const { return ExtensionMethods::GetByteUnit(totalSentByte); }
std::string WWWManager::GetTotalReceivedByte() const { return ExtensionMethods::GetByteUnit(totalReceivedByte); }
std::string WWWManager::GetTotalByte() const {
    return ExtensionMethods::GetByteUnit(totalSentByte + totalReceivedByte);
}

// ---- the life of one request

engine::Routine WWWManager::coRequest(const ServerAPIInfo& row, Receiver receiver, std::string jsonData, bool withBody) {
    const eServerAPIType apiType = row.type;
    Built built = BuildForm(row, jsonData, withBody);
    // What the player did stays on the device until the server has stored it.
    if (!built.keptRecord.empty()) UnsentSave::Keep(built.keptRecord);
    PostGuard guard{GetWWW(built.info.form.data(), built.url)};
    totalSentByte += static_cast<int64_t>(built.info.form.data().size());
    std::shared_ptr<net::HttpRequest> www = guard.request;

    // The wait captures a plain pointer: the frame keeps the request alive, and a capture with a destructor
    // in a co_await operand is destroyed twice by this compiler.
    net::HttpRequest* pending = www.get();
    co_await engine::WaitUntil{[pending] { return pending->isDone() || pending->isCancelled(); }};

    // The slot empties before the receiver runs, so that a request it starts takes the slot.
    if (engine::RoutineHandle* slot = SlotOf(*this, row.slot)) *slot = {};
    const std::string& body = www->reply().body;  // the reply stays put: the frame holds the request
    switch (row.reply) {
        case eAPIReply::Text: {
            bool failed = IsError(*www, row.strict);
            receiver.Deliver(apiType, failed ? eServerResult::ERROR : eServerResult::OK, body);
            break;
        }
        case eAPIReply::Typed: {
            if (IsError(*www, row.strict)) {
                receiver.Deliver(apiType, eServerResult::ERROR, body);
                break;
            }
            // A reply that passed the test but cannot be read still answers, as an error with its text.
            std::any record;
            std::string error;
            std::optional<std::string> json = ToData(body);
            if (!json || !DecodeTypedReply(apiType, withBody, *json, record, &error)) {
                engine::Debug::LogWarning(std::string("unreadable reply of ") + std::string(codec::EnumName(apiType)) +
                                          (json ? ": " + error : ": not packed text"));
                receiver.Deliver(apiType, eServerResult::ERROR, body);
                break;
            }
            receiver.Deliver(apiType, eServerResult::OK, record);
            break;
        }
        case eAPIReply::Own:
            switch (apiType) {
                case T::GetServerTime: {
                    if (IsError(*www, false)) {
                        receiver.Deliver(apiType, eServerResult::ERROR, body);
                        break;
                    }
                    codec::Json tree;
                    codec::ParseJson(body, tree);  // left null when the body is not JSON
                    if (tree.is_object() && tree.empty()) break;  // an empty object answers nobody
                    std::optional<std::string> time;
                    if (tree.is_object() && tree.contains("ServerTime") && tree["ServerTime"].is_string())
                        time = ToData(tree["ServerTime"].get<std::string>());
                    if (!time) {
                        receiver.Deliver(apiType, eServerResult::ERROR, body);
                        break;
                    }
                    receiver.Deliver(apiType, eServerResult::OK, *time);
                    break;
                }
                case T::SaveUserData: {
                    // Stored only when the server says so: a reply that passes the lenient test with any
                    // other body (cut short, garbage, empty) is a failed save, uploaded again by the next one.
                    bool failed = IsError(*www, false) || body != kSaveAcknowledgement;
                    if (!failed) {
                        lastSavedRecord = std::max(lastSavedRecord, built.saveRecord);
                        UnsentSave::Acknowledged(withBody ? jsonData : built.keptRecord);
                    }
                    // An upload taken before the running save began answers nobody: that save waits for
                    // its own record.
                    if (!withBody && built.saveRecord <= recordsBeforeSave) break;
                    if (!withBody) DataManager::Instance()->savedDataResult = failed ? eServerResult::ERROR : eServerResult::OK;
                    eServerResult result = !failed                                ? eServerResult::OK
                                           : www->reply().error == "404 Not Found" ? eServerResult::NotFound
                                                                                   : eServerResult::ERROR;
                    receiver.Deliver(apiType, result, body);
                    break;
                }
                case T::JustCheckConnect: {
                    bool ok = !IsError(*www, false) && body == "OK";
                    receiver.Deliver(apiType, ok ? eServerResult::OK : eServerResult::ERROR, body);
                    break;
                }
                case T::SendPvPWin: {
                    if (!IsError(*www, false)) {
                        receiver.Deliver(apiType, eServerResult::OK, body);
                        break;
                    }
                    receiver.Deliver(apiType, eServerResult::ERROR, body);
                    // One more try per match number.
                    RequestSendPvPWinClass request;
                    codec::FromJsonText(jsonData, request);
                    if (engine::Settings::GetInt("LastSendPvPNo", 0) != request.pvpNo) {
                        engine::Settings::SetInt("LastSendPvPNo", request.pvpNo);
                        CallServerAPI(this, T::SendPvPWin, jsonData);
                    }
                    break;
                }
                default: break;
            }
            break;
    }
    guard.request.reset();
}
