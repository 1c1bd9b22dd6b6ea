#pragma once
// The profile window of any player, the player's own included: portrait, nickname with server and guild,
// battle record, team power, season badge, the best stage of the chosen stage mode, drop rates, the lines
// of the server group, four PvP badges, the equipped runes and the heroes of the current formation; below
// them the practice match, respect and respect log, the block button and a hero detail panel.
//
// Another player's profile is fetched (GetUserInfo) into a record of the window's own, read through the
// same checked reader as every other player's record. The data manager's other-player record, which a
// running battle's units read, is left alone; it only takes the shown player when the practice match
// against them starts, and the record it held then lives on here until the next fetch.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class SelectStage;
class UserData;
class UserCharacterInfo;
class CurrentPvPInfo;
class CharacterInfoItem;
struct SaveDataClass;
enum class eStageMode : int;

enum class eShowInfoType : int { Inventory = 0, Skill = 1 };

class ShowUserInfo : public engine::Behaviour,
                     public iWindowShow<int, int, eUserInfoType, bool>,
                     public iWWWResult,
                     public iMessageBox {
public:
    static constexpr int RESPECT_REWARD = 10;  // honor points
    static constexpr int BADGE_COUNT = 4;
    static constexpr int ISLAND_FORMATION = 3;

    // ---- parts
    std::array<ItemWindowParts::List, 3> panel;  // 0 runes, 1 heroes, 2 the information lines
    engine::Ref<widgets::Sprite> userPortrait, userBadge, guildMark, flag, buttonRespectProgress;
    engine::Ref<widgets::Label> userNickname, userBattleRecord, userTeamBattlePower, maxStage, dropRate, respect,
        limitReinforceLevel, emptyRuneInfo, title, rewardAmount, testMatchNeedAmount;
    std::array<engine::Ref<CurrentPvPInfo>, BADGE_COUNT> currentPvPInfo;
    engine::Ref<engine::GameObject> characterInfo, skillObject, switchButtonContainer, portraitChange, nicknameChange,
        guildMarkContainer, runeContainer, buttonRespectObject, buttonRespectListObject, buttonObject, blockContainer,
        blockIconContainer, respectTapArea;
    std::vector<engine::Ref<engine::GameObject>> InventoryObjects;
    engine::Ref<CharacterInfoItem> characterInfoItem;
    engine::Ref<widgets::Grid> skillGrid, buttonGrid;
    engine::Ref<widgets::Label> switchButtonLabel, buttonTestMatchLabel, buttonRespectLabel, buttonRespectListLabel,
        buttonBlockText;
    engine::Ref<widgets::Button> buttonTestMatch, buttonRespect, buttonRespectList;
    std::vector<engine::Ref<SelectStage>> selectStage;  // one tab per stage mode, in eStageMode order

    // ---- state
    int userNo = 0;
    int mainServer = 0;
    eUserInfoType userInfoType{};
    eShowInfoType currentShowInfoType = eShowInfoType::Inventory;
    UserCharacterInfo* selectedHero = nullptr;
    bool inited = false;
    bool isBlocked = false;

    // ---- opening and filling
    void Show(int userNo, int mainServer, eUserInfoType userInfoType, bool useCacheInfo) override;
    void Show(const UserData& userData);
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    const UserData* GetShownUser() const;  // none while another player's profile loads
    bool IsOwnProfile() const;

    void SetSelectStage(SelectStage* stage);  // exactly that tab selected, then the best-stage line
    void UpdateClearedStageInfo();
    void SetUserInfo();
    void ResetUI();
    void ResetView();
    void UpdateBlockButton(int userNo);
    void UpdateRespectProgress();
    static int GetNeedAmountForTestMatch();  // jewels, by the viewing player's own best Forest stage
    static bool OtherBattleRuns();           // a battle other than the stage ladder is running
    eStageMode GetSelectedStage() const;
    // The daily ladder and its title for a best Forest stage.
    static ePvPType GetDailyPvPType(int clearedForestStage);
    static std::string GetDailyPvPTitle(int clearedForestStage);

    // ---- buttons
    void OnClick_Block();
    void OnClick_UserBadgeInfo();
    void OnClick_ItemDropInfo();
    void OnClick_RespectInfo();
    void OnClick_LimitReinforceLevelInfo();
    void OnClick_TestMatch();
    void OnClick_RespectUser();
    void OnClick_RespectLog();
    void OnClick_GuildInfo();
    void OnClick_UserPortraitChange();
    void OnClick_UserNicknameChange();
    void OnClick_SwitchShowInfoType();
    void OnClick_CloseCharacterInfo();

    // ---- hero detail
    void ShowCharacterInfo(UserCharacterInfo* hero);
    void ShowCharacterInfo(bool isShow);  // the button row shows while the panel does not
    bool IsShowCharacterInfoPanel() const;
    void CloseCharacterInfoPanel();
    void SetShowInfoType(eShowInfoType infoType);
    void AddSkill();

    // The back key and the badges ask the profile on top of the window stack.
    static bool IsShowCharacterInfo();
    static void CloseCharacterInfo();

    static void RegisterTemplates();  // "Prefabs/MessageBox/ShowUserInfo" and "…/ShowUserInfo2" and the rows

protected:
    void FixedUpdate() override;

private:
    enum class eSource { None, Own, Cache, Fetched };
    eSource source_ = eSource::None;
    std::unique_ptr<UserData> fetched_;  // the last fetched profile (or the record a practice match replaced)
    void PrepareLabels();
    void Fill();
};
