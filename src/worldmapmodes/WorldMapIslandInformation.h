#pragma once
// The information window of one island level (window WorldMapIslandInformation): the first tab lists what
// the island yields per hour, the second its occupation, with the guardian's fight button and the occupants
// in pages of ten, each with a fight button or a shield. The window asks the server for each page and for
// leave to fight, spends the battle ticket the server names and hands the battle to the game driver.
#include <array>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/AssetInfoClass.h"
#include "server/IslandRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"
#include "worldmapmodes/IslandItemInfo.h"

class ItemInfo;

class WorldMapIslandInformation : public engine::Behaviour, public iWindowShow<int>, public iWWWResult, public iMessageBox {
public:
    static constexpr float PAGE_SIZE = 10.0f;  // occupants per page

    // ---- parts
    engine::Ref<widgets::Label> title;
    std::array<engine::Ref<widgets::Label>, 2> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, 2> tabBorder;
    std::array<engine::Ref<engine::GameObject>, 2> tabMenu;  // resources, occupation
    std::array<ItemWindowParts::List, 2> tabList;
    engine::Ref<widgets::Sprite> infoIcon;
    engine::Ref<widgets::Label> infoTitle, infoMaximumCount, infoStatus, infoResourceTitle;
    engine::Ref<widgets::Sprite> monsterIcon;
    engine::Ref<widgets::Label> monsterTitle, monsterFightStatus, ticketCount, noUserInfo;
    engine::Ref<widgets::Button> buttonFightWithMonster;
    engine::Ref<widgets::Label> prevLabel, nextLabel;
    engine::Ref<widgets::Button> prevButton, nextButton;

    // ---- state
    int islandLevel = 0;
    int currentTabIndex = 0;  // 0 resources, 1 occupation
    bool isEnable = false;    // a page reply has arrived; the tabs respond
    std::optional<IslandDetailInfoClass> islandInfo;
    std::array<bool, 2> inited{};  // the tab's rows were built
    int currentPage = 1;
    int prevPage = 1;

    void Show(int islandLevel) override;
    void UpdateInfo(int page);
    void ShowTab(int tabIndex);
    void AddItem1();
    void AddItem2();
    void ResetView();
    void UpdatePageButtonState();
    void UpdateBasicInfo();
    void UpdateFightWithMonsterStatus();
    bool CanFightWithMonster() const;

    void OnClick_FightWithMonster();
    void OnClick_IslandManual();
    void OnClick_ShowTab1();
    void OnClick_ShowTab2();
    void OnClick_Prev();
    void OnClick_Next();
    void DoFinghtWithMonster(bool usedPurchasedTicket);

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // The formation window opened from here closed: the island screen catches up.
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();  // the window and its two rows

private:
    void ResetTab(int tabIndex);   // marks the tab built, empties its grid and fills it 0.1 s later
    void ResetList(int tabIndex);  // each tab's rows go to its own grid, whichever tab shows when they come
};

// A row of the resource tab: one entry of the island's hourly yield.
class WorldMapIslandInformationResourceItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapIslandInformationResourceItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, amount;
    IslandItemInfo itemInfo;
    AssetInfoClass asset;
    std::shared_ptr<ItemInfo> item;

    void Init(const IslandItemInfo& itemInfo);
    void OnClick_Info();
};

// A row of the occupation tab: one occupant with its fight button or its shield's time.
class WorldMapIslandInformationUserItem : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapIslandInformationUserItem";

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, duration, shieldRemainTime;
    engine::Ref<engine::GameObject> buttonFightContainer, buttonShieldContainer, activeFrame, shieldFrame;
    engine::Ref<widgets::Button> fightButton;
    IslandUserInfo userInfo;
    int islandLevel = 0;
    bool canFight = false;

    void Init(int islandLevel, const IslandUserInfo& userInfo, bool canFight);
    bool IsMine() const;
    void UpdateShield();
    void OnClick_UserInfo();
    void OnClick_Fight();
    void OnClick_Shield();
    void DoFight(int islandBattleOpponentUserNo, int islandBattleLogNo, bool usedPurchasedTicket);
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void FixedUpdate() override;
};
