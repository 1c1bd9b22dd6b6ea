// The battle screen's pieces that the fight reads: the auto-extract boost, which sells every battle drop
// the sell filter takes while its saved time runs, and the area-damage help window.
#include "battle/UnitManager.h"
#include "combat/BattleTemplates.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/DamageRadius.h"
#include "combat/Unit.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "itemui/ItemUIScene.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

class BattleHudTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        BattleTemplates::RegisterTemplates();
        ItemUIScene::Build(GameUI::Build());
        InventoryUI::Init();
        UnitManager::Instance()->Init();
        engine::Random::InitState(19);
    }
    void TearDown() override {
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static std::string ToastText() {
        widgets::Label* l = Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
    // The bag holds something its sell filter takes.
    static bool AnythingForSale() { return !InventoryManager::Instance()->GetSellItemList().empty(); }
};

TEST_F(BattleHudTest, AutoExtractSellsEveryDropForSaleWhileItsTimeRuns) {
    BuffManager* bar = BuffManager::Instance();
    BuffItem* icon = bar->GetBuffItem(eBuffMenuType::AutoExtract);
    ASSERT_NE(icon, nullptr);
    bar->Init();  // no boost time saved
    EXPECT_FALSE(icon->enableBuff);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(InventoryUI::Instance()->IsEnableAutoExtract());

    ASSERT_TRUE(Bag()->AddItem(Make(eItemID::Sword, eItemQuality::C)));  // for sale by default
    ASSERT_TRUE(AnythingForSale());
    bar->AddBuff(eBuffMenuType::AutoExtract, 3600, false);
    EXPECT_TRUE(icon->enableBuff);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_TRUE(InventoryUI::Instance()->IsEnableAutoExtract());
    EXPECT_FALSE(AnythingForSale()) << "switching the boost on sells once";

    // Kills on the stage drop items; with the boost on nothing the filter takes stays in the bag.
    GameManager::Instance()->SetCurrentGameType(eGameType::Stage);
    Unit* monster = UnitManager::Instance()->CreateUnit(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A, nullptr,
                                                        eUnitLevelType::Normal, -1);
    ASSERT_NE(monster, nullptr);
    const int essence = Bag()->GetItemCount(*Make(eItemID::Essence, eItemQuality::C));
    for (int i = 0; i < 200; ++i) {
        monster->DoDropItem();
        ASSERT_FALSE(AnythingForSale()) << "drop " << i;
    }
    EXPECT_GT(Bag()->GetItemCount(*Make(eItemID::Essence, eItemQuality::C)), essence) << "drops were sold";

    // Switched off from its popup: the time keeps running, drops for sale stay.
    icon->SetEnable(false, true);
    EXPECT_EQ(ToastText(), "자동 아이템 분해가 일시정지 되었습니다.");
    EXPECT_FALSE(InventoryUI::Instance()->IsEnableAutoExtract());
    bool kept = false;
    for (int i = 0; i < 400 && !kept; ++i) {
        monster->DoDropItem();
        kept = AnythingForSale();
    }
    EXPECT_TRUE(kept);

    // A later launch finds the saved time still running and starts the boost on.
    icon->SetActive(false);
    bar->Init();
    EXPECT_TRUE(icon->enableBuff);

    // Once the saved time has run out, the bar's tick ends the boost.
    user->userSaveData.finishAutoExtractTime = "2024-03-10 11:00:00";
    engine::Engine::RunFrames(121);
    EXPECT_FALSE(icon->enableBuff);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(InventoryUI::Instance()->IsEnableAutoExtract());
}

TEST_F(BattleHudTest, AreaDamageHelpShowsItsTitle) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    stack->Show(nullptr, eMessageBoxType::DamageRadius);
    engine::GameObject* window = stack->GetPopupObject(eMessageBoxType::DamageRadius);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    auto* help = window->GetComponent<DamageRadius>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title->text(), "데미지 반경");
}
