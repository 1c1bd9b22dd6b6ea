#pragma once
// Two devices on one local game server reaching the guild windows through the world map's guild button:
// each launched as a named player with stage 100 cleared, the texts read in Korean.
#include <any>
#include <string>

#include "DevSql.h"
#include "core/GameOption.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "guild/GuildList.h"
#include "guild/UserGuildInfo.h"
#include "guild/WorldMapGuild.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "worldmap/WorldMapUI.h"

class GuildRoadFixture : public LaunchFixture {
protected:
    // The guild record asked for as the game asks, and its reply taken in.
    void AwaitGuildRecord() {
        const int64_t asked = server.Count(static_cast<int>(eServerAPIType::RequestGuildInfo));
        user()->userGuildData.RequestGuildInfo(true);
        ASSERT_TRUE(PlayUntil([&] { return server.Count(static_cast<int>(eServerAPIType::RequestGuildInfo)) > asked &&
                                           user()->userGuildData.sumTime < 1; }, 10));
    }
    // The player's guild record as the server has it now.
    void RefreshGuild() {
        RequestGuildInfoClass info;
        info.userID = DataManager::GetUserID();
        Reply guild = Call(eServerAPIType::RequestGuildInfo, info.ToJson());
        const auto* record = WWWRecord<UserGuildInfo>(guild.data);
        ASSERT_TRUE(record);
        user()->userGuildData.UpdateGuildInfo(*record);
    }
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    void LaunchAs(const std::string& who, const std::string& nickname) {
        device = who;
        LaunchToGame();
        HoldTheLadder();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
        user()->userSaveData.nickName = nickname;
        user()->userSaveData.settingNickname = true;
        user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 100);
        SaveAndWait();
    }
    template <class W>
    static W* Shown(eMessageBoxType kind) {
        MessageBoxManager* stack = MessageBoxManager::Instance();
        engine::GameObject* go = stack->IsShowMessageBox(kind) ? stack->GetPopupObject(kind) : nullptr;
        return go ? go->GetComponent<W>() : nullptr;
    }
    // A touch on the control once a finger can reach it, as a player waits for a shown screen's touch layer
    // (it moves a frame later) and for the spinner of a request to go.
    void Touch(engine::GameObject* control, const std::string& what = "") {
        ASSERT_NE(control, nullptr) << what;
        PlayUntil([&] { return widgets::Finger::Check(control) == widgets::eTouchOutcome::Reached; }, 3, 0.05);
        engine::GameObject* reached = nullptr;
        widgets::Finger::Check(control, &reached);
        EXPECT_EQ(widgets::Finger::Tap(control), widgets::eTouchOutcome::Reached)
            << widgets::Finger::PathOf(control) << " (reached: " << (reached ? widgets::Finger::PathOf(reached) : "nothing") << ")";
    }
    void Touch(const engine::Ref<widgets::Button>& button) { Touch(button ? button->gameObject() : nullptr, "button"); }
    // The world-map tab by the main menu (from another tab, so that it opens afresh), then the map's guild
    // button on its menu bar.
    void TapWorldMapGuildButton() {
        MessageBoxManager::Instance()->CloseAll();
        for (eMainManu tab : {eMainManu::Hero, eMainManu::WorldMap})
            Touch(MainMenu::Instance()->menuButton[static_cast<int>(tab)]->gameObject(), "main menu tab");
        Touch(widgets::Finger::Find("UI Root/WorldMapUI/MenuContainer/GuildList"), "the map's guild button");
    }
    // The guild area's battle tab, entered by touch once the army has come (the tab waits for it).
    void OpenGuildBattleTab() {
        TapWorldMapGuildButton();
        ASSERT_TRUE(WorldMapGuild::IsShow());
        widgets::Button* tab = WorldMapGuild::Live()->tabButton[3].get();
        ASSERT_TRUE(PlayUntil([&] { return tab->isEnabled(); }, 10, 0.1)) << "the army never came";
        Touch(tab->gameObject(), "the battle tab");
        ASSERT_EQ(WorldMapGuild::CurrentTab(), 3);
    }
    // The world map's guild button, and the list once its first reply is in.
    GuildList* OpenGuildList() {
        TapWorldMapGuildButton();
        GuildList* list = Shown<GuildList>(eMessageBoxType::GuildList);
        if (!list || !PlayUntil([&] { return list->guildData.has_value(); }, 10)) return nullptr;
        return list;
    }
    static std::string CenterToast() {
        widgets::Label* l = Toast::Instance()->centerLabel.get();
        return l && l->gameObject()->activeInHierarchy() ? l->text() : "";
    }
    int64_t Stored(const char* sql, int64_t key) {
        auto row = server.store().Locked([&](devserver::DevSql& s) { return s.One(sql, {key}); });
        return row ? row->Int(0) : -1;
    }
};
