/*
 * Sets up one common guild state for the tests built on it and gives them short ways to change and
 * read it. SetUp() registers the templates before it builds the UI, then fills the player's guild
 * record, and calls WorldMapGuild::Init() last so that the area is prepared with that guild in
 * place. Tests edit the record through guild(), let time pass with Seconds() and read messages
 * from the toast labels.
 */
#pragma once
// A started game with the window stack, the guild's windows and rows, the guild area prepared (its
// figures made) and the player, user number 77, in guild 3 of three members on main server 5.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "guild/GuildScene.h"
#include "guild/GuildWindows.h"
#include "guild/WorldMapGuild.h"
#include "heroes/HeroUIScene.h"
#include "store/purchase/PurchaseConfirm.h"
#include "support/Missions.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

class GuildWindowsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        HeroUIScene::RegisterTemplates();
        GuildScene::RegisterTemplates();
        GuildWindows::RegisterTemplates();
        PurchaseConfirm::RegisterTemplate();  // the gift window's purchase
        root = GameUI::Build();
        stack = MessageBoxManager::Instance();
        testsupport::SetCurrentMission(eMissionID::Max);
        user->userSaveData.no = 77;
        UserGuildInfo& info = user->userGuildData.guildInfo;
        info.guildNo = 3;
        info.guildName = "Knights";
        info.guildMark = 1;
        info.guildMasterNo = 77;
        info.guildMemerList = {Member(77, "Me"), Member(78, "Second"), Member(79, "Third")};
        WorldMapGuild::Init();
        Seconds(0.2);  // the figures come 0.1 s after
    }
    void TearDown() override {
        // The depth is static and would carry over into the next test, so it goes back to zero
        // here.
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    // The index repeats the user number, so distinct numbers also give distinct indexes.
    static GuildUserInfo Member(int userNo, const std::string& nickname) {
        GuildUserInfo m;
        m.userNo = userNo;
        m.userNickName = nickname;
        m.index = userNo;
        m.representationHeroID = eUnitID::Archer;
        m.lastSaveTime = kNow;
        return m;
    }
    UserGuildInfo& guild() { return user->userGuildData.guildInfo; }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    // A missing label reads as empty text, so comparing with "" cannot tell a missing label from a
    // blank one.
    static std::string Text(const engine::Ref<widgets::Label>& label) { return label ? label->text() : ""; }
    static std::string CenterToastText() { return Text(Toast::Instance()->centerLabel); }
    static std::string WorldMapToastText() { return Text(Toast::Instance()->worldLabel); }

    engine::GameObject* root = nullptr;
    MessageBoxManager* stack = nullptr;
};
