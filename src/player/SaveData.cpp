#include "player/SaveData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/StoreUI.h"

namespace {

// Hands a text to a part's reader. Readers that can tell a bad text say so; the others take any text.
template <class Part, class... Extra>
bool Read(Part& part, const std::string& text, Extra... extra) {
    if constexpr (std::is_same_v<decltype(part.SetData(text, extra...)), bool>) {
        return part.SetData(text, extra...);
    } else {
        part.SetData(text, extra...);
        return true;
    }
}

// For the parts whose text is plain JSON: a text that is not JSON is not handed on.
template <class Part>
bool ReadJson(Part& part, const std::string& text) {
    if (!text.empty() && !nlohmann::json::accept(text)) return false;
    return Read(part, text);
}

// The record's text (the bytes codec::ToJsonText writes for it), with each part's escaped form kept from
// the save before while the part's text is the same: most parts do not change between two saves, and
// escaping a part (a JSON text full of quotes) costs several times what comparing it does. The parts are
// brought up to date first and the text is written into one block of its exact size.
class RecordTextWriter {
public:
    bool operator()(std::string_view name, const std::optional<std::string>& part) {
        std::vector<Kept>& parts = Parts();
        if (index_ >= parts.size()) parts.resize(index_ + 1);
        Kept& kept = parts[index_++];
        kept.name = name;
        kept.null = !part;
        if (part && (!kept.held || kept.text != *part)) {
            kept.escaped.clear();
            codec::detail::AppendText(kept.escaped, *part);
            kept.text = *part;
            kept.held = true;
        }
        size_ += name.size() + 4 + (kept.null ? 4 : kept.escaped.size());  // ',' '"' name '"' ':'
        return true;
    }

    std::string Text() const {
        std::string out;
        out.reserve(size_ + 1);
        out += '{';
        const std::vector<Kept>& parts = Parts();
        for (size_t i = 0; i < index_; ++i) {
            if (i > 0) out += ',';
            out += '"';
            out += parts[i].name;
            out += "\":";
            if (parts[i].null)
                out += "null";
            else
                out += parts[i].escaped;
        }
        out += '}';
        return out;
    }

private:
    struct Kept {
        std::string_view name;
        bool null = false;
        bool held = false;
        std::string text;
        std::string escaped;
    };
    static std::vector<Kept>& Parts() {
        thread_local std::vector<Kept> parts;
        return parts;
    }
    size_t index_ = 0;
    size_t size_ = 1;  // the braces, less the first member's comma
};

std::string RecordText(const SaveDataClass& record) {
    RecordTextWriter writer;
    SaveDataClass::codecVisitMembers(record, writer);
    return writer.Text();
}

}  // namespace

std::string SaveData::ToJson() {
    DataManager* data = DataManager::Instance();
    if (!data->userData) return "{}";
    return ToJson(*data->userData);
}

std::string SaveData::ToJson(UserData& u) {
    u.userSaveData.userID = DataManager::GetUserID();
    // Each save carries its own time, so the next launch measures the time away from the last save and
    // not from this launch's start. Only once the launch has read the time away (its first stage start).
    if (GameManager::allInited && &u == DataManager::Instance()->userData.get()) u.userSaveData.lastSaveTime = Util::Now();
    _userSaveData = u.userSaveData.ToJson();
    _userCharacterData = u.userCharacterData.ToJson();
    _userInventoryData = u.userInventoryData.ToJson();
    _userStorageData = u.userStorageData.ToJson();
    _userRuneInventoryData = u.userRuneInventoryData.ToJson();
    _userArtifactData = u.userArtifactData.ToJson();
    _questData = u.questData.ToJson();
    _dungeonData = u.dungeonData.ToJson();
    _storeData = u.storeData.ToJson();
    _mailData = u.mailData.ToJson();
    _archivementData = u.archivementData.ToJson();
    _missionData = u.missionData.ToJson();
    _worldMapDungeonData = u.worldMapDungeonData.ToJson();
    _worldMapNPCData = u.worldMapNPCData.ToJson();
    _specialMarketData = u.specialMarketData.ToJson();
    _worldMapMinerData = u.worldMapMinerData.ToJson();
    _dailyQuestData = u.dailyQuestData.ToJson();
    _islandStorageData = u.islandStorageData.ToJson();
    _restorePurchaseData = StoreUI::GetRestorePurchaseJSON();
    _materialStorageData = u.materialStorageData.ToJson();
    _iceKingdomMineData = u.iceKingdomMineData.ToJson();
    return RecordText(*this);
}

