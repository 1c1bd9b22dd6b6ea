#pragma once
// The upgrade information ("아이템 업그레이드 정보", window ItemUpgradeInfo): a read-only table of an item at
// every reinforce level from +0 to +80 for the quality grade chosen by tab. For a rune the higher grades
// show the runes it becomes by promotion; a grade without such a rune has its tab disabled.
#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ItemInfo;
class ItemUpgradeInfoItem;

class ItemUpgradeInfo : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    static constexpr engine::Color DISABLED_TAB{86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 1};

    std::shared_ptr<ItemInfo> item;
    int currentTabIndex = -1;
    std::array<std::shared_ptr<ItemInfo>, 4> runeItems{};  // a rune's rune of each grade (index = quality)
    std::vector<engine::Ref<widgets::Button>> tabButton;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<ItemUpgradeInfoItem>> rows;  // the rows of the tab shown

    void Show(std::shared_ptr<ItemInfo> item) override;
    void ShowTab(int tabIndex);
    void OnClick_Tab1() { ShowTab(0); }
    void OnClick_Tab2() { ShowTab(1); }
    void OnClick_Tab3() { ShowTab(2); }
    void OnClick_Tab4() { ShowTab(3); }
    void AddItem();
    void ResetView();
    std::shared_ptr<ItemInfo> GetItem() const;
    bool IsTabEnabled(int tabIndex) const;

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemUpgradeInfo"

private:
    void FillRuneItems();
};
