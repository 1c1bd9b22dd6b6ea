#pragma once
// The reinforce window ("아이템 강화", window ItemReinforce): one try at the next reinforce level of an item
// or of the jewel in its socket, paid with materials and optional blessing jewels (+3 points each). A try
// at 100 % is applied here at once; any other goes to the progress window, which rolls it. It also leads
// to continuous reinforce, the material shop, the rate test and the limit upgrade.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ReinforceView.h"
#include "itemui/eReinforceMaterialType.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ItemReinforce : public engine::Behaviour,
                      public ReinforceView,
                      public iWindowShow<std::shared_ptr<ItemInfo>, bool, bool>,
                      public iMessageBox,
                      public iWWWResult {
public:
    static constexpr int JEWEL_PERCENT = 3;       // points one blessing jewel adds
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    std::shared_ptr<ItemInfo> item;  // the opened item
    bool reinforceSocket = false;    // the try works on the jewel in the item's socket
    int jewelCount = 0;

    engine::Ref<Item> jewel;
    engine::Ref<widgets::Label> successAmount, successRate, okButtonLabel, title;
    engine::Ref<widgets::Button> successRateMaxButton, successRatePlusButton, successRateMinusButton, reinforceButton,
        continuityReinforceButton;
    engine::Ref<engine::GameObject> reinforceFrame;

    void Show(std::shared_ptr<ItemInfo> item, bool reinforceSocket, bool needToShowQuestArrow) override;
    std::shared_ptr<ItemInfo> GetReinforceItem() const;
    eReinforceMaterialType GetReinforceMaterialType() const;
    int GetSuccessPercentage(bool withOutFailedPlus) const;
    bool CanImmediatelyReinforcement() const;
    void SetMaterialType();
    void UpdateCount();
    void SetMaxJewel();
    void ConsumeMaterial();

    void OnClick_MaterialPlus1();
    void OnClick_MaterialPlus2();
    void OnClick_PurchaseJewel();
    void OnClick_MaxSuccessRate();
    void OnClick_PlusSuccessRate();
    void OnClick_MinusSuccessRate();
    void OnClick_Reinforce();
    void OnClick_ReinforceTest();
    void OnClick_ContinuityReinforce();
    void OnClick_UpgradeLimitReinforceLevel();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

    // ---- the rules both reinforce windows share
    static eReinforceMaterialType MaterialTypeOf(const ItemInfo& reinforced);
    static int MaterialCountOf(eReinforceMaterialType type) { return type == eReinforceMaterialType::Type2 ? 3 : 2; }
    // Material `index` of a try as the slot shows it (a catalogue copy) and the count one try needs.
    static std::shared_ptr<ItemInfo> MaterialOf(const ItemInfo& reinforced, int index);
    static int NeedCountOf(const ItemInfo& reinforced, int index);
    static bool IsEnoughMaterial(const ItemInfo& reinforced);
    static void ConsumeMaterialOf(const ItemInfo& reinforced);  // the materials of one try, no jewels
    // The outcome of a rolled try: a success raises the level (never past the player's limit) and clears
    // the failures, a failure counts one more.
    static void ApplyTry(ItemInfo& reinforced, bool success);
    static void CountReinforceArchivement(const ItemInfo& reinforced);
    // After the forced save of a valuable try: on a failed save the error toast and the top window closed
    // with Cancel (the applied try stays); true then.
    static bool CloseOnFailedSave(engine::GameObject* window);
    // Redraws the opened item's slot and the bag's detail popup after a change, and the shown hero's panel
    // when asked.
    static void RefreshAfterChange(const ItemInfo& item, bool heroPanel);
    static void RefreshHeroPanel();  // only while the hero equipment window shows a hero

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemReinforce"

private:
    engine::Ref<widgets::Label> continuityLabel_, maxLabel_, testLabel_;
    void ShowItemReinforceQuestArrow();
};
