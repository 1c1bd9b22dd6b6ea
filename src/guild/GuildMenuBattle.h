#pragma once
// The guild area's guild battle tab, and the one holder of what a guild battle needs: the guild's army
// (the other members' saved states), the attack and the default defence formation, the guild's current
// standing per battle kind and the three battle rows, whose last searches hold both sides. The battle
// menu's guild war tab shows a second set of rows; every row operation here goes to the rows of the view
// the player came from (`whereFromBattleData`).
//
//   GuildMenuBattle* hub = GuildMenuBattle::Instance();  // made with the guild area when there is none
//   hub->SetPosition({77, 78, 0, 79});                    // the formation windows
//   hub->GetAllyList(eGuildBattleType::RepresentativeHero);  // the game driver, by slot with gaps
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "guild/battle/GuildBattleHeroInfo.h"
#include "guild/battle/GuildFormationSave.h"
#include "guild/eWhereFromBattleData.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Panel;
class Sprite;
}  // namespace widgets
class UserData;
class GuildBattleItem;

class GuildMenuBattle : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr int ROW_COUNT = 3;                      // RepresentativeHero, Elite, GuildExperience
    static constexpr float ARMY_RELOAD_SECONDS = 60.0f;      // of the step timer below
    static constexpr float REFRESH_BUTTON_REST_SECONDS = 5.0f;

    // The other members' states from the last army reply, in reply order; the player's own live state
    // stands before them in every list read from here (`AllyUsers`).
    std::vector<std::shared_ptr<UserData>> allyUserList;
    GuildArmyInfoClass allyArmyData;
    std::array<engine::Ref<GuildBattleItem>, ROW_COUNT> battleItem;
    engine::Ref<widgets::Label> ticketCount, assetRemain;
    engine::Ref<widgets::Sprite> assetProgress;
    engine::Ref<widgets::Panel> panel;
    float sumTime = 0;
    std::string today;  // the start of the day of Init, then of the local reset
    bool resetTicket = false;
    eWhereFromBattleData whereFromBattleData = eWhereFromBattleData::GuildBattleMenu;
    GuildCurrentBattleInfoClass guildCurrentBattleInfo;
    bool hasAllyData = false;  // an army reply has arrived

    // The guild area's hub; made with the area when there is none yet.
    static GuildMenuBattle* Instance();
    static GuildMenuBattle* Live();  // never creates one

    // ---- life and view
    void Init();  // once, by the guild area
    void Show();
    void SetShow(bool active);
    void OnClick_Ranking();
    void OnClick_Reward();
    void OnClick_BattleLog();
    void OnClick_BattleFormation();
    void OnClick_GuildBattleTicketLog();
    void OnClick_Help();
    void OnClick_GuildBattleTicketInfo();

    // ---- server requests
    void RefreshCurrentBattleInfo();
    void GetAllyData();
    // Each formation is kept at once and saved; a save the server refuses is reported (the error toast)
    // and the formation goes back to the one the server holds.
    void SetDefaultDefencePosition(const std::vector<int>& position);
    void SetPosition(const std::vector<int>& position);
    // An army reply: the members' states rebuilt (the damage meter's guild heroes dropped first), the
    // formations as the server holds them (saves still on their way kept), the battle tab opened.
    void SetArmy(const GuildArmyInfoClass& reply);

    // ---- readers
    const std::vector<int>& GetDefaultDefencePosition() const { return allyArmyData.guildDefaultDefencePosition.positionList; }
    const std::vector<int>& GetAllyPosition() const { return allyArmyData.position.positionList; }
    std::vector<GuildBattleHeroInfo> GetAllyHeroList() const;  // the player first, then the army
    std::vector<UserData*> AllyUsers() const;                  // the player's live state, then the army
    GuildBattleItem* GetBattleItem(int index) const;            // of the current view
    // Head-hero battle: one entry per attack formation slot, empty where no member stands; elite battle:
    // row 1's allies of its last search; nothing for the other kinds.
    std::vector<UserData*> GetAllyList(eGuildBattleType type) const;
    // The head-hero battle's enemies stand by the opponent guild's defence when at least five of its slots
    // name an opponent (the others empty); with fewer, or no defence, the opponents in reply order.
    std::vector<UserData*> GetEnemyList(eGuildBattleType type) const;
    const SearchGuildBattleResultClass* GetBattleData(eGuildBattleType type) const;  // none: no search / kind
    const GuildCurrentBattleInfoClass& GetCurrentBattleInfo() const { return guildCurrentBattleInfo; }
    void SetWhereFromGuildBattleData(eWhereFromBattleData where) { whereFromBattleData = where; }
    eWhereFromBattleData GetWhereFromBattleData() const { return whereFromBattleData; }
    bool HasAllyData() const { return hasAllyData; }

    // ---- the rows of the current view
    void SetEnable(bool enable);
    void SetRefreshButtonEnable(bool enable);
    void SetEnableRefreshButton() { SetRefreshButtonEnable(true); }
    void BattleInfoUpdate();
    void BattleInfoSetInited();
    // A search reply of that kind into its row of the current view (both sides rebuilt).
    void SetBattleData(eGuildBattleType type, const SearchGuildBattleResultClass& result);
    // Drops the army and every row's search (both views); the view returns to this tab.
    void Clear();

    void UpdateTicketInfo();
    // The damage meter's guild group and ally list hold raw pointers to the heroes of the hub's records
    // (the army's and the searches' players): dropped before any of those records is replaced or dropped.
    static void ForgetMeterGuildHeroes();
    // Lets go of records of the hub (the army's, a search's): a battle that reads them (its units' stats,
    // nicknames, the meter) keeps them until it has ended, and they go at the first release after it.
    static void Release(std::vector<std::shared_ptr<UserData>>& records);
    static bool BattleReadsHubRecords();  // a head-hero, elite or guild material dungeon battle runs
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override;
    void FixedUpdate() override;

private:
    static inline engine::Ref<GuildMenuBattle> live_;
    std::vector<std::shared_ptr<UserData>> battleHeld_;  // released during a battle that still reads them
    GuildFormationSave defenceSave_, attackSave_;
    void Save(GuildFormationSave& save, std::vector<int>& live, const std::vector<int>& position, eServerAPIType api);
    bool followScreen_ = false;
    void MakeMissingParts();
    void Open(eMessageBoxType window);
};
