/*
 * Keeps the guild battle data of the player's guild and serves it to the battle rows, the
 * formation code and the battles. Requests go out through WWWManager, replies come back to
 * OnResult, and the stored records are then read through the list and row getters.
 * whereFromBattleData selects whether those getters use this view's own rows or those of the PvP
 * menu's tab, so it has to be set before rows are filled. Member records are shared and are given
 * up through Release, because a running battle may still hold raw pointers to them.
 */
#include "guild/GuildMenuBattle.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battlemenu/ContentPanel.h"
#include "battlemenu/PvPUI.h"
#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "guild/WorldMapGuild.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleMenu.h"
#include "guild/battle/GuildBattleTabParts.h"
#include "guild/battle/GuildBattleTicket.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// The order is shared with RowOf and with the fixed index 1 in GetAllyList, so all three change
// together. The third kind has a row but no index in RowOf, so it has no opponents and no battle
// data.
constexpr eGuildBattleType kRowKinds[GuildMenuBattle::ROW_COUNT] = {
    eGuildBattleType::RepresentativeHero, eGuildBattleType::Elite, eGuildBattleType::GuildExperience};

// The row of a fought kind: 0 head hero, 1 elite; -1 for the others.
int RowOf(eGuildBattleType type) {
    if (type == eGuildBattleType::RepresentativeHero) return 0;
    if (type == eGuildBattleType::Elite) return 1;
    return -1;
}

UserData* Player() { return DataManager::Instance()->userData.get(); }


// The player (slot value 0 is an empty slot) or a member of `users` with that user number.
UserData* FindUser(const std::vector<UserData*>& users, int userNo) {
    // Without this test an empty slot could match a record whose number is still 0.
    if (userNo == 0) return nullptr;
    // The list may contain null entries, so each pointer is tested before its number is read.
    auto found = std::find_if(users.begin(), users.end(), [&](const UserData* u) { return u && u->userSaveData.no == userNo; });
    return found == users.end() ? nullptr : *found;
}

}  // namespace

// Falls back to the world map's hub when none has been attached. Live does not: it gives null
// then, which suits callers that only want to act on an existing hub.
GuildMenuBattle* GuildMenuBattle::Instance() {
    if (GuildMenuBattle* hub = live_.get()) return hub;
    return WorldMapGuild::Hub();
}

GuildMenuBattle* GuildMenuBattle::Live() { return live_.get(); }

void GuildMenuBattle::ForgetMeterGuildHeroes() {
    for (DPSManager* meter : engine::FindObjectsOfType<DPSManager>(true)) meter->DoResetGuildData();  // none made here
    if (DPSUI* panel = DPSUI::Current()) panel->ResetGuildAllyList();
}

// Names the game modes whose units may point into the hub's records; Release keeps the records
// alive during these modes. A new mode that uses guild members in battle has to be added here.
bool GuildMenuBattle::BattleReadsHubRecords() {
    const eGameType mode = GameManager::Instance()->currentGameType;
    return mode == eGameType::GuildHeadHeroBattle || mode == eGameType::GuildEliteBattle ||
           mode == eGameType::MaterialDungeon;
}

void GuildMenuBattle::Release(std::vector<std::shared_ptr<UserData>>& records) {
    GuildMenuBattle* hub = live_.get();
    if (BattleReadsHubRecords() && hub) {
        // The shared pointers are copied into battleHeld_ before the caller's list is cleared, so
        // the records outlive the list and the battle's raw pointers stay valid. Several releases
        // during one battle add up here.
        hub->battleHeld_.insert(hub->battleHeld_.end(), records.begin(), records.end());
        records.clear();
        return;
    }
    ForgetMeterGuildHeroes();  // the meter's raw pointers go before the records they point into
    // Outside such a battle nothing needs the held records any more, so the ones kept by earlier
    // calls are freed together with the new ones.
    if (hub) hub->battleHeld_.clear();
    records.clear();
}

void GuildMenuBattle::OnAttached() {
    live_ = this;
    MakeMissingParts();
}

// Adds only what is absent: the panel, the scroll view, the grid and each row are tested first, so
// parts that already exist are kept and a repeated call does not double them.
void GuildMenuBattle::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    if (!panel) panel = root->AddComponent<widgets::Panel>();
    if (!root->GetComponent<widgets::ScrollView>())
        root->AddComponent<widgets::ScrollView>()->movement = widgets::ScrollView::Movement::Vertical;
    engine::GameObject* rows = root->FindChild("Grid") ? root->FindChild("Grid") : P::Object(root, "Grid");
    for (int i = 0; i < ROW_COUNT; ++i)
        if (!battleItem[static_cast<size_t>(i)])
            battleItem[static_cast<size_t>(i)] = P::Object(rows, "Row" + std::to_string(i))->AddComponent<GuildBattleItem>();
    widgets::Layout::Column(rows->children(), {0, 200}, 140);
    GuildBattleTabParts::Make(this, 330);  // under the guild area's tab bar
}

