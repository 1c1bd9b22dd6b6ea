#pragma once
// The level window of a battle-menu dungeon or the raid: one row per level from the highest open level
// down (at most 11, 16 or 21 rows by how high that level is). A row below the highest open level sweeps
// its rewards without a battle; the top row enters the battle. The window can lower the highest open level
// by 10.
#include <array>
#include <memory>
#include <vector>

#include "battlemenu/DungeonInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

class SelectDungeonLevel;

// One icon of a raid row's drop list: the item and how many drop.
class SelectDungeonLevelDropItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> dropInfo;
    std::shared_ptr<ItemInfo> item;

    void Init(std::shared_ptr<ItemInfo> dropItem, int itemCount);
    void OnClick();

protected:
    void Awake() override;
};

class SelectDungeonLevelItem : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr int DROP_ICONS = 5;

    engine::Ref<widgets::Label> title, button, ticketAmount, dropRateTitle;
    engine::Ref<widgets::Button> enterButton;
    engine::Ref<widgets::Sprite> icon, ticketIcon;
    std::array<engine::Ref<widgets::Sprite>, DROP_ICONS> dropIcon;
    std::array<engine::Ref<widgets::Label>, DROP_ICONS> dropRateLabel;
    engine::Ref<engine::GameObject> reward1Container, reward2Container, lastDungeonReward;
    ItemWindowParts::List raidList;  // the raid's drop list
    std::vector<engine::Ref<SelectDungeonLevelDropItem>> raidDropItems;
    std::vector<std::shared_ptr<ItemInfo>> dropItem = std::vector<std::shared_ptr<ItemInfo>>(DROP_ICONS);
    engine::Ref<SelectDungeonLevel> selectDungeonLevel;
    std::shared_ptr<DungeonInfo> dungeon;
    int level = 0;

    void Init(SelectDungeonLevel* parent, std::shared_ptr<DungeonInfo> record, int rowLevel);
    int GetNeedTicketAmount() const { return dungeon && !dungeon->isDungeon ? 2 : 1; }
    bool IsSweep() const { return dungeon && level < dungeon->maxClearLevel; }
    void AddDropItem();  // the raid row's drop list, a moment after the row
    void ResetView();
    void OnClick_Reward(int k);  // the tooltip of drop icon k (0 .. 4)
    void OnClick_Enter();
    void ConsumeTicket(bool forceSave);
    void StartDungeon();
    void EnterRaid();
    void StartRaid();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void Awake() override;

private:
    void SetWindowButtons(bool enable);
};

class SelectDungeonLevel : public engine::Behaviour, public iMessageBox {
public:
    static constexpr float FILL_DELAY = 0.1f;  // the rows come a moment after the window shows

    std::shared_ptr<DungeonInfo> dungeon;
    std::vector<engine::Ref<SelectDungeonLevelItem>> list;  // the rows shown, highest level first
    ItemWindowParts::List rows;  // the clipped panel and its grid
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title;
    engine::Ref<widgets::Button> closeButton, levelDownButton;

    // The rows' count limit for a highest open level: 11 up to 200, 16 up to 300, 21 above.
    static int RowLimit(int maxClearLevel);

    void Show(std::shared_ptr<DungeonInfo> record);
    void AddItem();
    void UpdatePanelSize();  // fits the panel to the main overlay's content frame again
    void ResetView();
    void SetEnableButton(bool enable);
    void SetButtonEnable(bool enable) { SetEnableButton(enable); }
    void SetHide() { gameObject()->SetActive(false); }
    void OnClick_Close();
    void OnClick_LevelDown();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override;

private:
    bool subscribed_ = false;  // to the screen-size change, once: every Show would add the handler again
};
