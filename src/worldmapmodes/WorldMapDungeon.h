#pragma once
// The world-map dungeon window, opened by a touch on a dungeon monster of the map: the player picks three
// other players of the world map as team-mates, may load buff potions, and starts the battle, which costs
// one dungeon ticket once the server has sent the chosen players' saved states. Its other tabs show the
// monsters, the rewards and the equipment exchange; a won dungeon shows its countdown and the paid reset.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"
#include "worldmapmodes/PotionSlotWindow.h"

class DungeonFriendItem;
class WorldMapItemConvertItem;
class WorldMapUnit;

class WorldMapDungeon : public PotionSlotWindow, public iWWWResult, public iWindowShow<WorldMapUnit*> {
public:
    static constexpr int TEAM_MEMBER_COUNT = 3;
    static constexpr int TAB_COUNT = 4;  // battle preparation, monsters, rewards, equipment exchange

    engine::Ref<widgets::Label> title, info;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::vector<engine::Ref<engine::GameObject>> tabContent;
    std::vector<ItemWindowParts::List> tabList;  // the scroll panel and grid of each tab
    engine::Ref<widgets::Button> closeButton, startButton;
    engine::Ref<engine::GameObject> buttonsContainer[3];
    engine::Ref<widgets::Button> buttons[3];
    engine::Ref<widgets::Label> buttonLabels[3];
    engine::Ref<widgets::Sprite> timeProgress;
    engine::Ref<engine::GameObject> ticketFrame;
    engine::Ref<widgets::Label> resetTicketCount;
    engine::Ref<engine::GameObject> itemConvertInfo;
    engine::Ref<widgets::Label> itemConvertInfoLabel, leftConvertTimeInfo;

    engine::Ref<WorldMapUnit> dungeon;
    int currentTabIndex = 0;
    bool initedTab1 = false, initedTab2 = false, initedTab3 = false, initedTab4 = false;
    std::vector<engine::Ref<DungeonFriendItem>> dungeonFriendList;
    std::vector<engine::Ref<WorldMapItemConvertItem>> convertItemList;
    bool enterDungeon = false;  // a start with three players is under way: the periodic refresh waits
    bool startBattle = false;   // the team-mate request is under way: the loading text runs
    int waitCnt = 0;

    static WorldMapDungeon* Instance();
    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapDungeon" and its rows

    // The candidates the battle-preparation tab lists, in row order (highest best stage first): passes of
    // widening stage thresholds around the player's best forest stage `clearedStage` until at least
    // five (or all) are taken. Works in whole numbers without looping pass by pass.
    static std::vector<ArmyUserInfoClass> PickTeamMateCandidates(std::vector<ArmyUserInfoClass> candidates, int clearedStage);

    void Show(WorldMapUnit* dungeon) override;
    void ShowTab(int tabIndex);
    void UpdateInfo();
    void UpdateConvertEnableButton();
    void UpdateBattleStart();
    void AddItem1();
    void AddItem2();
    void AddItem3();
    void AddItem4();
    void ResetView();
    void OnClick_Tab(int tabIndex);
    bool IsStartButtonEnable() const;
    void OnClick_TicketInfo();
    void OnClick_DungeonReset();
    void OnClick_BattleStart();
    void DungeonStart();
    bool PotionButtonsAct() const override { return IsStartButtonEnable(); }

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override { live_ = this; }
    void FixedUpdate() override;  // the loading text, and every 60 frames the countdown

private:
    static inline engine::Ref<WorldMapDungeon> live_;
    std::vector<int> askedUserNos_;  // the team-mates asked of the server, in order
    void SetRowsDisabled(bool disabled);
    void LayOut(engine::GameObject* body);  // once, as the template is made
    // The start did not go through: the buttons and rows take touches again and the loading text stops.
    void RestoreStart();
};
