#pragma once
// The whole save record: one member per data part, each holding that part's own JSON text. It travels as
// packed text (the save upload's "Data", the load reply). A missing or null part is handed on as it comes.
#include <optional>
#include <string>

#include "codec/Record.h"

struct SaveDataClass {
    std::optional<std::string> _userSaveData;
    std::optional<std::string> _userCharacterData;
    std::optional<std::string> _userInventoryData;
    std::optional<std::string> _userStorageData;
    std::optional<std::string> _userRuneInventoryData;
    std::optional<std::string> _userArtifactData;
    std::optional<std::string> _questData;
    std::optional<std::string> _dungeonData;
    std::optional<std::string> _storeData;
    std::optional<std::string> _mailData;
    std::optional<std::string> _archivementData;
    std::optional<std::string> _missionData;
    std::optional<std::string> _worldMapDungeonData;
    std::optional<std::string> _worldMapNPCData;
    std::optional<std::string> _specialMarketData;
    std::optional<std::string> _worldMapMinerData;
    std::optional<std::string> _dailyQuestData;
    std::optional<std::string> _islandStorageData;
    std::optional<std::string> _restorePurchaseData;
    std::optional<std::string> _materialStorageData;
    std::optional<std::string> _iceKingdomMineData;
    CODEC_RECORD(SaveDataClass, _userSaveData, _userCharacterData, _userInventoryData, _userStorageData,
                                _userRuneInventoryData, _userArtifactData, _questData, _dungeonData, _storeData,
                                _mailData, _archivementData, _missionData, _worldMapDungeonData,
                                _worldMapNPCData, _specialMarketData, _worldMapMinerData, _dailyQuestData,
                                _islandStorageData, _restorePurchaseData, _materialStorageData,
                                _iceKingdomMineData)
};
