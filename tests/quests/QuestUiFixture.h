#pragma once
// The quest tab, the mission bar, the guide arrow and dialogue as the game scene places them, over the bag
// and the window stack; a new player of main server 5 (server group 1) who has seen the prologue.
#include <string>

#include "engine/Engine.h"
#include "core/MainMenu.h"
#include "itemui/ItemUIScene.h"
#include "quests/GuideManager.h"
#include "quests/Mission.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "quests/QuestItem.h"
#include "quests/QuestScene.h"
#include "quests/QuestUI.h"
#include "quests/SelectArrow.h"
#include "support/Missions.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "core/eLayerType.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

namespace {

class QuestUiTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        QuestScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        QuestScene::Build(root);
        stack = MessageBoxManager::Instance();
        InventoryUI::Init();
        user->SetFinishedShowPrologue();
        MainMenu::Instance()->Init();
        QuestUI::Init();
        Seconds(0.2);  // the rows come 0.1 s after
        tab = QuestUI::Current();
        bar = MissionManager::Current();
    }
    void TearDown() override {
        WorldMap::SetShow(false);
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    int64_t Amount(eAssetType asset) const { return data->GetAssetAmount(asset); }
    QuestItem* Row(int i) const { return tab->questItemList.at(static_cast<size_t>(i)).get(); }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : ""; }
    std::string CenterToast() const { return Text(Toast::Instance()->centerLabel); }
    std::string NormalToast() const { return Text(Toast::Instance()->normalLabel); }
    // The open mission window with its rows made.
    Mission* OpenMissionWindow() {
        bar->OnClick_Item();
        Seconds(0.2);
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::Mission);
        return stack->IsShowMessageBox(eMessageBoxType::Mission) && go ? go->GetComponent<Mission>() : nullptr;
    }
    static MissionItem* RowOf(Mission* window, eMissionID id) {
        for (const auto& ref : window->missionList)
            if (MissionItem* row = ref.get(); row && row->GetMissionInfo() && row->GetMissionInfo()->missionID == id)
                return row;
        return nullptr;
    }
    // The current mission completed and its window open at its row.
    MissionItem* ClaimableRow(eMissionID id) {
        testsupport::SetCurrentMission(id);
        MissionManager::SetCompleteCurrentMission(false);
        Seconds(0.5);
        Mission* window = OpenMissionWindow();
        return window ? RowOf(window, id) : nullptr;
    }

    MessageBoxManager* stack = nullptr;
    QuestUI* tab = nullptr;
    MissionManager* bar = nullptr;
};

}  // namespace
