#pragma once
// The battle menu, the main menu's PvP tab: its four tabs (dungeons, PvP, raid, guild battles), the ticket
// counter of the shown tab with its buy button, and the buttons to the battle log, rewards, ranking, the
// player's own profile and training. The last tab is kept per player; the guild tab needs a guild.
#include <array>
#include <cstdint>
#include <memory>

#include "battlemenu/SelectDungeonLevel.h"
#include "battlemenu/ePvPMenu.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
class Button;
}  // namespace widgets
class PvPMenu;
class DungeonMenu;
class RaidMenu;
class GuildBattleMenu;

class PvPUI : public SingletonMono_Destroyable<PvPUI>, public iMenu, public iMessageBox {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int64_t DUNGEON_TICKET_PRICE = 100;  // jewels (honor points in server group 1) per ticket

    engine::Ref<engine::GameObject> main, top;
    engine::Ref<SelectDungeonLevel> selectDungeonLevel;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> tabContent;  // dungeon, PvP, raid, guild battle lists
    engine::Ref<DungeonMenu> dungeon;
    engine::Ref<PvPMenu> pvp;
    engine::Ref<RaidMenu> raid;
    engine::Ref<GuildBattleMenu> guildBattle;  // the guild war tab
    std::array<engine::Ref<widgets::Button>, TAB_COUNT> tabButton;
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabSprite;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> newIcon;
    engine::Ref<engine::GameObject> ticketObject, pvpTicket, guildBattleTicket, dungeonTicketPlusContainer;
    engine::Ref<widgets::Sprite> ticketIcon, ticketIconProgress;
    engine::Ref<widgets::Button> ticketButton;  // a tap on the ticket icon shows the held and capped count
    engine::Ref<widgets::Label> ticketCreateTime, ticketCount;
    int currentTabIndex = 0;
    bool inited = false;

    // The menu under `uiRoot`, registered as the main menu's PvP view.
    static PvPUI* Create(engine::GameObject* uiRoot);
    static PvPUI* Current() { return live_.get(); }  // never creates the menu

    void Init();
    void BattleUpdate();
    void Show(bool reload) override;
    void Hide() override;
    void ShowTab(int tabIndex);
    void SetShowNew(ePvPMenu pvpMenu, bool show);
    bool IsShowNew(ePvPMenu pvpMenu) const;
    void ShowSelectDungeonLevel(const std::shared_ptr<DungeonInfo>& dungeonInfo);
    void SetEnableBattleMenu();
    void ShowQuestArrow();  // the guide arrow of the shown tab's content
    void UpdateTicketInfo();
    eAssetType GetTicketAssetType() const;
    static eAssetType GetDungeonAssetType();  // what the dungeon tickets are bought with
    int64_t GetCanPurchaseDungeonTicketAmount() const;

    void OnClick_Tab(int tabIndex);
    void OnClick_Ticket();
    void OnClick_BattleLog();
    void OnClick_PvPReward();
    void OnClick_PvPRanking();
    void OnClick_UserInfo();
    void OnClick_Training();
    void OnClick_PurchaseDungeonTicket();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override;

private:
    static inline engine::Ref<PvPUI> live_;
    int64_t pricedTickets_ = 0;  // the tickets the open purchase question priced
    eAssetType pricedAsset_ = eAssetType::Jewel;  // and what they were priced in
    void MakeMissingParts();
    void LayOut();  // the menu's own buttons and its tabs' band
};
