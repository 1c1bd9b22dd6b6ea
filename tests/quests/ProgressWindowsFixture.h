#pragma once
// The started game of the HUD tests with the window stack holding the mail box and the achievement window
// (and the item windows), the bag built, the daily quest's side notice on the main screen and no beginner
// mission left.
#include "engine/Engine.h"
#include "support/Missions.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemUIScene.h"
#include "quests/Archivement2.h"
#include "quests/DailyQuestAlramUI.h"
#include "quests/MissionManager.h"
#include "social/MailBox.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

class ProgressWindowsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        MailBox::RegisterTemplate();
        Archivement2::RegisterTemplate();
        root = GameUI::Build();
        ItemUIScene::Build(root);
        notice = DailyQuestAlramUI::Build(root);
        stack = MessageBoxManager::Instance();
        InventoryUI::Init();
        testsupport::SetCurrentMission(eMissionID::Max);
        MailBox::needToForceSave = false;
    }
    void TearDown() override {
        MessageBoxManager::depth = 0;
        MailBox::needToForceSave = false;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    template <class W>
    W* Open(eMessageBoxType kind) {
        stack->Show(nullptr, kind);
        Seconds(0.2);  // the rows come 0.1 s after the opening
        engine::GameObject* go = stack->GetCurrentMessageBoxObject();
        return go ? go->GetComponent<W>() : nullptr;
    }
    static std::string Text(const engine::Ref<widgets::Label>& label) { return label ? label->text() : ""; }
    std::string CenterToastText() {
        widgets::Label* l = Toast::Instance()->centerLabel.get();
        return l ? l->text() : "";
    }

    engine::GameObject* root = nullptr;
    DailyQuestAlramUI* notice = nullptr;
    MessageBoxManager* stack = nullptr;
};
