#pragma once
// The window layer with the hero encyclopedia, the training window and the team management panel built as
// the game scene places them, over a new player's roster (the four starting heroes owned and placed).
#include <vector>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "core/DeviceManager.h"
#include "engine/Engine.h"
#include "heroes/HeroTeamScene.h"
#include "heroes/HeroUI.h"
#include "heroes/HeroUIScene.h"
#include "heroes/HeroWindowScene.h"
#include "heroes/Position.h"
#include "heroes/PositionItem.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementItem.h"
#include "heroes/TeamManagementUI.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "quests/SelectArrow.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "worldmapmodes/WorldMapDungeonScene.h"

class HeroTeamTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        HeroUIScene::RegisterTemplates();
        HeroTeamScene::RegisterTemplates();
        HeroWindowScene::RegisterTemplates();
        WorldMapDungeonScene::RegisterTemplates();  // the island formation window reads the island team
        engine::GameObject* root = GameUI::Build();
        HeroUIScene::Build(root);
        HeroWindowScene::Build(root);  // the hero info view whose strip a purchase rebuilds
        panel = HeroTeamScene::Build(root);
        stack = MessageBoxManager::Instance();
    }
    void TearDown() override {
        testsupport::SetCurrentMission(eMissionID::Max);
        SelectArrow::DoHide();
        DeviceManager::backMenuQueue.clear();  // the panel queued the hero tab
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }

    template <class W>
    W* Window(eMessageBoxType kind) {
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    std::string ToastText() {
        widgets::Label* l = Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
    UserCharacterInfo* Hero(eUnitID id) { return user->userCharacterData.GetHero(id); }
    // The first `count` heroes of that job in roster order.
    std::vector<UserCharacterInfo*> OfJob(eUnitJob job, size_t count) {
        std::vector<UserCharacterInfo*> out;
        for (UserCharacterInfo* h : user->userCharacterData.GetCharacterList())
            if (out.size() < count && h->GetJob() == job) out.push_back(h);
        EXPECT_EQ(out.size(), count) << codec::EnumName(job);
        return out;
    }
    // Owns exactly these heroes, placed nowhere.
    void OwnOnly(const std::vector<UserCharacterInfo*>& heroes) {
        for (UserCharacterInfo* h : user->userCharacterData.GetCharacterList()) {
            h->purchased = false;
            h->allPosition = h->stagePosition = h->pvpPosition = h->islandPosition = eUnitPosition::None;
        }
        for (UserCharacterInfo* h : heroes) h->purchased = true;
    }
    // The hero in each grid place, A first.
    std::vector<UserCharacterInfo*> Slots() const {
        std::vector<UserCharacterInfo*> out;
        for (const auto& ref : panel->position->positionItem) out.push_back(ref ? ref->GetHero() : nullptr);
        return out;
    }
    PositionItem* Slot(eUnitPosition place) const {
        return panel->position->positionItem[static_cast<int>(place) - 1].get();
    }
    TeamManagementItem* Row(const UserCharacterInfo* hero) const {
        for (const auto& ref : panel->heroList->teamManagementItemList)
            if (ref && ref->GetHero() == hero) return ref.get();
        return nullptr;
    }
    void OpenPanel(eTeamType type) {
        HeroUI::ShowMenu(eHeroMenu::TeamManagement, static_cast<int>(type));
        Seconds(0.15);  // the list comes 0.1 s later
    }

    TeamManagementUI* panel = nullptr;
    MessageBoxManager* stack = nullptr;
};
