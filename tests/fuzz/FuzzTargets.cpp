#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "items/ItemData.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/SaveData.h"
#include "player/UserData.h"
#include "server/AssetInfoClass.h"
#include "server/CheckConnectClass.h"
#include "server/ReplyDecoders.h"
#include "server/SaveDataClass.h"
#include "server/SaveRecords.h"
#include "server/TimeManager.h"
#include "social/MailData.h"
#include "ui/AlramManager.h"

namespace fuzz {
namespace {

std::function<void(const std::string&)> g_onFailure;
bool g_prepared = false;

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Where two writes part, with a little of each around it.
std::string Difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i < 60 ? 0 : i - 60;
    return " at " + std::to_string(i) + ": \"" + a.substr(from, 120) + "\" then \"" + b.substr(from, 120) + "\"";
}

// A part read from `text` and written; what it wrote is read into a fresh part and written again. A read
// may mend a record once (a purchased hero counts as bought before), so the writes must agree from the
// second one on. `make` hands out a fresh part each time (it may renew the one it handed out before).
template <class Make, class Read, class Write>
void RoundTrip(const char* what, const std::string& text, Make make, Read read, Write write) {
    auto first = make();
    if (!read(*first, text)) return;
    std::string written = write(*first);
    for (int pass = 0; pass < 2; ++pass) {
        auto next = make();
        FuzzCheck(read(*next, written), std::string(what) + ": what it wrote does not read back: " + written.substr(0, 400));
        const std::string again = write(*next);
        if (again == written) return;
        if (pass == 1) FuzzCheck(false, std::string(what) + ": what it wrote reads back different" + Difference(written, again));
        written = again;
    }
}

// A whole record (or another player's part of it) applied and written, the same way.
void SaveRecordRoundTrip(const std::string& text, bool getFullData) {
    struct Holder {
        UserData user;
    };
    RoundTrip(
        "save record", text, [] { return std::make_unique<Holder>(); },
        [getFullData](Holder& h, const std::string& t) {
            SaveDataClass record;
            return codec::FromJsonText(t, record) && SaveData::JsonToData(h.user, record, getFullData);
        },
        [](Holder& h) { return h.user.saveData.ToJson(h.user); });
}

}  // namespace

void FuzzCheck(bool ok, const std::string& what) {
    if (ok) return;
    if (g_onFailure) {
        g_onFailure(what);
        return;
    }
    std::fprintf(stderr, "fuzz check failed: %s\n", what.substr(0, 2000).c_str());
    std::abort();
}

void SetFailureHandler(std::function<void(const std::string&)> handler) { g_onFailure = std::move(handler); }

void PrepareGame(bool force) {
    if (g_prepared && !force) return;
    g_prepared = true;
    engine::Settings::OpenInMemory();
    engine::Debug::SetCapacity(1000);
    net::Reachability::SetReachable(false);  // a reader never reaches the network
    GameOption::Init();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
    Locale::Init();
    ItemData::Instance()->Init();
    DataManager::settedMainServer = 1;
    StartManager::initServerTime = "2024-03-10 12:00:00";
    TimeManager::SetServerTime("2024-03-10 12:00:00");
    // Readers may raise the mail alarm, whose manager the engine holds by id: a pointer kept here lets
    // the leak checker see it as the live object it is.
    static AlramManager* const alarms = AlramManager::Instance();
    (void)alarms;
}

const std::vector<TargetInfo>& Targets() {
    static const std::vector<TargetInfo> targets = {
        {"packed_text", FuzzPackedText},
        {"json", FuzzJson},
        {"json_record", FuzzJsonRecord},
        {"profile", FuzzProfile},
        {"heroes", FuzzHeroes},
        {"bag", FuzzBag},
        {"storage", FuzzStorage},
        {"runes", FuzzRunes},
        {"artifacts", FuzzArtifacts},
        {"mail", FuzzMail},
        {"missions", FuzzMissions},
        {"achievements", FuzzAchievements},
        {"material_storage", FuzzMaterialStorage},
        {"world_map_dungeons", FuzzWorldMapDungeons},
        {"island_storage", FuzzIslandStorage},
        {"save_record", FuzzSaveRecord},
        {"other_player_record", FuzzOtherPlayerRecord},
        {"server_list", FuzzServerList},
        {"reply_decoders", FuzzReplyDecoders},
        {"devserver_form", FuzzDevServerForm},
    };
    return targets;
}

}  // namespace fuzz

using fuzz::FuzzCheck;

