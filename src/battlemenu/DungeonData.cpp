/*
 * Holds the dungeon records in one fixed list, from which the getters pick by flag or type, and
 * saves and loads them by position.
 */
#include "battlemenu/DungeonData.h"

#include "codec/Json.h"

DungeonData::DungeonData() {
    // This order is part of the save format, since SetData matches by index; moving a type would
    // give its level to another record.
    for (eDungeonType type : {eDungeonType::Swamp, eDungeonType::DragonLair, eDungeonType::Hell, eDungeonType::PersonalRaid})
        dungeonList.push_back(std::make_shared<DungeonInfo>(type, type != eDungeonType::PersonalRaid));
    for (const auto& d : dungeonList) d->AddRewardItem();
}

std::vector<std::shared_ptr<DungeonInfo>> DungeonData::GetDungeonList() const {
    std::vector<std::shared_ptr<DungeonInfo>> list;
    for (const auto& d : dungeonList)
        if (d->isDungeon) list.push_back(d);
    return list;
}

std::vector<std::shared_ptr<DungeonInfo>> DungeonData::GetRaidList() const {
    std::vector<std::shared_ptr<DungeonInfo>> list;
    for (const auto& d : dungeonList)
        if (!d->isDungeon) list.push_back(d);
    return list;
}

std::shared_ptr<DungeonInfo> DungeonData::GetDungeon(eDungeonType type) const {
    for (const auto& d : dungeonList)
        if (d->dungeonType == type) return d;
    return nullptr;
}

std::string DungeonData::ToJson() const {
    std::vector<DungeonInfoClass> saved;
    // The cast copies only the wire base, so what DungeonInfo adds stays out of the save.
    for (const auto& d : dungeonList) saved.push_back(static_cast<const DungeonInfoClass&>(*d));
    return codec::ToJsonText(saved);
}

bool DungeonData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    std::vector<DungeonInfoClass> saved;
    // Parsing into a separate list means a refused text leaves the records untouched.
    if (!codec::FromJsonText(data, saved, error)) return false;
    // clearDate is never taken over: the raid stays open.
    for (size_t i = 0; i < saved.size() && i < dungeonList.size(); ++i) dungeonList[i]->maxClearLevel = saved[i].maxClearLevel;
    return true;
}

void DungeonData::Update() {
    for (const auto& d : dungeonList) d->Update();
}