// ---- life and view

void GuildMenuBattle::Init() {
    today = Util::NowOnTime(0);
    for (int i = 0; i < ROW_COUNT; ++i)
        if (GuildBattleItem* row = battleItem[static_cast<size_t>(i)].get()) row->Init(kRowKinds[i]);
}

void GuildMenuBattle::Show() {
    const UserData* user = Player();
    // A player without a guild has nothing to see here and is sent back to the world map before
    // any request is made.
    if (!user || !user->userGuildData.IsJoinedGuild()) {
        if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
        return;
    }
    ContentPanel::Fit(panel.get());
    Util::ResetView(panel.get());  // the rows from their start
    // Set before the request, because its reply updates rows through GetBattleItem, which would
    // otherwise still pick the PvP menu's rows.
    whereFromBattleData = eWhereFromBattleData::GuildBattleMenu;
    RefreshCurrentBattleInfo();
    ContentPanel::Update(panel.get());
    ContentPanel::Follow(panel, followScreen_);
}

void GuildMenuBattle::SetShow(bool active) {
    gameObject()->SetActive(active);
    // Only showing needs the panel updated; hiding just switches the object off. Unlike Show, this
    // neither resets the view nor asks the server.
    if (active) ContentPanel::Update(panel.get());
}

void GuildMenuBattle::Open(eMessageBoxType window) { GuildBattleTabParts::OpenWindow(this, window); }

void GuildMenuBattle::OnClick_Ranking() { Open(eMessageBoxType::GuildRanking); }
void GuildMenuBattle::OnClick_Reward() { Open(eMessageBoxType::GuildBattleReward); }
void GuildMenuBattle::OnClick_BattleLog() { Open(eMessageBoxType::GuildBattleLog); }
void GuildMenuBattle::OnClick_BattleFormation() { Open(eMessageBoxType::GuildBattleFormation); }
void GuildMenuBattle::OnClick_GuildBattleTicketLog() { Open(eMessageBoxType::GuildBattleActivityLog); }
void GuildMenuBattle::OnClick_Help() { Open(eMessageBoxType::GuildBattleHelp); }

void GuildMenuBattle::OnClick_GuildBattleTicketInfo() {
    // With another box open the tap is ignored, without even the click sound.
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    GuildBattleTicket::ShowTicketInfo();
}

// ---- server requests

void GuildMenuBattle::RefreshCurrentBattleInfo() {
    const UserData* user = Player();
    RequestGuildInfoClass request;
    // Guild number 0 is sent when there is no user record.
    request.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildCurrentBattleInfo, request.ToJson());
}

void GuildMenuBattle::GetAllyData() {
    // Reset when the request goes out, not when the reply comes, so the timer in FixedUpdate does
    // not ask again at each tick while a reply is pending. A failed reply also waits for the full
    // interval.
    sumTime = 0;
    const UserData* user = Player();
    RequestGuildArmyClass request;
    request.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildArmy, request.ToJson());
}

void GuildMenuBattle::SetDefaultDefencePosition(const std::vector<int>& position) {
    Save(defenceSave_, allyArmyData.guildDefaultDefencePosition.positionList, position,
         eServerAPIType::SaveGuildDefaultBattlePosition);
}

void GuildMenuBattle::SetPosition(const std::vector<int>& position) {
    Save(attackSave_, allyArmyData.position.positionList, position, eServerAPIType::SaveGuildBattlePosition);
}

// Shared by the defence and attack formations, which differ in tracker, live list and server call.
// The tracker is told first, with both the live list and the new one, so it knows of the save
// before a reply can arrive.
void GuildMenuBattle::Save(GuildFormationSave& save, std::vector<int>& live, const std::vector<int>& position,
                           eServerAPIType api) {
    save.Sent(live, position);
    GuildArmyPositionInfoClass body;
    body.positionList = position;
    WWWManager::Instance()->CallServerAPI(this, api, body.ToJson());
}

void GuildMenuBattle::SetArmy(const GuildArmyInfoClass& reply) {
    Release(allyUserList);  // a guild battle's units and meter may still read them
    // The whole reply replaces the old data, both formation lists included. The trackers below are
    // handed the live lists by reference along with the lists the server sent.
    allyArmyData = reply;
    // Each member's save record becomes a shared UserData, so that Release and GetAllyHeroList can
    // keep it alive beyond this list.
    for (const SaveDataClass& record : reply.ally) allyUserList.push_back(std::make_shared<UserData>(record));
    defenceSave_.Arrived(allyArmyData.guildDefaultDefencePosition.positionList, reply.guildDefaultDefencePosition.positionList);
    attackSave_.Arrived(allyArmyData.position.positionList, reply.position.positionList);
    // Set only once the records and formations are in place, and before the battle menu is told to
    // update.
    hasAllyData = true;
    WorldMapGuild::SetEnableBattleMenu();
}

