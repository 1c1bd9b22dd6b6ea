#include "quests/ArchivementData.h"

#include "codec/Json.h"

ArchivementInfoClass* ArchivementData::Entry(eArchivementID archivement) {
    const auto i = static_cast<size_t>(static_cast<int>(archivement));
    return i < normalArchivementList.size() ? &normalArchivementList[i] : nullptr;
}

const ArchivementInfoClass* ArchivementData::Entry(eArchivementID archivement) const {
    return const_cast<ArchivementData*>(this)->Entry(archivement);
}

void ArchivementData::IncreaseCount(eArchivementID archivement, int64_t increseCount) {
    ArchivementInfoClass* entry = Entry(archivement);
    if (entry == nullptr) return;
    int64_t increment = increseCount;
    if (archivement == eArchivementID::IslandOccupation || archivement == eArchivementID::IncreaseLimitReinforceLevel) {
        const int64_t reached = entry->accumulateCount + entry->level;
        if (increseCount < reached) return;
        increment = increseCount == reached ? 1 : increseCount - entry->level + 1;
    }
    entry->accumulateCount += increment;
}

int ArchivementData::GetLevel(eArchivementID archivement) const {
    const ArchivementInfoClass* entry = Entry(archivement);
    return entry ? entry->level : 0;
}

int64_t ArchivementData::GetAccumulateCount(eArchivementID archivement) const {
    const ArchivementInfoClass* entry = Entry(archivement);
    return entry ? entry->accumulateCount : 0;
}

std::string ArchivementData::ToJson() const {
    codec::Json list = codec::Json::array();
    for (const ArchivementInfoClass& entry : normalArchivementList) list.push_back(codec::ToJson(entry));
    return list.dump() + "|" + ladderText_;
}

bool ArchivementData::SetData(const std::string& data) {
    if (data.empty()) return true;
    const size_t bar = data.find('|');
    codec::Json list;
    if (!codec::ParseJson(std::string_view(data).substr(0, bar), list) || !list.is_array()) return false;
    std::vector<ArchivementInfoClass> loaded = normalArchivementList;
    for (size_t i = 0; i < list.size() && i < loaded.size(); ++i) {
        ArchivementInfoClass entry;
        if (!codec::FromJson(list[i], entry, nullptr)) return false;
        loaded[i] = entry;
    }
    normalArchivementList = std::move(loaded);
    if (bar != std::string::npos) ladderText_ = data.substr(bar + 1);
    return true;
}
