#pragma once
// The magic cube (window MagicCube, opened by the bag's cube button): ten recipes of eight kinds, each
// kind with its own panel of slots (random S jewels, soul dust, reinforce transfers, crystals, raid
// re-rolls). A run is confirmed by a connection check and played out in MagicCubeProgress, except the
// crystal recipes, which pay and produce at once.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/MagicCubeData.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ItemInfo;
class MagicCubeProductItem;
class MagicCubeProductMaterialItem;

class MagicCube : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult {
public:
    using Slot = engine::Ref<MagicCubeProductMaterialItem>;
    using ItemList = std::vector<std::shared_ptr<ItemInfo>>;
    static constexpr int64_t UNKNOWN_PRICE = 99999999;

    ItemWindowParts::List panel;  // the recipe list
    engine::Ref<widgets::Label> title, assetAmount, buttonLabel;
    engine::Ref<widgets::Sprite> assetIcon;
    engine::Ref<widgets::Button> button;
    // ---- normal kind
    engine::Ref<widgets::Sprite> productIcon;
    engine::Ref<widgets::Label> productTitle, productDescription, productMaterialTitle,
        materialAutoSelectLabel;
    engine::Ref<widgets::Grid> materialGrid;
    std::vector<Slot> materialItemList;
    // ---- one panel per kind; the raid kinds share the last
    std::array<engine::Ref<engine::GameObject>, 7> productUI;
    std::array<engine::Ref<widgets::Label>, 7> kindTitle, kindDescription;
    Slot sourceItem, targetItem, resultItem;                                               // kind 1
    Slot sourceItemB, targetItemB, ticketItemB, resultItemB;                               // kind 2
    Slot productCrystalMaterial1, productCrystalMaterial2, productCrystalResult;           // kind 3
    Slot productIceCrystalMaterial1, productIceCrystalMaterial2, productIceCrystalResult;  // kind 4
    Slot productReinforcedJewelOfBlessingMaterial1, productReinforcedJewelOfBlessingMaterial2,
        productReinforcedJewelOfBlessingResult;                                      // kind 5
    Slot combineRaidItemMaterial1, combineRaidItemMaterial2, combineRaidItemResult;  // kinds 6, 7
    std::array<std::array<engine::Ref<widgets::Label>, 4>, 7> slotTitle;  // by panel and slot index
    std::shared_ptr<ItemInfo> prevResultItem;                             // the item a transfer made
    std::unique_ptr<MagicCubeData> magicCubeData;
    std::vector<engine::Ref<MagicCubeProductItem>> productItemList;
    engine::Ref<MagicCubeProductItem> selectedProductItem;
    int totalMaterialReinforceLevel = 0;
    int materialCount = 0;
    eMagicCubeItemType selectedMagicCubeItemType = eMagicCubeItemType::Normal;

    void Show() override;
    void AddItem();
    void SetSelected(MagicCubeProductItem* row);
    void ShowProductInfo();
    void UpdateAmountText();
    int64_t GetNeedAmount() const;
    int GetTransformReinforceLevel() const;

    std::shared_ptr<ItemInfo> GetSourceItem() const;
    MagicCubeProductMaterialItem* GetTargetMaterialItem() const;
    MagicCubeProductMaterialItem* GetResultMaterialItem() const;
    MagicCubeProductMaterialItem* GetTicketMaterialItem() const;
    MagicCubeProductMaterialItem* GetMaterial1Item() const;
    MagicCubeProductMaterialItem* GetMaterial2Item() const;
    const MagicCubeInfo* GetSelectedCubeProductInfo() const;
    bool IsEnableButton() const;
    ItemList GetExcludeItemList() const;
    // The slots of the selected kind's panel, by index (the normal kind: its material slots).
    std::vector<MagicCubeProductMaterialItem*> GetSlots() const;

    void OnClick_AutoSelectMaterial();
    void OnClick_Run();
    void ConsumeMaterial();
    std::shared_ptr<ItemInfo> GetResultItem();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/MagicCube" and its row and slot templates

protected:
    void FixedUpdate() override;  // keeps the battle paused while the cube is open

private:
    std::vector<MagicCubeProductMaterialItem*> FixedSlots(eMagicCubeItemType kind) const;
    static int PanelOf(eMagicCubeItemType kind);
    static void LayOut(MagicCube& w, engine::GameObject* body);  // the window's controls where a finger finds them
    bool CheckSlots();
    void ShowRemoveButtons();
};
