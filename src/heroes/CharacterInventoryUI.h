#pragma once
// The hero equipment window ("캐릭터 정보"): one purchased hero with the ten slots of its worn set, its
// stats and battle power, over the bag. The player switches heroes (previous, next, swipes), switches the
// hero's two equipment sets, equips the best bag items at once (the auto-equip window), takes every item
// off and deletes a hero. It is not a window of the window stack: it shows and hides itself, and holds
// the battle while it is open. One exists per game scene; the statics ask the live one.
#include <vector>

#include "core/DeviceManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class CharacterInfoItem;
class CharacterInventoryList;
class ItemInfo;
class UserCharacterInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class CharacterInventoryUI : public engine::Behaviour, public iMessageBox {
public:
    static inline bool show = false;                          // the window is open
    static inline UserCharacterInfo* selectedHero = nullptr;  // the hero the buttons act on (the roster owns it)

    engine::Ref<engine::GameObject> window, autoEquipFrame, itemLevelContainer;
    engine::Ref<widgets::Button> prev, next, autoEquip, deleteButton;
    std::vector<engine::Ref<widgets::Button>> slotFrame;  // the two set buttons
    engine::Ref<widgets::Label> autoEquipLabel, title, allUnEquipLabel, deleteLabel, currentReinforceLevel,
        totalReinforceLevel;
    engine::Ref<CharacterInfoItem> characterInfoItem;
    engine::Ref<CharacterInventoryList> characterInventoryList;

    // ---- what the bag, the main overlay and the item windows ask
    static void Init();  // subscribes the swipes; the bag's initialisation calls it once
    static void ShowOrHide();
    static void Hide();
    static bool IsShow() { return show; }
    static void BattleUpdate();
    static UserCharacterInfo* GetSelectedHero() { return selectedHero; }
    static bool IsExistAutoEquipItem(UserCharacterInfo& hero);
    static bool CanEquipItem(const ItemInfo& item);
    static CharacterInventoryUI* Live();                 // the scene's window, or null
    static CharacterInfoItem* GetCharacterInfoItem();    // its hero panel, or null
    static void UpdateAutoEquipButtonIfShown();

    void Show();
    void DoHide();
    void SetCharacterInventory(UserCharacterInfo* hero);
    void SetCharacterItem(UserCharacterInfo* hero);
    void SetPrev();
    void SetNext();
    UserCharacterInfo* GetPrevHero() const;
    UserCharacterInfo* GetNextHero() const;
    std::vector<UserCharacterInfo*> GetHeroListForScroll() const;
    void UpdateButton();
    void UpdateSlotButton();
    void UpdateAutoEquipButton();
    void UpdateReinforceLevelInfo();
    void ShowAutoEquipArrow();
    void DeviceManager_wipeEvent(eSwipeDirection direction);
    bool IsPosInBox() const;  // the touch began on the hero list

    void OnClick_Hide();
    void OnClick_AutoEquip();
    void OnClick_AllUnEquip();
    void OnClick_Delete();
    void OnClick_Prev();
    void OnClick_Next();
    void OnClick_Slot1();
    void OnClick_Slot2();
    void OnClick_CurrentReinforceLevel();
    void OnClick_TotalReinforceLevel();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The window made in code under `parent` (what the scene places), hidden.
    static CharacterInventoryUI* Create(engine::GameObject* parent);

protected:
    void Awake() override;

private:
    static inline engine::Ref<CharacterInventoryUI> live_;
    static inline bool swipesSubscribed_ = false;
    void SetActiveSet(int index);
    static bool InReinforceSumGroup();
};
