#pragma once
// The main screen's asset bar: jewels and gold always, then the cells the current tab view asks for
// (currencies or bag items). The data manager reports every currency change to it and the bag every
// item change; the bar counts the cell to the new amount and, while no window is open, pops the change
// effect at the cell. A touch opens the asset list.
//
// The data manager and the bag reach the one bar through the class-wide reports; a report before the bar
// exists changes nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"

class ItemInfo;

class AssetItem;

namespace widgets {
class Grid;
}

class AssetUI : public SingletonMono_Destroyable<AssetUI>, public iMessageBox {
public:
    static constexpr size_t MAX_CELLS_FOR_ADD = 3;  // a request is ignored once the bar holds this many cells

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Grid> grid;                     // holds the added cells
    std::array<engine::Ref<AssetItem>, 2> defaultAsset;  // [0] Jewel, [1] Gold
    std::vector<engine::Ref<AssetItem>> addedAssetList;  // every cell in display order, the fixed two first
    engine::RoutineHandle ieAddAsset1, ieAddAsset2;      // the running adds of currencies and of items

    static void Init();  // the overlay's set-up: fixed cells, no added ones
    void ClearAddedAsset();
    void AddAsset(const std::vector<eAssetType>& assets);
    void AddAsset(const std::vector<std::shared_ptr<ItemInfo>>& items);
    AssetItem* GetAssetItem(eAssetType asset) const;
    AssetItem* GetAssetItem(const ItemInfo& item) const;  // same id and quality
    engine::Vector3 GetAssetWorldPos(eAssetType asset) const;  // in the battle field's world; zero without a cell

    // The change reports (the data manager's and the bag's).
    static void UpdateAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount);
    static void UpdateAsset(const ItemInfo& item, int64_t prevAmount, int64_t updateAmount);

    void OnClick_Item();  // opens the asset list
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static AssetUI* Current() { return current_.get(); }  // the bar, or null before it exists

protected:
    void Awake() override;

private:
    void MakeMissingParts();
    void DoInit();
    void ReportAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount);
    void ReportItem(const ItemInfo& item, int64_t prevAmount, int64_t updateAmount);
    static engine::Routine coAddAssets(AssetUI* self, std::vector<eAssetType> assets);
    static engine::Routine coAddItems(AssetUI* self, std::vector<std::shared_ptr<ItemInfo>> items);
    static inline engine::Ref<AssetUI> current_;
};
