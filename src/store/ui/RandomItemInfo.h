#pragma once
// The odds lists the cash rows' help buttons open before a purchase: what a box can give, in one, two or
// three groups with their chances. Rows are made 0.1 s after opening.
#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "ui/iWindowShow.h"

// One row: the item at +30 with its count, name and icon (RandomItemInfoItem), or icon and short name only
// (RandomItemInfoItem2, short = true).
class RandomItemInfoItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "RandomItemInfoItem";
    static constexpr const char* SHORT_TEMPLATE_NAME = "RandomItemInfoItem2";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> reinforce, title, count;
    ItemInfo::Ptr item;

    void Init(ItemInfo::Ptr shown, bool shortRow);
    void OnClick_Info();
};

// The three windows differ only in their groups, chances and rows.
class RandomItemInfoBase : public engine::Behaviour {
public:
    static constexpr float ROWS_DELAY = 0.1f;
    static constexpr int MAX_GROUPS = 3;

    std::array<ItemWindowParts::List, MAX_GROUPS> lists;
    std::array<engine::Ref<widgets::Label>, MAX_GROUPS> dropRate;
    engine::Ref<widgets::Label> title, info;
    std::array<std::vector<ItemInfo::Ptr>, MAX_GROUPS> groups;

    void AddItem();

protected:
    void Open(std::vector<std::vector<ItemInfo::Ptr>> given, const std::vector<int>& chances, bool shortRows,
              float clipY);
    static engine::GameObject* Make(engine::GameObject* parent, const std::string& name, int groups);

private:
    bool shortRows_ = false;
    float clipY_ = 0;
    int used_ = 0;
};

class RandomItemInfo : public RandomItemInfoBase, public iWindowShow<const std::vector<ItemInfo::Ptr>&, const std::vector<ItemInfo::Ptr>&> {
public:
    void Show(const std::vector<ItemInfo::Ptr>& list1, const std::vector<ItemInfo::Ptr>& list2) override;
    static void RegisterTemplate();
};

class RandomItemInfo2 : public RandomItemInfoBase, public iWindowShow<const std::vector<ItemInfo::Ptr>&> {
public:
    void Show(const std::vector<ItemInfo::Ptr>& list) override;
    static void RegisterTemplate();
};

class RandomItemInfo3 : public RandomItemInfoBase,
                        public iWindowShow<const std::vector<ItemInfo::Ptr>&, const std::vector<ItemInfo::Ptr>&,
                                           const std::vector<ItemInfo::Ptr>&> {
public:
    void Show(const std::vector<ItemInfo::Ptr>& list1, const std::vector<ItemInfo::Ptr>& list2,
              const std::vector<ItemInfo::Ptr>& list3) override;
    static void RegisterTemplate();
};
