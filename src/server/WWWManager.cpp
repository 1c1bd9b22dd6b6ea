#include "server/WWWManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/DeploymentConfig.h"
#include "core/ExtensionMethods.h"
#include "core/Global.h"
#include "core/LoadSceneManager.h"
#include "core/Locale.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/EventRequests.h"
#include "server/GuildRequests.h"
#include "server/PvPRequests.h"
#include "server/ReplyDecoders.h"
#include "server/StartupRequests.h"
#include "social/ChatManager.h"
#include "ui/Toast.h"

namespace {

using T = eServerAPIType;

std::string Number(int64_t n) { return std::to_string(n); }

// Characters as the phone counts them: UTF-16 code units of the UTF-8 text.
int64_t Utf16Length(const std::string& text) {
    int64_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;            // a four-byte sequence is a surrogate pair
    }
    return n;
}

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

std::string CommunityPage() { return DataManager::GetDefaultServerURL() + "/community5/Write2.aspx"; }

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
    const ServerAPIInfo& info = GetServerAPIInfo(apiType);
    if (!info.served || info.body == eAPIBody::Body || apiType == T::LoadAccountData) return;
    Start(apiType, caller, nullptr);
}

void WWWManager::CallServerAPI(iWWWResult* caller, eServerAPIType apiType, const std::string& jsonData) {
    if (!CheckConnect(caller, apiType)) return;
    const ServerAPIInfo& info = GetServerAPIInfo(apiType);
    if (!info.served || info.body == eAPIBody::None) return;
    Start(apiType, caller, &jsonData);
}

void WWWManager::Start(eServerAPIType apiType, iWWWResult* caller, const std::string* jsonData) {
    Receiver receiver{caller, caller ? caller->LifeToken() : std::weak_ptr<const void>()};
    engine::RoutineHandle* slot = SlotOf(*this, GetServerAPIInfo(apiType).slot);
    if (slot && slot->IsRunning()) StopCoroutine(*slot);
    engine::RoutineHandle handle =
        StartCoroutine(coRequest(apiType, receiver, jsonData ? *jsonData : std::string(), jsonData != nullptr));
    if (slot && handle.IsRunning()) *slot = handle;
}

// ---- the sending methods: each starts the routine of its type, as CallServerAPI does

