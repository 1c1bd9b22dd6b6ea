#pragma once
// One cell of an asset bar: a currency's (or a bag item's) icon and its amount. A change counts the number
// from the previous amount to the current one over 0.5 s along the cell's curve.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"

class ItemInfo;
enum class eAtlasType : int32_t;

namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class AssetItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AssetItem";  // under the UI template group
    static constexpr float PLAY_TIME = 0.5f;                   // seconds of the count

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount;
    engine::AnimationCurve curve;  // easing of the count over its normalised time
    eAssetType asset = eAssetType::Jewel;
    std::shared_ptr<ItemInfo> item;  // the item of an item cell
    engine::RoutineHandle ieUpdateAsset;

    void Init(eAssetType asset);
    void Init(const std::shared_ptr<ItemInfo>& item);
    eAssetType GetAssetType() const { return asset; }
    std::shared_ptr<ItemInfo> GetItem() const { return item; }
    engine::Vector3 GetIconPos() const;  // the icon's world position

    void JustUpdate();                        // the current amount, at once
    void UpdateAssetAmount(int64_t prevAmount);  // counts from prevAmount to the current amount
    void OnClick_Info();

    int64_t GetCurrentAmount() const;  // the bag count of an item cell, else the held amount
    std::string GetAmountText(int64_t value) const;

    // The template "Prefabs/UI/AssetItem", registered when it is not yet.
    static void RegisterTemplate();
    // A fresh cell from the template under `parent` (scale one, position zero); null when it cannot be made.
    static AssetItem* CreateCell(engine::GameObject* parent);

    // What both asset bars do with their cell lists.
    using CellList = std::vector<engine::Ref<AssetItem>>;
    // The two fixed cells (Jewel, Gold) under `parent`, made where the scene did not set them.
    static void MakeFixedCells(std::array<engine::Ref<AssetItem>, 2>& fixed, engine::GameObject* parent);
    // The two fixed cells (Jewel, Gold) set up and listed first; the list starts over.
    static void InitFixedCells(const std::array<engine::Ref<AssetItem>, 2>& fixed, CellList& list);
    // A cell under `grid` for each asset not shown yet, then the grid laid out again.
    static void AddCells(widgets::Grid& grid, const std::vector<eAssetType>& assets, CellList& list);
    static AssetItem* FindCell(const CellList& list, eAssetType asset);

protected:
    void Awake() override { MakeMissingParts(); }

private:
    void MakeMissingParts();
    void SetIcon(eAtlasType atlas, const std::string& sprite);  // eAtlasType: the item vocabulary's
    static engine::Routine coUpdateAsset(AssetItem* self, int64_t prev, int64_t target);
};
