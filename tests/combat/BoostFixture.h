#pragma once
// The HUD fixture with the game's overlay, the item windows and the boost bar built as the game scene
// places them, for the boost bar and the offline result (which plays the absence with the boosts).
#include "combat/BoostScene.h"
#include "itemui/ItemUIScene.h"
#include "player/UserArtifactInfo.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"

class BoostSceneTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        BoostScene::RegisterTemplates();
        engine::GameObject* uiRoot = GameUI::Build();
        ItemUIScene::Build(uiRoot);
        BoostScene::Build(uiRoot);
    }
    void TearDown() override {
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    // Buys and places the artifact of that ability at grade 1 and the level.
    void PlaceArtifact(eArtifactAbilityType ability, int level) {
        for (UserArtifactInfo& a : user->userArtifactData.artifactList)
            if (a.abilityType == ability) {
                a.purchased = a.allocated = true;
                a.grade = 1;
                a.level = level;
                a.UpdateInfo();
            }
    }
};
