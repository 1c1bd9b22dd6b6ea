#pragma once
// The top asset bar: shown above open windows with a fixed set of cells (jewels, gold, reset tickets,
// silver, rebirth points, honour points). While shown it counts and pops the change effects; while hidden
// it only rewrites its numbers.
//
// The window stack and the data manager reach the one bar through the class-wide operations.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"

class AssetItem;

namespace widgets {
class Grid;
}

class TopAssetUI : public SingletonMono_Destroyable<TopAssetUI>, public iMessageBox {
public:
    static constexpr int SELF_CHECK_FRAMES = 60;  // the bar checks every this many frames whether to hide

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Grid> grid;
    std::array<engine::Ref<AssetItem>, 2> defaultAsset;  // [0] Jewel, [1] Gold
    std::vector<engine::Ref<AssetItem>> addedAssetList;
    engine::RoutineHandle ieAddAsset1, ieAddAsset2;
    engine::Ref<engine::GameObject> container;  // its activity is the bar's visibility
    engine::Ref<engine::GameObject> bg1, bg2;   // background on ordinary and on notch screens
    bool inited = false;
    static inline bool isShow = false;  // the bar is shown (what IsShow answers)

    static void Init();
    static void Show();  // the window stack, at every opening
    static void Hide();
    static bool IsShow();
    static void UpdateAsset(eAssetType asset);  // the data manager's refresh of jewels and gold
    static void UpdateAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount);  // forwarded by the main bar

    void AddAsset(const std::vector<eAssetType>& assets);
    AssetItem* GetAssetItem(eAssetType asset) const;
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static TopAssetUI* Current() { return current_.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void MakeMissingParts();
    void DoInit();
    void DoShow();
    void DoHide();
    void Refresh(eAssetType asset);
    void Report(eAssetType asset, int64_t prevAmount, int64_t updateAmount);
    static engine::Routine coAddAssets(TopAssetUI* self, std::vector<eAssetType> assets);
    static inline engine::Ref<TopAssetUI> current_;
};