int FuzzPackedText(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    if (std::optional<std::string> unpacked = ExtensionMethods::ToUnZip(text)) {
        const std::optional<std::string> again = ExtensionMethods::ToUnZip(ExtensionMethods::ToZip(*unpacked));
        FuzzCheck(again && *again == *unpacked, "packed text: a repacked text unpacks different");
    }
    // Packed bytes unpack as UTF-8 (an invalid byte becomes U+FFFD): the same text for ASCII, and a text
    // that packs and unpacks to itself for anything.
    const std::optional<std::string> back = ExtensionMethods::ToUnZip(ExtensionMethods::ToZip(text));
    FuzzCheck(back.has_value(), "packed text: packed bytes do not unpack");
    if (!back) return 0;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    FuzzCheck(!ascii || *back == text, "packed text: packed ASCII unpacks different");
    const std::optional<std::string> twice = ExtensionMethods::ToUnZip(ExtensionMethods::ToZip(*back));
    FuzzCheck(twice && *twice == *back, "packed text: unpacked text packs and unpacks different");
    return 0;
}

int FuzzJson(const uint8_t* data, size_t size) {
    codec::Json json;
    if (!codec::ParseJson(fuzz::Text(data, size), json)) return 0;
    const std::string written = codec::DumpJson(json);
    codec::Json again;
    FuzzCheck(codec::ParseJson(written, again), "json: what it wrote does not parse: " + written);
    FuzzCheck(codec::DumpJson(again) == written, "json: what it wrote reads back different: " + written);
    return 0;
}

// Wire records with every kind of member: enums by name, 64-bit values, arrays of records, texts.
int FuzzJsonRecord(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    auto record = [&](auto tag, const char* what) {
        using R = decltype(tag);
        fuzz::RoundTrip(
            what, text, [] { return std::make_unique<R>(); },
            [](R& r, const std::string& t) { return codec::FromJsonText(t, r); },
            [](const R& r) { return codec::ToJsonText(r); });
    };
    record(AssetInfoClass{}, "AssetInfoClass");
    record(MailInfoClass{}, "MailInfoClass");
    record(CheckConnectClass{}, "CheckConnectClass");
    // A text read straight, without the tree, reads through the tree too and to the same record.
    auto direct = [&](auto tag, const std::string& what) {
        using R = decltype(tag);
        R straight{}, viaTree{};
        if (!codec::detail::ReadWholeText(text, straight)) return;
        codec::Json tree;
        FuzzCheck(codec::ParseJson(text, tree) && codec::FromJson(tree, viaTree),
                  what + ": read straight from a text the tree refuses");
        FuzzCheck(codec::ToJsonText(straight) == codec::ToJsonText(viaTree), what + ": read straight otherwise");
    };
    direct(AssetInfoClass{}, "AssetInfoClass");
    direct(MailInfoClass{}, "MailInfoClass");
    direct(CheckConnectClass{}, "CheckConnectClass");
    return 0;
}

int FuzzProfile(const uint8_t* data, size_t size) {
    fuzz::PrepareGame();
    fuzz::RoundTrip(
        "profile", fuzz::Text(data, size), [] { return std::make_unique<UserSaveDataClass>(); },
        [](UserSaveDataClass& p, const std::string& t) { return p.LoadJson(t); },
        [](const UserSaveDataClass& p) { return p.ToJson(); });
    return 0;
}

namespace {

// The part as a new player's. The rest of the player is built once per process: no part reader touches
// another part, so a player reused with only this part renewed reads as a fresh one would.
template <class Part>
void Renew(UserData& user, Part UserData::*part) {
    if constexpr (std::is_same_v<Part, UserCharacterData>) {
        UserCharacterData fresh(&user);  // the catalogue built anew; the roster itself cannot be moved
        (user.*part).characterList = std::move(fresh.characterList);
    } else if constexpr (!std::is_move_assignable_v<Part> && std::is_constructible_v<Part, UserData*>) {
        std::destroy_at(&(user.*part));  // its entries point into it: made anew where it stands
        std::construct_at(&(user.*part), &user);
    } else if constexpr (std::is_constructible_v<Part, UserData*>) {
        user.*part = Part(&user);
    } else {
        user.*part = Part();
    }
}

// A save part of a fresh player state, read and written by its own reader and writer.
template <class Part>
void PartRoundTrip(const char* what, const uint8_t* data, size_t size, Part UserData::*part) {
    fuzz::PrepareGame();
    static UserData& user = *new UserData();  // kept for the process; its destructor would outlive the engine
    fuzz::RoundTrip(
        what, fuzz::Text(data, size),
        [part] {
            Renew(user, part);
            return &user;
        },
        [part](UserData& u, const std::string& t) {
            auto& p = u.*part;
            if constexpr (requires { p.SetData(&u, t); })
                return p.SetData(&u, t);
            else if constexpr (requires { p.SetData(t, true); })
                return p.SetData(t, true);
            else
                return p.SetData(t);
        },
        [part](UserData& u) { return (u.*part).ToJson(); });
}

}  // namespace

