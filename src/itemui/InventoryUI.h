#pragma once
// The bag: the inventory tab of the main menu. It frames the item grid of the inventory manager and the
// rune slots of the rune inventory manager, sells bag rows and rune slots for jewels, switches the two
// rune pages, opens the item windows and guides the beginner missions. Opening an item hides the bag
// panel and shows the item detail popup in its place.
#include <array>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class DetailItemInfo;
class ItemInfo;
class RuneSlot;

namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class InventoryUI : public SingletonMono_Destroyable<InventoryUI>, public iMenu, public iMessageBox {
public:
    static constexpr int MAX_TOTAL_RUNE_SLOT_COUNT = 6;  // the rune row stops growing here
    static constexpr int MAX_TOTAL_ROW_COUNT = 25;       // the bag stops growing here
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> main;  // the bag panel; shown while the tab is open
    engine::Ref<DetailItemInfo> detailItemInfo;
    engine::Ref<widgets::Label> amountForAddRuneSlot, titleForAddInventorySlot, amountForAddInventorySlot;
    engine::Ref<engine::GameObject> expandRuneButton;
    static inline engine::Ref<engine::GameObject> expandInventoryButton;  // kept after the bag's last cell
    engine::Ref<engine::GameObject> characterInventoryMenu, itemExtractMenu, newIcon;
    std::array<engine::Ref<widgets::Sprite>, 2> runeSlotFrame;  // the page buttons
    engine::Ref<widgets::Grid> runeGrid;                        // holds the rune slots
    std::vector<engine::Ref<RuneSlot>> runeSlotList;

    static inline int newEquipChecks = 0;      // new-equipment checks asked for
    static inline int expandButtonChecks = 0;  // expansion-button refreshes asked for

    // ---- the calls of the main overlay, the main menu and the managers
    static void Init();          // once, when the main overlay starts: the bag, the runes, the buttons
    static void BattleUpdate();  // every battle tick
    static void HideAll();       // the detail popup and the hero equipment window
    static void CheckExistNewEquip();
    static void CheckExpandButton();
    static void UpdateRuneSlots();  // the rune slots follow the rune inventory manager's slots
    static bool IsShowDetailItemInfo();
    static void CloseDetailItemInfo();

    // ---- the tab
    void Show(bool reload) override;
    void Hide() override;
    bool IsShow() const;
    void JustShow(bool resetView);
    void ShowItemInfo(std::shared_ptr<ItemInfo> item);
    void UpdateItemInfo();
    void UpdateSlotButton();
    void UpdateExpandSlotPrice();
    bool IsEnableAutoExtract() const;  // the auto-extract boost's icon exists and is switched on

    // ---- guide arrows
    void ShowQuestArrow();
    void ShowAutoEquipQuestArrow();
    void ShowRuneEquipQuestArrow();
    void ShowItemExtractQuestArrow();
    void ShowItemReinforceQuestArrow();

    // ---- buttons
    void OnClick_OpenCharacterInventory();
    void OnClick_MagicCube();
    void OnClick_ItemConvert();
    void OnClick_MaterialStore();
    void OnClick_Sort();
    void OnClick_AllEquipment();
    void OnClick_AutoSell();
    void OnClick_Sell();
    void OnClick_HelpRune();
    void OnClick_InventoryRowExpand();
    void OnClick_RuneInventoryColExpand();
    void OnClick_RuneSlot1();
    void OnClick_RuneSlot2();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override;

private:
    static inline engine::Ref<InventoryUI> live_;  // the bag once it woke; the statics never create it
    bool inited_ = false;  // the new-equipment check waits for the loaded bag
    void MakeMissingParts();
    void LayOut();
    void FrameBagGrid();
    void FitBagView();
    void DoInit();
    void CheckRuneExpandButton();
    void CheckInventoryExpandButton();
    void DoCheckExistNewEquip();
    void DoUpdateRuneSlots();
    void OnClick_RuneSlot(int page);
    void Open(eMessageBoxType type, bool ignoredWhileHeroEquipment);
};
