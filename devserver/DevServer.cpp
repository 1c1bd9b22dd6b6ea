#include "DevServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "AccountCheck.h"
#include "BoundedJson.h"
#include "DevFamily.h"
#include "GuardedHttpServer.h"
#include "TextBounds.h"
#include "codec/Base64.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/UtilKeys.h"
#include "server/AccountRecords.h"
#include "server/SaveDataClass.h"
#include "server/ServerAPITable.h"
#include "server/eServerAPIType.h"

namespace devserver {

struct DevServer::Impl {
    std::unique_ptr<GuardedHttpServer> http;
};

namespace {

using Fields = std::map<std::string, std::string>;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// application/x-www-form-urlencoded: '+' is a space, %XX a byte. False on a broken escape.
bool UrlDecode(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= in.size()) return false;
            int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

// The fields of a form body; the first of a repeated name wins. False on a malformed body.
bool ParseForm(std::string_view body, Fields& fields) {
    while (!body.empty()) {
        size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string key, value;
        if (!UrlDecode(pair.substr(0, eq), key)) return false;
        if (eq != std::string_view::npos && !UrlDecode(pair.substr(eq + 1), value)) return false;
        fields.emplace(std::move(key), std::move(value));
    }
    return true;
}

// The length a packed text declares, read from its first Base64 quantum; nullopt when unreadable.
std::optional<uint32_t> DeclaredLength(std::string_view packed) {
    if (packed.size() < 8) return std::nullopt;
    std::string head;
    if (!codec::Base64Decode(packed.substr(0, 8), head) || head.size() < 4) return std::nullopt;
    auto b = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(head[i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

std::optional<int> ToInt(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

int IntField(const Fields& f, const char* name, int fallback = 0) {
    auto it = f.find(name);
    if (it == f.end()) return fallback;
    return ToInt(it->second).value_or(fallback);
}

std::string TextField(const Fields& f, const char* name) {
    auto it = f.find(name);
    return it == f.end() ? std::string() : it->second;
}

struct Answer {
    int status = 200;
    std::string body;
};

Answer Bad(std::string why) { return {400, std::move(why)}; }

}  // namespace

// The request handlers, with access to the server's state.
struct Handlers {
    DevServer& s;

    Fault FaultFor(int apiType) {
        std::lock_guard guard(s.lock_);
        auto it = s.faults_.find(apiType);
        if (it != s.faults_.end()) return it->second;
        it = apiType == DevServer::PING ? s.faults_.end() : s.faults_.find(-1);
        return it != s.faults_.end() ? it->second : Fault{};
    }

    static constexpr size_t kKeptBodyBytes = 256u << 10;

    void Record(int apiType, const std::string& body) {
        s.total_.fetch_add(1);
        std::lock_guard guard(s.lock_);
        ++s.counts_[apiType];
        if (!s.options_.keepLastBodies) return;
        if (body.size() <= kKeptBodyBytes)
            s.lastBody_[apiType] = body;
        else
            s.lastBody_.erase(apiType);
    }

    // Applies the fault of the type around the normal answer.
    void Reply(int apiType, httplib::Response& res, const std::function<Answer()>& answer) {
        Fault fault = FaultFor(apiType);
        if (fault.kind == FaultKind::Delay)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(fault.delayMs, 0, 60000)));
        if (fault.kind == FaultKind::ErrorStatus) {
            res.status = std::clamp(fault.status, 400, 599);
            res.set_content("error", "text/plain");
            return;
        }
        Answer a = answer();
        if (a.status == 200 && fault.kind == FaultKind::Truncate) a.body.resize(a.body.size() / 2);
        if (a.status == 200 && fault.kind == FaultKind::Garbage) a.body = "<<not a packed text>>%%";
        if (a.status == 200 && fault.kind == FaultKind::Empty) a.body.clear();
        res.status = a.status;
        res.set_content(a.body, "text/plain; charset=utf-8");
    }

    // ---- bootstrap page: plain fields
    void Bootstrap(const httplib::Request& req, httplib::Response& res) {
        Fields f;
        if (!ParseForm(req.body, f)) {
            res.status = 400;
            return;
        }
        std::string mode = TextField(f, "Mode");
        int apiType = mode == "GetInitServerTime" ? 88 : mode == "GetServerListV5" ? 44 : f.count("MainServer") ? 43 : -2;
        Record(apiType, req.body);
        Reply(apiType, res, [&]() -> Answer {
            switch (apiType) {
                case 88: return {200, DevServer::NowText()};
                case 44: return {200, ServerList(TextField(f, "UserID"))};
                case 43: {
                    auto n = ToInt(TextField(f, "MainServer"));
                    if (!n || *n < 0 || *n > 9999) return Bad("bad main server");
                    return {200, s.GameServerBase(*n)};
                }
            }
            return Bad("unknown mode");
        });
    }

    std::string ServerList(const std::string& userID) {
        std::string out;
        for (int n : s.options_.mainServers) {
            if (!out.empty()) out += '|';
            bool newest = n == s.options_.mainServers.back();
            out += fmt::format("{},{},{},{}", n, newest ? 1 : 0, 0, s.store_.CountAccounts(n, userID));
        }
        return out;
    }

    void WebServerList(const httplib::Request& req, httplib::Response& res) {
        if (req.get_param_value("mode") != "GetServerListInfo") {
            res.status = 404;
            return;
        }
        std::lock_guard guard(s.lock_);
        std::string out;
        for (const auto& host : s.webServers_) out += (out.empty() ? "" : "|") + host;
        res.set_content(out, "text/plain");
    }

    void Ping(httplib::Response& res) {
        bool answers;
        {
            std::lock_guard guard(s.lock_);
            answers = s.pingAnswers_;
        }
        Reply(DevServer::PING, res, [answers] { return answers ? Answer{200, "OK"} : Answer{503, "down"}; });
    }

    // ---- game-server and community pages: packed fields

    // The fields the account check reads unpacked, the others (the body among them) still packed until
    // the check has passed (it reads what it needs of the body while unpacking, see PackedPeek): a refused
    // request never costs what its fields unpack to. 400 for a malformed form or fields but "Data" that
    // declare more than such fields may be, 413 when the fields would unpack to more than the server holds
    // for one request. The lengths they declare are added up before any is unpacked, so that many
    // fields, each within the limit, cannot make it hold their sum.
    int Unpacked(const httplib::Request& req, Fields& f) {
        Fields raw;
        if (!ParseForm(req.body, raw)) return 400;
        uint64_t total = 0, small = 0;
        for (const auto& [k, v] : raw) {
            auto declared = DeclaredLength(v);
            if (!declared) return 400;
            total += *declared;
            if (k != "Data") small += *declared;
        }
        if (total > s.options_.maxUnpackedBytes) return 413;
        if (small > AccountCheck::kMaxSmallFieldsBytes) return 400;
        for (auto& [k, v] : raw) {
            if (!AccountCheck::ReadBeforeCheck(k)) {
                f.emplace(k, std::move(v));
                continue;
            }
            auto plain = ExtensionMethods::ToUnZip(v);
            if (!plain) return 400;
            f.emplace(k, std::move(*plain));
        }
        return 200;
    }

    void Community(int mainServer, const httplib::Request& req, httplib::Response& res) {
        Fields f;
        if (int status = Unpacked(req, f); status != 200) {
            res.status = status;
            return;
        }
        Record(46, req.body);
        Reply(46, res, [&] {
            const FamilyRoute* family = s.options_.familyAnswers ? FindFamilyRoute(eServerAPIType::QuickMessage) : nullptr;
            if (!family) return Answer{200, "OK"};
            FamilyAnswer a = RunFamily(*family, s.store_, *s.context_, mainServer, f);
            return Answer{a.status, std::move(a.body)};
        });
    }

    void GameServer(int mainServer, const httplib::Request& req, httplib::Response& res) {
        Fields f;
        if (int status = Unpacked(req, f); status != 200) {
            res.status = status;
            res.set_content(status == 413 ? "request too large" : "bad form", "text/plain");
            return;
        }
        auto mode = ToInt(TextField(f, "Mode"));
        if (!mode || *mode < 0 || *mode >= static_cast<int>(eServerAPIType::Max)) {
            res.status = 400;
            res.set_content("bad mode", "text/plain");
            return;
        }
        int apiType = *mode;
        Record(apiType, req.body);
        Reply(apiType, res, [&] { return Dispatch(mainServer, static_cast<eServerAPIType>(apiType), f); });
    }

    // One game-server request whose sender has been checked.
    struct Call {
        int mainServer = 0;
        int server = -1;
        int slot = -1;
        const Fields& f;
        std::string deviceID;            // the device the request names
        std::optional<Account> account;  // the account it names, that device's (see AccountCheck)
        const codec::Json& body;         // "Data" read once, when its rule reads a save
        codec::Json profile;             // that save's profile
        const SaveDataClass* record = nullptr;  // that save, when it read straight from its text (body unread)
    };

    struct Route {
        AccountRule rule;  // the default: the account by "UserNo", checked against the device id
        Answer (Handlers::*handle)(const Call&);
    };

    // Every request type with a handler, and how it names its account. The dispatch checks the sender
    // by the route's rule before the handler runs, so a handler added here is checked without more ado.
    static const std::map<eServerAPIType, Route>& Routes() {
        using T = eServerAPIType;
        constexpr AccountRule noAccount{.by = eAccountBy::Nothing};
        static const std::map<eServerAPIType, Route> routes = {
            // Before the game is initialised the heartbeat names no account (user number 0).
            {T::CheckConnect, {{.by = eAccountBy::UserNoIfGiven, .userNoInBody = true}, &Handlers::CheckConnect}},
            {T::GetServerTime, {noAccount, &Handlers::ServerTime}},
            // The load goes by the device's account key; a user number, when given, must be that account.
            {T::LoadUserData, {{.by = eAccountBy::UserNoIfGiven}, &Handlers::Load}},
            {T::SaveUserData, {{.deviceInSaveProfile = true}, &Handlers::Save}},
            {T::GetServerAccountList, {{.by = eAccountBy::Device}, &Handlers::AccountList}},
            {T::DeleteMail, {{}, &Handlers::DeleteMail}},
            {T::JustCheckConnect, {noAccount, &Handlers::JustCheckConnect}},
            {T::ServerTransfer, {{}, &Handlers::ServerTransfer}},
        };
        return routes;
    }

    Answer Dispatch(int mainServer, eServerAPIType type, Fields& f) {
        const auto& routes = Routes();
        auto route = routes.find(type);
        if (route == routes.end()) {
            // A family's answer from its stored state, behind the same account check.
            if (const FamilyRoute* family = s.options_.familyAnswers ? FindFamilyRoute(type) : nullptr) {
                FamilyAnswer a = RunFamily(*family, s.store_, *s.context_, mainServer, f);
                return {a.status, std::move(a.body)};
            }
            // Not built here yet: a well-formed empty answer, touching nothing.
            if (GetServerAPIInfo(type).reply == eAPIReply::Typed) return Packed("{}");
            return {200, "OK"};
        }
        const AccountRule& rule = route->second.rule;
        AccountCheck::Result who = AccountCheck::Authorise(s.store_, rule, mainServer, f);
        if (who.deviceTooLong) return Bad("device id too long");
        if (!who.allowed) return {403, "not this account"};
        if (!AccountCheck::UnpackAfterCheck(f, who)) return Bad("bad packed field");
        // A save's record (some 200 KB) is read once, for its handler: straight from its text, or else as a
        // bounded tree whose errors the handler gives; its profile must name the device the check found in it.
        codec::Json body, profile;
        std::optional<SaveDataClass> record;
        if (rule.deviceInSaveProfile) {
            if (auto data = f.find("Data"); data != f.end()) {
                SaveDataClass straight;
                if (ReadRequestJsonStraight(data->second, straight)) record = std::move(straight);
            }
            if (record) {
                if (record->_userSaveData && !ParseRequestJson(*record->_userSaveData, profile)) profile = nullptr;
            } else {
                body = AccountCheck::BodyOf(f);
                auto saved = body.is_object() ? body.find("_userSaveData") : body.end();
                if (body.is_object() && saved != body.end() && saved->is_string() &&
                    !ParseRequestJson(saved->get<std::string>(), profile))
                    profile = nullptr;
            }
            auto device = profile.is_object() ? profile.find("userID") : profile.end();
            if (!profile.is_object() || device == profile.end() || !device->is_string() ||
                device->get<std::string>() != who.deviceID)
                return {403, "not this account"};
        }
        Call call{mainServer, IntField(f, "Server", -1), IntField(f, "Slot", -1), f, std::move(who.deviceID),
                  std::move(who.account), body, std::move(profile), record ? &*record : nullptr};
        return (this->*route->second.handle)(call);
    }

    Answer Packed(const std::string& json) {
        FamilyAnswer packed = PackedJson(json);
        return {packed.status, std::move(packed.body)};
    }

    Answer ServerTime(const Call&) {
        nlohmann::json j;
        j["ServerTime"] = ExtensionMethods::ToZip(DevServer::NowText());
        return {200, j.dump()};
    }

    Answer JustCheckConnect(const Call&) { return {200, "OK"}; }

    Answer DeleteMail(const Call& call) {
        s.store_.DeleteHandedOutMails(call.account->userNo);
        return {200, "OK"};
    }

    Answer ServerTransfer(const Call& call) {
        const int to = Util::GetMovedServer(call.mainServer);
        if (to == call.mainServer) return Bad("this main server is not being merged");
        if (!s.store_.MoveAccount(call.account->userNo, to)) return {500, "storage error"};
        return {200, "OK"};
    }

    Answer CheckConnect(const Call& call) {
        RequestCheckConnectClass request;
        std::string error;
        if (!ReadRequestJson(TextField(call.f, "Data"), request, &error)) return Bad("bad heartbeat: " + error);
        CheckConnectClass reply;
        reply.serverMinVersion = s.options_.minVersion;
        reply.serverVersion = s.options_.latestVersion;
        reply.serverTime = DevServer::NowText();
        reply.ServerCheckTime = s.options_.serverCheckTime;
        if (s.options_.familyAnswers) {
            FillIslandHeads(s.store_, call.account ? call.account->userNo : 0, reply);
            FillChatHeads(s.store_, call.mainServer, call.account ? call.account->userNo : 0, request, reply);
            FillSaleEvent(s.store_, reply);
        }
        if (request.requestMailList && call.account) {
            for (const std::string& text : s.store_.TakeMails(call.account->userNo)) {
                MailInfoClass mail;
                if (codec::FromJsonText(text, mail)) reply.mailList.push_back(std::move(mail));
            }
        }
        DevServer::CheckConnectHook hook;
        {
            std::lock_guard guard(s.lock_);
            hook = s.checkConnectHook_;
        }
        if (hook) hook(reply, request);
        return Packed(reply.ToJson());
    }

    Answer Load(const Call& call) {
        RequestUserDataClass request;
        std::string error;
        if (!ReadRequestJson(TextField(call.f, "Data"), request, &error)) return Bad("bad load request: " + error);
        if (request.userID.empty() || call.server < 0 || call.slot < 0) return Bad("no account given");
        if (!DeviceIdFits(request.userID)) return Bad("device id too long");  // never a new account
        if (!GamesPlayerIdFits(request.userGID)) return Bad("games-service id too long");
        auto account = s.store_.FindOrCreateAccount(call.mainServer, call.server, call.slot, request.userID,
                                                    DevServer::NowText());
        if (!account) return {500, "storage error"};
        KeepGamesPlayer(s.store_, *s.context_, account->userNo, request.userGID, request.userGIDToken);
        if (auto saved = s.store_.LoadSave(account->userNo)) return Packed(*saved);
        // A new account: an empty record whose profile carries the account's number and owner, and an empty
        // list of region mines, which the client reads as a first start: the first mine of each town open.
        nlohmann::ordered_json profile;
        profile["no"] = account->userNo;
        profile["userID"] = account->userID;
        SaveDataClass fresh;
        fresh._userSaveData = profile.dump();
        fresh._iceKingdomMineData = "[]";
        return Packed(codec::ToJsonText(fresh));
    }

    Answer Save(const Call& call) {
        SaveDataClass read;
        std::string error;
        if (!call.record) {
            if (!call.body.is_object()) return Bad("bad save record: not a JSON object");
            if (!codec::FromJson(call.body, read, &error)) return Bad("bad save record: " + error);
        }
        const SaveDataClass& record = call.record ? *call.record : read;
        const codec::Json& profile = call.profile;  // the record's _userSaveData
        std::string nickname;
        if (auto name = profile.is_object() ? profile.find("nickName") : profile.end();
            profile.is_object() && name != profile.end() && name->is_string())
            nickname = name->get<std::string>();
        if (!NicknameFits(nickname)) return Bad("nickname too long");  // the stored record stays as it was
        auto number = [&](const char* key) {
            auto it = profile.is_object() ? profile.find(key) : profile.end();
            return profile.is_object() && it != profile.end() && it->is_number_integer()
                       ? static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, INT32_MAX))
                       : 0;
        };
        const SaveProfile seen{number("portraitIndex"), number("realMaxStageLevel"), number("currentStageLevel")};
        if (!s.store_.StoreSave(call.account->userNo, call.f.at("Data"), nickname, DevServer::NowText(), seen))
            return {500, "storage error"};
        AcknowledgeGrantedPurchases(s.store_, call.account->userNo, record._restorePurchaseData.value_or(""));
        return {200, "OK"};
    }