int FuzzHeroes(const uint8_t* d, size_t n) { return PartRoundTrip("heroes", d, n, &UserData::userCharacterData), 0; }
int FuzzBag(const uint8_t* d, size_t n) { return PartRoundTrip("bag", d, n, &UserData::userInventoryData), 0; }
int FuzzStorage(const uint8_t* d, size_t n) { return PartRoundTrip("storage", d, n, &UserData::userStorageData), 0; }
int FuzzRunes(const uint8_t* d, size_t n) { return PartRoundTrip("runes", d, n, &UserData::userRuneInventoryData), 0; }
int FuzzArtifacts(const uint8_t* d, size_t n) {
    return PartRoundTrip("artifacts", d, n, &UserData::userArtifactData), 0;
}
int FuzzMail(const uint8_t* d, size_t n) { return PartRoundTrip("mail", d, n, &UserData::mailData), 0; }
int FuzzMissions(const uint8_t* d, size_t n) { return PartRoundTrip("missions", d, n, &UserData::missionData), 0; }
int FuzzAchievements(const uint8_t* d, size_t n) {
    return PartRoundTrip("achievements", d, n, &UserData::archivementData), 0;
}
int FuzzMaterialStorage(const uint8_t* d, size_t n) {
    return PartRoundTrip("material storage", d, n, &UserData::materialStorageData), 0;
}

int FuzzWorldMapDungeons(const uint8_t* d, size_t n) {
    return PartRoundTrip("world-map dungeons", d, n, &UserData::worldMapDungeonData), 0;
}
int FuzzIslandStorage(const uint8_t* d, size_t n) {
    return PartRoundTrip("island storage", d, n, &UserData::islandStorageData), 0;
}

int FuzzSaveRecord(const uint8_t* data, size_t size) {
    fuzz::PrepareGame();
    fuzz::SaveRecordRoundTrip(fuzz::Text(data, size), true);
    return 0;
}

// Another player's record comes as the reply of GetUserInfo; only its profile, heroes and runes apply.
int FuzzOtherPlayerRecord(const uint8_t* data, size_t size) {
    fuzz::PrepareGame();
    const std::string text = fuzz::Text(data, size);
    std::any reply;
    if (DecodeTypedReply(eServerAPIType::GetUserInfo, false, text, reply, nullptr)) {
        DataManager::Instance()->SetOtherUserData(std::any_cast<const SaveDataClass&>(reply));
        DataManager::Instance()->otherUserData.reset();
    }
    fuzz::SaveRecordRoundTrip(text, false);
    return 0;
}

int FuzzServerList(const uint8_t* data, size_t size) {
    fuzz::PrepareGame();
    const StartManager::ServerListReply reply = StartManager::ReadServerListReply(fuzz::Text(data, size));
    FuzzCheck(reply.maintenanceFinish.empty() || Util::TryDateTimeParse(reply.maintenanceFinish).has_value(),
              "server list: a maintenance time that is not a time passed");
    FuzzCheck(reply.closeDate.empty() || Util::TryDateTimeParse(reply.closeDate).has_value(),
              "server list: a close date that is not a time passed");
    const std::vector<MainServerInfo> list = StartManager::ReadServerList(reply.list, 3);
    size_t entries = 1;
    for (char c : reply.list) entries += c == '|';
    FuzzCheck(list.size() <= entries, "server list: more servers than entries");
    return 0;
}

int FuzzReplyDecoders(const uint8_t* data, size_t size) {
    fuzz::PrepareGame();
    const std::string text = fuzz::Text(data, size);
    for (eServerAPIType type : codec::EnumValues<eServerAPIType>()) {
        std::any reply;
        std::string error;
        DecodeTypedReply(type, false, text, reply, &error);
        if (type == eServerAPIType::GetIslandInfo) DecodeTypedReply(type, true, text, reply, &error);
    }
    return 0;
}