void WWWManager::GetNewAppURL(eServerAPIType, iWWWResult* caller) { Start(T::GetNewAppURL, caller, nullptr); }
void WWWManager::CheckConnect(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::CheckConnect, caller, &data);
}
void WWWManager::GetVersion(eServerAPIType, iWWWResult* caller) { Start(T::GetVersion, caller, nullptr); }
void WWWManager::GetServerTime(eServerAPIType, iWWWResult* caller) { Start(T::GetServerTime, caller, nullptr); }
void WWWManager::LoadUserData(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::LoadUserData, caller, &data);
}
void WWWManager::SaveUserData(eServerAPIType, iWWWResult* caller) { Start(T::SaveUserData, caller, nullptr); }
void WWWManager::GetAccountList(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::GetAccountList, caller, &data);
}
void WWWManager::ChangeDevice(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::ChangeDevice, caller, &data);
}
void WWWManager::GetServerAccountList(eServerAPIType, iWWWResult* caller) {
    Start(T::GetServerAccountList, caller, nullptr);
}
void WWWManager::GetMainServerURL(eServerAPIType, iWWWResult* caller) { Start(T::GetMainServerURL, caller, nullptr); }
void WWWManager::GetServerList(eServerAPIType, iWWWResult* caller) { Start(T::GetServerList, caller, nullptr); }
void WWWManager::GetInitServerTime(eServerAPIType, iWWWResult* caller) {
    Start(T::GetInitServerTime, caller, nullptr);
}
void WWWManager::JustCheckConnect(eServerAPIType, iWWWResult* caller) { Start(T::JustCheckConnect, caller, nullptr); }
void WWWManager::GetIslandInfo(eServerAPIType, iWWWResult* caller) { Start(T::GetIslandInfo, caller, nullptr); }
void WWWManager::GetIslandInfo(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::GetIslandInfo, caller, &data);
}
void WWWManager::GetIslandDetailInfo(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::GetIslandDetailInfo, caller, &data);
}
void WWWManager::CheckIslandCanFightWithMonster(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::CheckIslandCanFightWithMonster, caller, &data);
}
void WWWManager::DoIslandParticipant(eServerAPIType, iWWWResult* caller) {
    Start(T::DoIslandParticipant, caller, nullptr);
}
void WWWManager::RequestIslandDomination(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::RequestIslandDomination, caller, &data);
}
void WWWManager::RequestIslandCanFightWithPlayer(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::RequestIslandCanFightWithPlayer, caller, &data);
}
void WWWManager::SendIslandBattleWin(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::SendIslandBattleWin, caller, &data);
}
void WWWManager::IncreaseIslandTicket(eServerAPIType, iWWWResult* caller, const std::string& data) {
    Start(T::IncreaseIslandTicket, caller, &data);
}
void WWWManager::IslandBattleLogList(eServerAPIType, iWWWResult* caller) {
    Start(T::IslandBattleLogList, caller, nullptr);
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

void WWWManager::AddCommonFields(Fields& form, eServerAPIType apiType, bool withUserNo) {
    AddField(form, "Mode", Number(static_cast<int>(apiType)));
    AddField(form, "Server", Number(DataManager::server));
    AddField(form, "Slot", Number(DataManager::slot));
    if (withUserNo) AddField(form, "UserNo", Number(DataManager::Instance()->GetUserNo()));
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

WWWManager::Built WWWManager::BuildForm(eServerAPIType apiType, const std::string& jsonData, bool withBody) {
    Built built;
    Fields& f = built.info.values;
    built.url = DataManager::GetURL();
    int32_t key = withBody ? HashCode(jsonData) : 0;
    switch (apiType) {
        case T::GetNewAppURL: {
            RequestNewAppURLClass request;
            request.package = Global::PACKAGE;
            request.clientOS = eSystemOS::Android;
            AddField(f, "Mode", Number(static_cast<int>(apiType)));
            AddField(f, "Data", request.ToJson());
            break;
        }
        case T::CheckConnect:
            AddCommonFields(f, apiType, false);
            AddField(f, "Data", jsonData);
            break;
        case T::GetVersion: {
            Global::CLIENT_VERSION.clientOS = eSystemOS::Android;
            RequestVersionClass request;
            request.package = Global::PACKAGE;
            request.requestScene = LoadSceneManager::Instance()->sceneToLoad;
            request.userID = DataManager::GetUserID();
            request.clientOS = eSystemOS::Android;
            AddField(f, "Mode", Number(static_cast<int>(apiType)));
            AddField(f, "Data", request.ToJson());
            break;
        }
        case T::GetServerTime: AddField(f, "Mode", Number(static_cast<int>(apiType))); break;
        case T::LoadUserData:
            AddField(f, "Mode", Number(static_cast<int>(apiType)));
            AddField(f, "Request", "");
            AddField(f, "Server", Number(DataManager::server));
            AddField(f, "Slot", Number(DataManager::slot));
            AddField(f, "Data", jsonData);
            break;
        case T::SaveUserData: {
            // The state at the moment of the call, packed exactly once.
            auto* player = DataManager::Instance()->userData.get();
            std::string packed = ExtensionMethods::ToZip(player ? player->saveData.ToJson() : std::string("{}"));
            key = HashCode(packed);
            built.saveRecord = ++saveRecordsTaken;
            AddCommonFields(f, apiType, true);
            AddFieldZippedData(f, "Data", packed);
            break;
        }
        case T::RequestStageProgress: {
            RequestStageProgressClass request;
            request.userID = DataManager::GetUserID();
            if (auto* data = DataManager::Instance()->userData.get())
                request.stage = data->GetCurrentStageLevel(eStageMode::Forest);
            std::string body = request.ToJson();
            key = HashCode(body);
            AddCommonFields(f, apiType, true);
            AddField(f, "Data", body);
            break;
        }
        case T::GetServerAccountList:
            AddField(f, "Mode", Number(static_cast<int>(apiType)));
            AddField(f, "UserID", DataManager::GetUserID());
            break;
        case T::GetMainServerURL:
            built.url = DataManager::GetLoadServerURL();
            AddNormalField(f, "MainServer", Number(engine::Settings::GetInt("MainServer", 0)));
            AddNormalField(f, "UserID", DataManager::GetUserID());
            AddNormalField(f, "CafeServerVersion", Number(CAFE_SERVER_VERSION));
            break;
        case T::GetServerList:
            built.url = DataManager::GetLoadServerURL();
            AddNormalField(f, "Mode", "GetServerListV5");
            AddNormalField(f, "UserID", DataManager::GetUserID());
            AddNormalField(f, "CafeServerVersion", Number(CAFE_SERVER_VERSION));
            break;
        case T::GetInitServerTime:
            built.url = DataManager::GetLoadServerURL();
            AddNormalField(f, "Mode", "GetInitServerTime");
            break;
        case T::QuickMessage: {
            built.url = CommunityPage();
            RequestSendQuickMessage message;
            codec::FromJsonText(jsonData, message);
            AddField(f, "UserNo", Number(DataManager::Instance()->GetUserNo()));
            AddField(f, "Mode", "QuickMessage");
            AddField(f, "Language", ChatManager::GetActiveLanguage(false));
            AddField(f, "ChatType", Number(static_cast<int>(message.chatType)));
            AddField(f, "GuildNo", Number(message.guildNo));
            AddField(f, "ToUserNo", Number(message.toUserNo));
            AddField(f, "Message", message.message.value_or(""));
            break;
        }
        case T::RequestGuildList: {
            RequestGuildListClass request;
            request.search = jsonData;
            request.language = Locale::GetCurrentSupportLanguage();
            AddCommonFields(f, apiType, true);
            AddField(f, "UserID", DataManager::GetUserID());
            AddField(f, "Data", request.ToJson());
            break;
        }
        case T::SaveGuildDefaultBattlePosition:
        case T::RequestGuildAttendanceInfo: {
            AddCommonFields(f, apiType, false);
            int guildNo = 0;
            if (auto* data = DataManager::Instance()->userData.get()) guildNo = data->userGuildData.guildInfo.guildNo;
            AddField(f, "UserNo", Number(guildNo));
            if (withBody) AddField(f, "Data", jsonData);
            break;
        }
        case T::DeleteMail:
        case T::ServerTransfer:
        case T::DeleteAccount:
            // These change the account and carry no body, so the device id goes last in a field of its
            // own: without it the server could not tell the owner from anyone who knows the user number.
            AddCommonFields(f, apiType, true);
            AddField(f, "UserID", DataManager::GetUserID());
            break;
        case T::GetIslandInfo:
            if (!withBody) {
                AddField(f, "Mode", Number(static_cast<int>(apiType)));
                AddField(f, "Server", Number(engine::Settings::GetInt("MainServer", 0)));
                AddField(f, "Slot", Number(DataManager::slot));
                AddField(f, "UserNo", Number(DataManager::Instance()->GetUserNo()));
                break;
            }
            [[fallthrough]];
        default:
            AddCommonFields(f, apiType, true);
            if (withBody) AddField(f, "Data", jsonData);
            break;
    }
    built.info.key = key;

    const ServerAPIInfo& info = GetServerAPIInfo(apiType);
    if (!info.fresh) {
        // A pooled form is posted again only when every field value is the same, so an account or body
        // change never goes out under the old values.
        if (const WWWFormInfo* pooled = GetPoolingWWWForm(apiType, key, f)) {
            built.info.form = pooled->form;
            built.reused = true;
            return built;
        }
    }
    for (const WWWField& field : f)
        built.info.form.AddField(field.key, field.pack ? ExtensionMethods::ToZip(field.value) : field.value);
    if (!info.fresh) AddFormInfo(built.info, apiType);
    return built;
}

std::shared_ptr<net::HttpRequest> WWWManager::GetWWW(const std::string& rawData, const std::string& url) {
    return net::HttpClient::Post(url.empty() ? DataManager::GetURL() : url, rawData);
}

bool WWWManager::IsError(const net::HttpRequest& www, bool checkReturnData) {
    const net::HttpReply& reply = www.reply();
    if (www.isCancelled() || !reply.error.empty()) return true;
    if (checkReturnData && reply.body.empty()) return true;
    totalReceivedByte += Utf16Length(reply.body);
    return false;
}

std::string WWWManager::GetTotalSentByte() const { return ExtensionMethods::GetByteUnit(totalSentByte); }
std::string WWWManager::GetTotalReceivedByte() const { return ExtensionMethods::GetByteUnit(totalReceivedByte); }
std::string WWWManager::GetTotalByte() const {
    return ExtensionMethods::GetByteUnit(totalSentByte + totalReceivedByte);
}

// ---- the life of one request

engine::Routine WWWManager::coRequest(eServerAPIType apiType, Receiver receiver, std::string jsonData, bool withBody) {
    const ServerAPIInfo& info = GetServerAPIInfo(apiType);
    Built built = BuildForm(apiType, jsonData, withBody);
    PostGuard guard{GetWWW(built.info.form.data(), built.url)};
    totalSentByte += static_cast<int64_t>(built.info.form.data().size());
    std::shared_ptr<net::HttpRequest> www = guard.request;

    // The wait captures a plain pointer: the frame keeps the request alive, and a capture with a destructor
    // in a co_await operand is destroyed twice by this compiler.
    net::HttpRequest* pending = www.get();
    co_await engine::WaitUntil{[pending] { return pending->isDone() || pending->isCancelled(); }};

    // The slot empties before the receiver runs, so that a request it starts takes the slot.
    if (engine::RoutineHandle* slot = SlotOf(*this, info.slot)) *slot = {};
    const std::string body = www->reply().body;
    switch (info.reply) {
        case eAPIReply::Text: {
            bool failed = IsError(*www, info.strict);
            receiver.Deliver(apiType, failed ? eServerResult::ERROR : eServerResult::OK, body);
            break;
        }
        case eAPIReply::Typed: {
            if (IsError(*www, info.strict)) {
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
                    bool failed = IsError(*www, false);
                    DataManager::Instance()->savedDataResult = failed ? eServerResult::ERROR : eServerResult::OK;
                    if (!failed) lastSavedRecord = std::max(lastSavedRecord, built.saveRecord);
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
