#pragma once
// The exclusion list of bulk extraction (window ExcludeItemSetting): catalogue items, by item id and
// quality, that extraction never offers. List 0 shows the offered items of the chosen kind and quality,
// list 1 the excluded ones; a row's button moves its item to the other list.
#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemVocabulary.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ExcludeItemSettingItem;
class ItemInfo;
struct ExcludeItemInfo;

class ExcludeItemSetting : public engine::Behaviour, public iWindowShow<> {
public:
    std::array<ItemWindowParts::List, 2> lists;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<widgets::Label>> tab1Label, tab2Label, tabTitle;
    std::vector<engine::Ref<widgets::Sprite>> tab1Border, tab2Border;
    int currentTab1Index = 0, currentTab2Index = 0;
    std::vector<engine::Ref<ExcludeItemSettingItem>> includeItemList, subItemList;
    eItemType selectedItemType = eItemType::Equipment;
    eEquipmentCategoryType selectedEquipmentCategoryType = eEquipmentCategoryType::Weapon;
    eItemQuality selectedItemQuality = eItemQuality::C;

    void Show() override;
    void SetTab1(int tabIndex, bool inited);
    void SetTab2(int tabIndex, bool inited);
    void SetItem(int tab1Index, int tab2Index);
    void AddItem();
    void ResetView();
    void UpdateLabel();
    int GetItemCount(eItemType itemType, eEquipmentCategoryType category) const;
    int GetItemCount(eItemType itemType, eItemQuality quality, eEquipmentCategoryType category) const;
    void AddExcludeItem(ExcludeItemSettingItem* row);
    void SubExcludeItem(ExcludeItemSettingItem* row);
    void UpdateItemList();
    void SaveExcludeItemList();

    static bool IsExcluded(const ItemInfo& item);  // id and quality are on the data manager's list
    static void RegisterTemplate();                // "Prefabs/MessageBox/ExcludeItemSetting"

private:
    std::vector<ExcludeItemInfo>& List() const;
};
