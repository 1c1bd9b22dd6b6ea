#pragma once
// The hero panel: portrait, name, the 14 stats, battle power and the ten equipment slot widgets of the
// hero's worn set. Its equip operations are the only way the hero windows and the item windows change a
// hero's equipment; the equipment window owns one, another player's profile shows a hero with another.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemVocabulary.h"
#include "server/WireEnums.h"

class Item;
class ItemInfo;
class UserCharacterInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class CharacterInfoItem : public engine::Behaviour {
public:
    using ItemPtr = std::shared_ptr<ItemInfo>;
    static constexpr int SLOT_COUNT = 10;

    UserCharacterInfo* hero = nullptr;  // the roster owns it
    bool showItemDetailInfo = false;    // a slot tap opens the detail popup rather than a tooltip
    eUserInfoType userInfoType = eUserInfoType::Normal;  // which bonuses the stat texts count

    std::array<engine::Ref<engine::GameObject>, SLOT_COUNT> slot;  // anchors, one per eEquipSlotType
    std::array<engine::Ref<Item>, SLOT_COUNT> itemSlot;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> heroName, statType, statValue, battlePowerLabel, battlePowerValue;

    void SetHero(UserCharacterInfo* hero, bool showItemDetailInfo, eUserInfoType userInfoType);
    void UpdateInfo();      // stats and battle power, then the equipment window's auto-equip button
    void UpdateItemSlot();  // every slot widget that holds an item redraws
    UserCharacterInfo* GetHero() const { return hero; }

    // ---- equip operations (items: bag records unless said otherwise)
    void SetSingleEquipItem(const ItemPtr& item, bool updateInfo);
    void SetSingleEquipItem(const ItemPtr& item, eEquipSlotType slot, bool updateInfo);
    void SetEquipItem(const ItemPtr& item, eEquipSlotType slot, bool updateInfo);  // item: a record to wear
    void SetEquipItem(const ItemPtr& item, bool updateInfo);
    // An equipped record off its hero into the bag; false (and still worn) when the bag refuses it.
    bool RemoveItem(const ItemPtr& item, bool updateInfo);
    void SetAutoEquipItem(const std::vector<ItemPtr>& items);

    // The battle-power text: above 10,000,000 the thousands with "a", else the whole number.
    static std::string BattlePowerText(int64_t battlePower);
    // Equipped record `worn` and bag record `bag` exchange the item's own members; both keep their places.
    static void ExchangeItemInfo(ItemInfo& worn, ItemInfo& bag);

    // The panel made in code under `parent` (what the scene places).
    static CharacterInfoItem* Create(engine::GameObject* parent);

private:
    void CreateItemSlot();
    void ShowInSlot(const ItemPtr& record, eEquipSlotType slot);
};