    Answer AccountList(const Call& call) {
        ServerAccountListClass list;
        for (const Account& a : s.store_.AccountsOf(call.mainServer, call.deviceID)) {
            ServerAccountListInfoClass row;
            row.server = a.server;
            row.slot = a.slot;
            row.nickname = a.nickname;
            row.createTime = a.createTime;
            list.list.push_back(std::move(row));
        }
        return Packed(codec::ToJsonText(list));
    }
};

DevServer::DevServer() : impl_(std::make_unique<Impl>()) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start(const Options& options, std::string* error) {
    Stop();
    options_ = options;
    if (!store_.Open(options.dataFolder, error)) return false;
    context_ = std::make_unique<FamilyContext>(FamilyContext{options.gamesServiceKey, rates_});
    impl_ = std::make_unique<Impl>();
    GuardedHttpServer::Limits limits;
    limits.maxRequestBytes = options.maxRequestBytes;
    limits.requestDeadlineMs = options.requestDeadlineMs;
    limits.readTimeoutMs = options.readTimeoutMs;
    limits.maxWorkers = options.maxWorkers;
    limits.maxWaitingBytes = options.maxWaitingBytes;
    limits.maxWaitingBytesPerPeer = options.maxWaitingBytesPerPeer;
    impl_->http = std::make_unique<GuardedHttpServer>(limits, cpuNs_);
    auto& http = *impl_->http;
    http.set_tcp_nodelay(true);       // answers in one go, not held back for the client's delayed ack
    http.set_keep_alive_timeout(1);  // idle connections go soon, so that a stop never waits long
    // A busy client keeps its connection rather than opening a new one every few requests; each request
    // still has its own deadline and bounds.
    http.set_keep_alive_max_count(1000);

    auto handlers = std::make_shared<Handlers>(Handlers{*this});
    // Form bodies are read here, bounded, rather than by the HTTP library (which caps forms at 8 KB).
    size_t limit = options.maxRequestBytes;
    auto withBody = [limit](auto handle) {
        return [limit, handle](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& read) {
            httplib::Request full = req;
            bool tooLarge = false;
            bool complete = read([&](const char* data, size_t length) {
                if (full.body.size() + length > limit) {
                    tooLarge = true;  // a chunked body beyond the limit: the rest is not read
                    return false;
                }
                full.body.append(data, length);
                return true;
            });
            if (!complete) {
                // Too large, or not all there by the deadline: refused, and the connection goes.
                res.status = tooLarge ? 413 : 400;
                GuardedHttpServer::CloseAfterReply();
                return;
            }
            handle(full, res);
        };
    };
    http.Post("/Server.aspx", withBody([handlers](const httplib::Request& req, httplib::Response& res) {
        handlers->Bootstrap(req, res);
    }));
    http.Get("/Server.aspx", [handlers](const httplib::Request& req, httplib::Response& res) {
        handlers->WebServerList(req, res);
    });
    http.Post(R"(/ms(\d{1,4})/Server77\.aspx)", withBody([handlers](const httplib::Request& req, httplib::Response& res) {
        handlers->GameServer(std::stoi(req.matches[1]), req, res);
    }));
    http.Post(R"(/ms(\d{1,4})/community5/Write2\.aspx)", withBody([handlers](const httplib::Request& req,
                                                                           httplib::Response& res) {
        handlers->Community(std::stoi(req.matches[1]), req, res);
    }));
    http.Get(R"((/ms\d{1,4})?/Ping\.htm)", [handlers](const httplib::Request&, httplib::Response& res) {
        handlers->Ping(res);
    });

    port_ = http.Bind(options.host, options.port);
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        port_ = 0;
        return false;
    }
    {
        std::lock_guard guard(lock_);
        if (webServers_.empty()) webServers_ = {HostPort()};
    }
    running_ = true;
    thread_ = std::thread([this] { impl_->http->listen_after_bind(); });
    // A stop that came before the loop runs would be lost (the library ignores it), so wait for the loop.
    for (int i = 0; i < 5000 && !impl_->http->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DevServer::Stop() {
    if (thread_.joinable()) {
        impl_->http->stop();
        thread_.join();
    }
    running_ = false;
}

std::string DevServer::HostPort() const { return options_.host + ":" + std::to_string(port_); }
std::string DevServer::BaseUrl() const { return "http://" + HostPort(); }
std::string DevServer::GameServerBase(int mainServer) const {
    return options_.addressPrefix + HostPort() + "/ms" + std::to_string(mainServer);
}

void DevServer::SetFault(int apiType, Fault fault) {
    std::lock_guard guard(lock_);
    if (fault.kind == FaultKind::None)
        faults_.erase(apiType);
    else
        faults_[apiType] = fault;
}
void DevServer::ClearFaults() {
    std::lock_guard guard(lock_);
    faults_.clear();
}
void DevServer::SetPingAnswers(bool answers) {
    std::lock_guard guard(lock_);
    pingAnswers_ = answers;
}
void DevServer::SetWebServerList(std::vector<std::string> hosts) {
    std::lock_guard guard(lock_);
    webServers_ = std::move(hosts);
}
void DevServer::SetCheckConnectHook(CheckConnectHook hook) {
    std::lock_guard guard(lock_);
    checkConnectHook_ = std::move(hook);
}
std::string DevServer::LastBody(int apiType) const {
    std::lock_guard guard(lock_);
    auto it = lastBody_.find(apiType);
    return it == lastBody_.end() ? std::string() : it->second;
}
int64_t DevServer::Count(int apiType) const {
    std::lock_guard guard(lock_);
    auto it = counts_.find(apiType);
    return it == counts_.end() ? 0 : it->second;
}

std::string DevServer::NowText() {
    using namespace std::chrono;
    auto now = floor<seconds>(system_clock::now()) + seconds(clockOffset_.load());
    auto day = floor<days>(now);
    year_month_day ymd{day};
    hh_mm_ss hms{now - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count());
}

}  // namespace devserver
