#pragma once
// The lists of the battle menu's dungeon and raid tabs: one row per record with its looks and its drops.
// A row's enter opens the level window of its record (the raid only from forest stage 1000 on server
// groups 5 and above). The lists fill once, a moment after the menu's set-up.
#include <array>
#include <memory>
#include <vector>

#include "battlemenu/DungeonInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"

class RaidDropItem;
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class DungeonItem : public engine::Behaviour {
public:
    static constexpr int DROP_ICONS = 5;

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, rewardLabel;
    engine::Ref<engine::GameObject> reward1Container, reward2Container, enterFrame, lastDungeonReward;
    ItemWindowParts::List raidList;  // the raid's scrolling drop list
    std::array<engine::Ref<widgets::Sprite>, DROP_ICONS> dropIcon;
    std::vector<engine::Ref<RaidDropItem>> raidDropItems;
    std::shared_ptr<DungeonInfo> dungeon;
    std::vector<ItemInfo::Ptr> dropItem;

    void Init(std::shared_ptr<DungeonInfo> record);
    void AddDropItem();
    void ResetView();
    void OnClick_Enter();
    void OnClick_Reward(int k);  // the tooltip of drop icon k (0 .. 4)

protected:
    void Awake() override;

private:
    void MakeParts();
};

// The dungeon tab's list and the raid tab's list differ only in the records they show.
class DungeonListMenu : public engine::Behaviour {
public:
    static constexpr float FILL_DELAY = 0.1f;

    ItemWindowParts::List list;
    std::vector<engine::Ref<DungeonItem>> rows;

    void Init();
    void UpdatePanelSize();
    void AddDungeonList();
    void ResetView();

protected:
    void Awake() override;
    virtual std::vector<std::shared_ptr<DungeonInfo>> Records() const = 0;

private:
    bool subscribed_ = false;
};

class DungeonMenu : public DungeonListMenu {
public:
    // The guide arrow on the first row's enter while the dungeon-clear mission is current.
    void ShowQuestArrow();

protected:
    std::vector<std::shared_ptr<DungeonInfo>> Records() const override;
};

class RaidMenu : public DungeonListMenu {
protected:
    std::vector<std::shared_ptr<DungeonInfo>> Records() const override;
};
