#pragma once
// The item detail popup: one item in full with every action on it (lock, socket and jewel, reinforce,
// promotion, synthesis, conversion, enchant, upgrade information, equip and unequip, extraction and
// discarding). Not a window of the window stack: the bag and the kingdom storage each hold one and show it
// in place of their own panel; the action windows it opens report back to it. On the world map only the
// extract or discard button stays.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class ItemInfo;

namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class DetailItemInfo : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 300;
    static constexpr int SOCKET_PRICE = 500;  // jewels

    engine::Ref<engine::GameObject> window;  // the body; shown while open
    engine::Ref<widgets::Sprite> lockIcon, icon, qualityFrame, frame;
    engine::Ref<widgets::Label> title, reinforce, count, content, statInfo;
    engine::Ref<engine::GameObject> countContainer;
    engine::Ref<widgets::Label> socketCreateLabel, socketEquipLabel, reinforceLabel, reinforceJewelryLabel, promoteLabel,
        synthesisLabel, convertLabel, combinationLabel, button1Label, button2Label, buttonUpgradeLabel;
    engine::Ref<widgets::Button> buttonUpgradeFrame, button1Frame, button2Frame;
    engine::Ref<engine::GameObject> button1, button2, button3;
    engine::Ref<engine::GameObject> itemSocketCreateButton, itemSocketEquipButton, itemReinforceButton,
        itemReinforceJewelryButton, itemPromotionButton, itemSynthesisButton, itemConvertButton, itemCombinationButton;
    engine::Ref<widgets::Button> socketCreateButton, socketEquipButton, reinforceButton, reinforceJewelryButton,
        promotionButton, synthesisButton;
    engine::Ref<engine::GameObject> itemReinforceFrame;
    engine::Ref<engine::GameObject> socketContainer, socketItemContainer;
    engine::Ref<widgets::Sprite> socketIcon;
    engine::Ref<widgets::Label> socketReinforce;
    engine::Ref<engine::GameObject> enchantContainer;
    engine::Ref<widgets::Label> enchantLabel;
    std::shared_ptr<ItemInfo> item;  // the record shown (owned by its list)

    void Show(std::shared_ptr<ItemInfo> item);
    void UpdateInfo();
    void Hide();
    void Close();
    bool IsShow() const;
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    void UpdateItemLock();
    void AllButtonHide();
    void UpdateHeroInfo();
    void SetSocketItem(const std::shared_ptr<ItemInfo>& jewelryItem);
    void ItemSell();
    void DoItemDelete();
    void DoCreateSocket();

    void OnClick_ItemLock();
    void OnClick_CreateSocket();
    void OnClick_EquipSocket();
    void OnClick_Reinforce();
    void OnClick_ReinforceJewelry();
    void OnClick_Promote();
    void OnClick_Synthesis();
    void OnClick_Convert();
    void OnClick_Enchant();
    void OnClick_UpgradeInfo();
    void OnClick_Button1();
    void OnClick_Button2();
    void OnClick_Close();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The stat lines of one item (every stat from Attack to MagicDamageReduce, value then percentage), the
    // names read for `nameItemID`; a jewel's lines carry their rating.
    static std::string StatLines(const ItemInfo& item, bool asJewel, int nameItemID);

protected:
    void Awake() override;

private:
    void MakeMissingParts();
    void LayOut();
    void RedrawSlot();
    void FillEquipment(ItemInfo& record);
    void FillOther(ItemInfo& record);
    static void ToastText(const std::string& text);
};
