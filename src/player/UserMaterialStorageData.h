#pragma once
// The ice kingdom's temporary material storage: boxes of materials dropped by the floors of the material
// and basement dungeons, each kept for 7 days until the player collects it; the fixed drop table that
// rolls a new box; one part of the save record.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "server/SaveRecords.h"

struct MaterialDropItemInfo {
    eItemID itemID{};
    eItemQuality itemQuality{};
    int dropPercentage = 0;     // chance in percent at level 0
    int maxDropPercentage = 0;  // the highest chance
    int maxAmount = 1;          // the most pieces one drop gives
};

class UserMaterialStorageData {
public:
    using Box = std::shared_ptr<UserMaterialStorageInfoClass>;

    static constexpr int KEEP_DAYS = 7;

    std::vector<Box> storageInfoList;                        // the boxes, oldest first
    std::vector<MaterialDropItemInfo> materialDropItemList;  // the drop table

    UserMaterialStorageData() { SetMaterialDropItemList(); }

    // Rolls one box for a cleared floor (factor 1 material dungeon, 2 basement dungeon); none when the
    // storage is full (false).
    bool AddNewitem(int level, int factor);
    // The boxes newest first; boxes whose time has run out are removed from the storage first.
    std::vector<Box> GetStorageList();
    std::vector<Box> GetMyStorageList() { return GetStorageList(); }
    void RemoveItem(const Box& item);

    std::string ToJson() const;
    // Appends the saved boxes. A text that is not an array of boxes changes nothing and answers false with
    // the reason in *error; "" changes nothing.
    bool SetData(std::string_view data, std::string* error = nullptr);
    void SetMaterialDropItemList();

    // The chance in percent that a table row drops at that floor level.
    static int GetDropChance(const MaterialDropItemInfo& row, int level);
};
