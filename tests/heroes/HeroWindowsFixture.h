#pragma once
// The bag fixture with the hero windows built as the game scene places them: the window stack holds the
// item and hero windows, the hero tab with the hero info view in its panel and the hero equipment window
// exist, and the player has the default roster.
#include "engine/Engine.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroUIScene.h"
#include "heroes/HeroWindowScene.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemUIScene.h"
#include "itemui/StorageUI.h"
#include "player/UserCharacterData.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

class HeroWindowsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        HeroUIScene::RegisterTemplates();
        HeroWindowScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        HeroUIScene::Build(root);  // the hero tab, whose hero info panel holds the view
        HeroWindowScene::Build(root);
        stack = MessageBoxManager::Instance();
        InventoryUI::Init();
        StorageUI::Init();
        view = HeroInfoUI::Live();
        equipment = CharacterInventoryUI::Live();
    }
    void TearDown() override {
        CharacterInventoryUI::show = false;
        CharacterInventoryUI::selectedHero = nullptr;
        testsupport::SetCurrentMission(eMissionID::Max);
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }

    UserCharacterInfo* FirstHero() {
        return user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false).front();
    }
    UserCharacterInfo* HeroOf(eUnitJob job) {
        for (UserCharacterInfo* h : user->userCharacterData.GetAllCharacterList())
            if (h->GetJob() == job) return h;
        return nullptr;
    }
    template <class W>
    W* Window(eMessageBoxType kind) {
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : "<none>"; }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    std::string ToastText() {
        widgets::Label* l = Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
    std::string CenterToastText() {
        widgets::Label* l = Toast::Instance()->centerLabel.get();
        return l ? l->text() : "";
    }
    // A fresh record of the catalogue's first template of the id, at that count and reinforce level.
    static ItemInfo::Ptr Catalogue(eItemID id, int count = 1, int reinforce = 0) {
        ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(id);
        EXPECT_TRUE(tmpl) << static_cast<int>(id);
        if (!tmpl) return std::make_shared<ItemInfo>();
        return Make(id, tmpl->itemQuality, count, reinforce);
    }
    // Stacks of one item id in the bag, counted in units.
    int BagCount(eItemID id) { return Bag()->GetItemCount(id); }

    MessageBoxManager* stack = nullptr;
    HeroInfoUI* view = nullptr;
    CharacterInventoryUI* equipment = nullptr;
};
