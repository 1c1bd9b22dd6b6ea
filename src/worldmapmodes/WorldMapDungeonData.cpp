/*
 * Keeps one record per dungeon level and turns their saved part into JSON text and back. The
 * constructor fills the list in level order, so level n sits at index n - 1, and loading
 * overwrites saved fields in place.
 */
#include "worldmapmodes/WorldMapDungeonData.h"

#include "battle/UnitManager.h"
#include "codec/Json.h"
#include "core/UtilTime.h"

WorldMapDungeonData::WorldMapDungeonData() {
    for (int level = 1; level <= DUNGEON_COUNT; ++level) dungeonList.push_back(std::make_shared<WorldMapDungeonInfo>(level));
}

std::string WorldMapDungeonData::GetRepresentationUnitName(int dungeonLevel) const {
    if (dungeonLevel < 1 || dungeonLevel > static_cast<int>(dungeonList.size())) return {};
    return UnitManager::GetUnitName(dungeonList[static_cast<size_t>(dungeonLevel - 1)]->representationUnit);
}

void WorldMapDungeonData::SetPos(int index, engine::Vector3 pos) {
    if (index >= 0 && index < static_cast<int>(dungeonList.size())) dungeonList[static_cast<size_t>(index)]->SetPos(pos);
}

std::string WorldMapDungeonData::ToJson() const {
    std::vector<WorldMapDungeonInfoClass> saved;
    for (const auto& dungeon : dungeonList) saved.push_back(static_cast<const WorldMapDungeonInfoClass&>(*dungeon));
    return codec::ToJsonText(saved);
}

bool WorldMapDungeonData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    std::vector<WorldMapDungeonInfoClass> saved;
    if (!codec::FromJsonText(data, saved, error)) return false;
    if (saved.size() > dungeonList.size()) saved.resize(dungeonList.size());  // further elements are ignored
    // All entries are checked before the first one is written, so a bad time text leaves every
    // dungeon as it was.
    for (const WorldMapDungeonInfoClass& entry : saved) {
        if (Util::ReadTimeText(entry.lastClearedTime, "_worldMapDungeonData: lastClearedTime") &&
            Util::ReadTimeText(entry.canConvertTime, "_worldMapDungeonData: canConvertTime"))
            continue;
        if (error) *error = "a dungeon time is not a time text";
        return false;
    }
    for (size_t i = 0; i < saved.size(); ++i) {
        // Assigns only the base class part, which keeps the units and rewards the constructor took
        // from the table. CheckCanConvert then gives a won dungeon without an exchange time its
        // first one.
        static_cast<WorldMapDungeonInfoClass&>(*dungeonList[i]) = saved[i];
        dungeonList[i]->CheckCanConvert();
    }
    return true;
}