// ---- readers

std::vector<UserData*> GuildMenuBattle::AllyUsers() const {
    std::vector<UserData*> users;
    // The player's own record is not in allyUserList, so it is put first here. The pointers are
    // borrowed: they must not be kept past the next Release of the list.
    if (UserData* me = Player()) users.push_back(me);
    for (const auto& member : allyUserList) users.push_back(member.get());
    return users;
}

std::vector<GuildBattleHeroInfo> GuildMenuBattle::GetAllyHeroList() const {
    std::vector<GuildBattleHeroInfo> heroes;
    // The last field carries the shared owner of the record. It is null for the player, whose
    // record belongs to DataManager, and set for members, so their entries keep the records alive.
    if (const UserData* me = Player()) heroes.push_back({DataManager::Instance()->GetUserNo(), me->GetNickName(), me->GetHeadHero(), nullptr});
    for (const auto& member : allyUserList)
        if (member) heroes.push_back({member->userSaveData.no, member->GetNickName(), member->GetHeadHero(), member});
    return heroes;
}

GuildBattleItem* GuildMenuBattle::GetBattleItem(int index) const {
    if (index < 0 || index >= ROW_COUNT) return nullptr;
    // When the battle data is viewed from the PvP menu, the rows belong to its tab and not to this
    // object. With that menu or tab absent the result is null, so callers test it.
    if (whereFromBattleData == eWhereFromBattleData::PvPMenu) {
        PvPUI* menu = PvPUI::Current();
        GuildBattleMenu* tab = menu ? menu->guildBattle.get() : nullptr;
        return tab ? tab->battleItem[static_cast<size_t>(index)].get() : nullptr;
    }
    return battleItem[static_cast<size_t>(index)].get();
}

std::vector<UserData*> GuildMenuBattle::GetAllyList(eGuildBattleType type) const {
    if (type == eGuildBattleType::RepresentativeHero) {
        // The result has one entry per formation slot, so an index in it is a slot number. With
        // slots 7, 0, 9 and only user 7 known, it is user 7, null, null; callers have to expect
        // nulls.
        const std::vector<UserData*> users = AllyUsers();
        std::vector<UserData*> bySlot;
        for (int userNo : GetAllyPosition()) bySlot.push_back(FindUser(users, userNo));
        return bySlot;
    }
    if (type == eGuildBattleType::Elite) {
        const GuildBattleItem* row = GetBattleItem(1);
        return row ? row->GetAllyList() : std::vector<UserData*>{};
    }
    return {};
}

std::vector<UserData*> GuildMenuBattle::GetEnemyList(eGuildBattleType type) const {
    const int index = RowOf(type);
    const GuildBattleItem* row = index < 0 ? nullptr : GetBattleItem(index);
    if (!row) return {};
    std::vector<UserData*> opponents = row->GetOpponentList();
    // Only the head hero battle has a defence formation to follow; the elite battle takes the
    // opponents in list order.
    if (type != eGuildBattleType::RepresentativeHero) return opponents;
    const std::vector<int> defence = row->GetOpponentPositionList();
    if (defence.empty()) return opponents;
    std::vector<UserData*> bySlot;
    int matched = 0;
    for (int userNo : defence) {
        UserData* found = FindUser(opponents, userNo);
        bySlot.push_back(found);
        if (found) ++matched;
    }
    // The formation is used only if at least five of its slots name a known opponent. With four
    // matches the plain opponent list is returned, so a mostly outdated formation does not leave
    // the enemy side nearly empty. With five of six, the sixth entry is null.
    return matched > 4 ? bySlot : opponents;
}

const SearchGuildBattleResultClass* GuildMenuBattle::GetBattleData(eGuildBattleType type) const {
    const int index = RowOf(type);
    const GuildBattleItem* row = index < 0 ? nullptr : GetBattleItem(index);
    return row ? row->GetBattleData() : nullptr;
}

// ---- the rows of the current view

void GuildMenuBattle::SetEnable(bool enable) {
    for (int i = 0; i < ROW_COUNT; ++i)
        if (GuildBattleItem* row = GetBattleItem(i)) row->SetEnable(enable);
}

void GuildMenuBattle::SetRefreshButtonEnable(bool enable) {
    for (int i = 0; i < ROW_COUNT; ++i)
        if (GuildBattleItem* row = GetBattleItem(i)) row->SetEnableRefreshButton(enable);
}

void GuildMenuBattle::BattleInfoUpdate() {
    for (int i = 0; i < ROW_COUNT; ++i)
        if (GuildBattleItem* row = GetBattleItem(i)) row->UpdateInfo();
}