bool SaveData::JsonToData(UserData& u, const SaveDataClass& r, bool getFullData, std::vector<std::string>* badParts) {
    bool ok = true;
    // A missing or null member reaches the reader as an empty text, which changes nothing.
    auto apply = [&](const char* name, const std::optional<std::string>& text, auto&& read) {
        if (read(text.value_or(std::string()))) return;
        ok = false;
        if (badParts) badParts->push_back(name);
    };

    apply("_userSaveData", r._userSaveData, [&](const std::string& t) { return t.empty() || u.userSaveData.LoadJson(t); });
    apply("_userCharacterData", r._userCharacterData, [&](const std::string& t) { return u.userCharacterData.SetData(&u, t); });
    apply("_userRuneInventoryData", r._userRuneInventoryData,
          [&](const std::string& t) { return Read(u.userRuneInventoryData, t, getFullData); });
    if (getFullData) {
        apply("_userInventoryData", r._userInventoryData, [&](const std::string& t) { return Read(u.userInventoryData, t); });
        apply("_userStorageData", r._userStorageData, [&](const std::string& t) { return Read(u.userStorageData, t); });
        apply("_storeData", r._storeData, [&](const std::string& t) { return Read(u.storeData, t); });
        apply("_mailData", r._mailData, [&](const std::string& t) { return ReadJson(u.mailData, t); });
        apply("_questData", r._questData, [&](const std::string& t) { return Read(u.questData, t); });
        apply("_userArtifactData", r._userArtifactData, [&](const std::string& t) { return Read(u.userArtifactData, t); });
        apply("_dungeonData", r._dungeonData, [&](const std::string& t) { return Read(u.dungeonData, t); });
        apply("_archivementData", r._archivementData, [&](const std::string& t) { return Read(u.archivementData, t); });
        apply("_missionData", r._missionData, [&](const std::string& t) { return ReadJson(u.missionData, t); });
        apply("_worldMapDungeonData", r._worldMapDungeonData,
              [&](const std::string& t) { return Read(u.worldMapDungeonData, t); });
        apply("_worldMapNPCData", r._worldMapNPCData, [&](const std::string& t) { return Read(u.worldMapNPCData, t); });
        apply("_specialMarketData", r._specialMarketData,
              [&](const std::string& t) { return ReadJson(u.specialMarketData, t); });
        apply("_worldMapMinerData", r._worldMapMinerData,
              [&](const std::string& t) { return Read(u.worldMapMinerData, t); });
        apply("_dailyQuestData", r._dailyQuestData, [&](const std::string& t) { return Read(u.dailyQuestData, t); });
        apply("_islandStorageData", r._islandStorageData,
              [&](const std::string& t) { return Read(u.islandStorageData, t); });
        apply("_materialStorageData", r._materialStorageData,
              [&](const std::string& t) { return Read(u.materialStorageData, t); });
        apply("_iceKingdomMineData", r._iceKingdomMineData,
              [&](const std::string& t) { return Read(u.iceKingdomMineData, t); });
        // Ticket caps above 7 come from older records.
        u.userSaveData.maxDungeonTicketCount = std::min(u.userSaveData.maxDungeonTicketCount, 7);
        u.userSaveData.maxPvPTicketCount = std::min(u.userSaveData.maxPvPTicketCount, 7);
    }
    return ok;
}