void GuildMenuBattle::BattleInfoSetInited() {
    for (int i = 0; i < ROW_COUNT; ++i)
        if (GuildBattleItem* row = GetBattleItem(i)) row->SetInited();
}

void GuildMenuBattle::SetBattleData(eGuildBattleType type, const SearchGuildBattleResultClass& result) {
    const int index = RowOf(type);
    // A kind without an index in RowOf is ignored, as is a row that does not exist.
    if (GuildBattleItem* row = index < 0 ? nullptr : GetBattleItem(index)) row->SetBattleData(result);
}

void GuildMenuBattle::Clear() {
    // Goes through Release and not a plain clear, as the guild may be left while a battle is still
    // using its members.
    Release(allyUserList);
    allyArmyData = GuildArmyInfoClass{};
    hasAllyData = false;
    // The trackers start over with the emptied lists, so no formation save of the old guild
    // carries into the next one.
    defenceSave_ = {};
    attackSave_ = {};
    // Both sets of rows are cleared directly. GetBattleItem would reach only the set selected by
    // whereFromBattleData, and the other would keep the old guild's opponents.
    for (const auto& row : battleItem)
        if (GuildBattleItem* r = row.get()) r->ClearBattleData();
    if (PvPUI* menu = PvPUI::Current())
        if (GuildBattleMenu* tab = menu->guildBattle.get())
            for (const auto& row : tab->battleItem)
                if (GuildBattleItem* r = row.get()) r->ClearBattleData();
    whereFromBattleData = eWhereFromBattleData::GuildBattleMenu;
}

// ---- the ticket view and the army timer

void GuildMenuBattle::UpdateTicketInfo() {
    GuildBattleTicket::UpdateTicketInfo(today, resetTicket, assetProgress.get(), assetRemain.get());
}

void GuildMenuBattle::FixedUpdate() {
    if (!GameManager::inited) return;
    const int64_t frame = engine::Time::frameCount();
    // The ticket count is written on every 30th frame and the rest runs on every 60th: frame 90
    // updates the text only, frame 120 does both.
    if (frame % 30 == 0) P::SetText(ticketCount, GuildBattleTicket::CountText());
    if (frame % 60 != 0) return;
    UpdateTicketInfo();
    // Ticket information is still updated during a pause; only the army timer stands still.
    if (GameManager::Instance()->IsPause()) return;
    if (sumTime < ARMY_RELOAD_SECONDS)
        sumTime += engine::Time::deltaTime();
    else
        GetAllyData();
}

// ---- replies

void GuildMenuBattle::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    const bool ok = result == eServerResult::OK;
    switch (apiType) {
        case eServerAPIType::RequestGuildCurrentBattleInfo: {
            // A failed call and a reply of another type both end as null, so one test covers them.
            const auto* info = ok ? WWWRecord<GuildCurrentBattleInfoClass>(data) : nullptr;
            if (!info) {
                Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, Toast::DEFAULT_TIME);
                return;
            }
            // The data is stored even when the game is not ready yet; only the work on rows and
            // tabs below waits for that.
            guildCurrentBattleInfo = *info;
            if (!GameManager::inited) return;
            BattleInfoSetInited();
            BattleInfoUpdate();
            if (PvPUI* menu = PvPUI::Current())
                if (GuildBattleMenu* tab = menu->guildBattle.get()) tab->UpdateInfo();
            engine::Ref<GuildMenuBattle> self(this);
            // The refresh button comes back after a rest and not with the reply, which limits how
            // often it can be pressed. The Ref covers a hub that is gone before the delay ends.
            Invoke("GuildMenuBattle.SetEnableRefreshButton", REFRESH_BUTTON_REST_SECONDS, [self] {
                if (GuildMenuBattle* hub = self.get()) hub->SetEnableRefreshButton();
            });
            return;
        }
        case eServerAPIType::RequestGuildArmy:
            if (const auto* army = ok ? WWWRecord<GuildArmyInfoClass>(data) : nullptr)
                SetArmy(*army);
            else
                Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, Toast::DEFAULT_TIME);
            return;
        case eServerAPIType::SaveGuildDefaultBattlePosition:
        case eServerAPIType::SaveGuildBattlePosition: {
            const bool defence = apiType == eServerAPIType::SaveGuildDefaultBattlePosition;
            // A reference, not a copy: the tracker works on the stored formation itself. Both save
            // calls share this branch, and the API type picks the list and tracker that belong
            // together.
            std::vector<int>& live = defence ? allyArmyData.guildDefaultDefencePosition.positionList
                                             : allyArmyData.position.positionList;
            if ((defence ? defenceSave_ : attackSave_).Answered(live, ok))
                Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, Toast::DEFAULT_TIME);
            return;
        }
        default: return;
    }
}
