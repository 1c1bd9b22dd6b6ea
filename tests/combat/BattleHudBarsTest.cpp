// The HUD over the battle units: health bars (show on a hit, trailing ease and flash, hide after 2 s,
// scaling, the raid boss), floating combat numbers (show rules, stacking, the critical pop), the damage
// meter (counting, pacing, the "DPS_On" setting, the automatic clear) and speech balloons; and a whole stage
// battle on the driver's fixed step that feeds all of them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battlemenu/Raid.h"
#include "combat/Balloon.h"
#include "combat/BalloonManager.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/CombatText.h"
#include "combat/CombatTextManager.h"
#include "combat/DPSItem.h"
#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "combat/HPBar.h"
#include "core/ExtensionMethods.h"
#include "core/GameOption.h"
#include "core/ExtensionMethodsUI.h"
#include "engine/Camera.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "heroes/HeroUI.h"
#include "player/UserCharacterData.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

constexpr float kEps = 1e-4f;

engine::Color Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

void ExpectColor(engine::Color c, engine::Color want, const char* what) {
    EXPECT_NEAR(c.r, want.r, kEps) << what;
    EXPECT_NEAR(c.g, want.g, kEps) << what;
    EXPECT_NEAR(c.b, want.b, kEps) << what;
}

// A battle camera of size 5 at the origin and a UI camera of size 1 at x 10 in the UI manager's places for the
// test's length: a world unit is a fifth of a UI unit. The cameras the manager had are put back.
class TestCameras {
public:
    TestCameras() : ui_(UIManager::Instance()), keptBattle_(ui_->mainCamera[0]), keptHud_(ui_->uiCamera) {
        battle = Make("Battle", {0, 0, -10}, 5);
        hud = Make("UI", {10, 0, 0}, 1);
        ui_->mainCamera[0] = battle;
        ui_->uiCamera = hud;
    }
    ~TestCameras() {
        ui_->mainCamera[0] = keptBattle_;
        ui_->uiCamera = keptHud_;
        engine::Destroy(battle->gameObject());
        engine::Destroy(hud->gameObject());
    }
    TestCameras(const TestCameras&) = delete;
    TestCameras& operator=(const TestCameras&) = delete;

    engine::Camera* battle;
    engine::Camera* hud;

private:
    static engine::Camera* Make(const char* name, engine::Vector3 at, float size) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetLocalPosition(at);
        auto* c = go->AddComponent<engine::Camera>();
        c->SetOrthographicSize(size);
        return c;
    }

    UIManager* ui_;
    engine::Ref<engine::Camera> keptBattle_, keptHud_;
};

}  // namespace

class BattleHudBarsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        game->SetCurrentGameType(eGameType::Stage);
    }
    void TearDown() override {
        CombatTextManager::Instance()->DestroyAll();
        BalloonManager::Instance()->Clear();
        BattleTest::TearDown();
    }
    // Two units that stand still (the driver does not step the roster); the enemy has 1000 HP.
    void StandStill() {
        game->stopBattle = true;
        ally = Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::A);
        enemy = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A);
        ASSERT_NE(ally, nullptr);
        ASSERT_NE(enemy, nullptr);
        RunUntilReady();
        enemy->maxHP = enemy->curHP = 1000;
        ally->maxHP = ally->curHP = 1000;  // a monster on the ally side has no stats of its own
        bar = enemy->hpBar.get();
        ASSERT_NE(bar, nullptr);
    }
    void Hit(int64_t damage) { enemy->SetPureDamage2(ally, eDamageType::PhysicsDamage, damage); }
    // Frames of 1/60 s in which the bar takes its battle step, as the unit gives it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Step();
            bar->BattleUpdate();
        }
    }
    float Trail() const { return bar->bar2->fillAmount(); }

    Unit* ally = nullptr;
    Unit* enemy = nullptr;
    HPBar* bar = nullptr;
};

// ---- health bars

TEST_F(BattleHudBarsTest, HealthBarShowsOnAHitEasesAndHidesTwoSecondsAfterTheLastChange) {
    StandStill();
    EXPECT_FALSE(bar->IsShow()) << "full health shows no bar";
    ExpectColor(bar->bar->color(), Rgb(206, 201, 3), "enemy bar");
    EXPECT_NEAR(bar->bar2->color().a, 174 / 255.0f, kEps);
    ExpectColor(ally->hpBar->orgColor, Rgb(3, 206, 21), "ally bar");

    Hit(250);
    EXPECT_TRUE(bar->IsShow());
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Trail(), 1.0f);

    // The trail eases over 0.6 s (a straight curve here); the flash over 0.3 s.
    Frames(9);  // 0.15 s
    EXPECT_NEAR(Trail(), 0.9375f, kEps);
    ExpectColor(bar->bar->color(), {461 / 510.0f, 456 / 510.0f, 258 / 510.0f}, "half-way flash");
    Frames(9);  // 0.3 s
    EXPECT_NEAR(Trail(), 0.875f, kEps);
    ExpectColor(bar->bar->color(), Rgb(206, 201, 3), "flash over");

    // A second hit eases from where the trail stands, not from the first hit's start.
    Hit(250);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.5f);
    Frames(18);
    EXPECT_NEAR(Trail(), 0.6875f, kEps);
    Frames(18);
    EXPECT_NEAR(Trail(), 0.5f, kEps);

    // 2 s of steps after that hit hide it.
    Frames(118 - 36);
    EXPECT_TRUE(bar->IsShow());
    Frames(4);
    EXPECT_FALSE(bar->IsShow());

    // Damage while hidden shows it again and starts the count again.
    Hit(100);
    EXPECT_TRUE(bar->IsShow());
    Frames(60);
    EXPECT_TRUE(bar->IsShow());

    // Healing jumps the bar up, leaves the trail, and back at full health hides it at the next step.
    const float trail = Trail();
    enemy->SetDamage(ally, eDamageType::Heal, 5000, eSkillEffectType::None, 0, 1, 0);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Trail(), 1.0f) << "full health fills the trail too";
    (void)trail;
    EXPECT_TRUE(bar->IsShow());
    Frames(1);
    EXPECT_FALSE(bar->IsShow());
}

// The bar stands over its unit from frame to frame, through a unit that moves and cameras that move or
// change size between frames.
TEST_F(BattleHudBarsTest, HealthBarFollowsItsUnitAndBothCameras) {
    StandStill();
    const TestCameras cameras;
    engine::Camera* battle = cameras.battle;
    engine::Camera* hud = cameras.hud;
    auto placed = [&] { return bar->transform().position(); };
    Frames(1);
    const engine::Vector3 first = placed();
    Frames(2);
    EXPECT_NEAR(placed().x, first.x, kEps) << "standing";
    const engine::Vector2 at = enemy->GetCurPos();
    enemy->SetCurPos({at.x + 1, at.y - 2, 0});
    Frames(1);
    EXPECT_NEAR(placed().x, first.x + 0.2f, kEps) << "the unit moved";
    EXPECT_NEAR(placed().y, first.y - 0.4f, kEps);
    battle->transform().SetLocalPosition({0.5f, 0, -10});
    Frames(1);
    EXPECT_NEAR(placed().x, first.x + 0.1f, kEps) << "the battle camera moved";
    hud->SetOrthographicSize(2);
    Frames(1);
    EXPECT_NEAR(placed().x, 10 + (first.x + 0.1f - 10) * 2, kEps) << "the UI camera's size";
    EXPECT_NEAR(placed().y, (first.y - 0.4f) * 2, kEps);
}

TEST_F(BattleHudBarsTest, HealthBarHealBelowFullLeavesTheTrailWhereItWas) {
    StandStill();
    Hit(500);
    Frames(40);  // trail down at 0.5
    enemy->SetDamage(ally, eDamageType::Heal, 200, eSkillEffectType::None, 0, 1, 0);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(Trail(), 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(Trail(), 0.5f);
}

TEST_F(BattleHudBarsTest, DoubleSpeedBoosterHalvesTheEaseAndShortensTheFlash) {
    BuffManager* buffs = BuffManager::Instance();
    BuffItem* speed = buffs->GetBuffItem(eBuffMenuType::Speed);  // the bar's own icon
    ASSERT_NE(speed, nullptr);
    speed->enableBuff = true;
    speed->is3xSpeed = false;
    StandStill();
    Hit(250);
    Frames(9);  // 0.15 s of 0.3 s
    EXPECT_NEAR(Trail(), 0.875f, kEps);
    Frames(3);  // 0.2 s: the flash is over
    ExpectColor(bar->bar->color(), Rgb(206, 201, 3), "flash over");
    Frames(6);
    EXPECT_NEAR(Trail(), 0.75f, kEps);
}

TEST_F(BattleHudBarsTest, HealthBarScalesFromTheTemplateWidths) {
    StandStill();
    bar->SetScale(1.5f);
    EXPECT_EQ(bar->frame->width(), 91);
    EXPECT_EQ(bar->bar->width(), 85);
    EXPECT_EQ(bar->bar2->width(), 85);
    bar->SetScale(1.0f);
    EXPECT_EQ(bar->frame->width(), 61);
}

TEST_F(BattleHudBarsTest, NicknameUnderTheBarIsPlainTextAndStaysWhenTheBarsHide) {
    StandStill();
    bar->SetUserNickName("[ff0000]Rival[-]");
    EXPECT_EQ(bar->nickname->text(), "[ff0000]Rival[-]");
    EXPECT_FALSE(bar->nickname->supportEncoding());
    Hit(10);
    bar->ShowHPBar(false);
    EXPECT_FALSE(bar->IsShow());
    EXPECT_TRUE(bar->userNicknameContainer->activeSelf());
}

TEST_F(BattleHudBarsTest, RaidBossHasNoBarItsHealthGoesToTheRaidWindow) {
    game->stopBattle = true;
    Unit* attacker = Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::A);
    Unit* boss = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A, eUnitLevelType::RaidBoss);
    ASSERT_NE(boss, nullptr);
    RunUntilReady();
    boss->maxHP = boss->curHP = 1000;
    attacker->maxHP = attacker->curHP = 1000;
    boss->SetPureDamage2(attacker, eDamageType::PhysicsDamage, 400);
    EXPECT_FALSE(boss->hpBar->IsShow());
    EXPECT_FLOAT_EQ(Raid::Instance()->bossHPRatio, 0.6f);
}

// ---- combat text

class CombatTextTest : public BattleHudBarsTest {
protected:
    void SetUp() override {
        BattleHudBarsTest::SetUp();
        texts = CombatTextManager::Instance();
    }
    CombatTextManager* texts = nullptr;
    std::vector<CombatText*> Alive() const {
        std::vector<CombatText*> out;
        for (const auto& ref : texts->list)
            if (CombatText* t = ref.get()) out.push_back(t);
        return out;
    }
    static float Height(const CombatText* t) { return t->text->gameObject()->transform().localPosition().y; }
};

TEST_F(CombatTextTest, ShowRulesByOptionTargetAndAmount) {
    StandStill();
    struct Case {
        int combatShowText;
        bool heal, onAlly;
        int64_t amount;
        bool shown;
    };
    const Case cases[] = {
        {0, false, true, 10, true},  {0, true, false, 10, true},  {0, false, false, 0, false},
        {1, false, true, 10, false}, {1, false, false, 10, true}, {1, true, false, 10, false}, {1, true, true, 10, true},
        {2, false, false, 10, false}, {2, false, true, 10, true}, {2, true, true, 10, false}, {2, true, false, 10, true},
    };
    for (const Case& c : cases) {
        texts->DestroyAll();
        GameOption::SetOptionValue(eOptionType::CombatShowText, c.combatShowText);
        const eCombatTextType type = c.heal ? eCombatTextType::Heal : eCombatTextType::NormalDamage;
        texts->Show(type, c.heal ? eDamageType::Heal : eDamageType::PhysicsDamage, c.onAlly ? ally : enemy, c.amount);
        EXPECT_EQ(Alive().size(), c.shown ? 1u : 0u)
            << "mode " << c.combatShowText << (c.heal ? " heal" : " hit") << (c.onAlly ? " on ally" : " on enemy");
    }
    // An evade counts as damage to its target.
    GameOption::SetOptionValue(eOptionType::CombatShowText, 1);
    texts->DestroyAll();
    texts->Show(eCombatTextType::Evade, eDamageType::PhysicsDamage, ally, 5);
    EXPECT_TRUE(Alive().empty());
    GameOption::SetOptionValue(eOptionType::CombatShowText, 0);
    GameOption::SetOptionValue(eOptionType::ShowCombatText, 0);
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 5);
    EXPECT_TRUE(Alive().empty()) << "combat text switched off";
}

TEST_F(CombatTextTest, NumbersOverOneTargetStackBy14025UpToNineSteps) {
    StandStill();
    for (int i = 0; i < 3; ++i) texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 100 + i);
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, ally, 7);  // another target
    texts->BattleUpdate();
    std::vector<CombatText*> alive = Alive();
    ASSERT_EQ(alive.size(), 4u);
    EXPECT_FLOAT_EQ(Height(alive[0]), 28.05f);
    EXPECT_FLOAT_EQ(Height(alive[1]), 14.025f);
    EXPECT_FLOAT_EQ(Height(alive[2]), 0.0f);
    EXPECT_FLOAT_EQ(Height(alive[3]), 0.0f);
    EXPECT_EQ(alive[0]->text->text(), "100");
    EXPECT_EQ(alive[0]->text->fontSize(), 28);

    for (int i = 0; i < 9; ++i) texts->Show(eCombatTextType::NormalDamage, eDamageType::MagicDamage, enemy, 1);
    texts->BattleUpdate();
    alive = Alive();
    ASSERT_EQ(alive.size(), 13u);
    // Twelve on the enemy: the three oldest stop at nine steps, the next stands one lower.
    EXPECT_FLOAT_EQ(Height(alive[0]), 126.225f);
    EXPECT_FLOAT_EQ(Height(alive[1]), 126.225f);
    EXPECT_FLOAT_EQ(Height(alive[2]), 126.225f);
    EXPECT_FLOAT_EQ(Height(alive[4]), 112.2f);
    ExpectColor(alive[4]->text->color(), Rgb(135, 146, 255), "magic number");

    // A number never moves back down when newer ones go.
    texts->Remove(enemy, eCombatTextType::NormalDamage);  // the newest first: all on the enemy
    EXPECT_EQ(Alive().size(), 1u);
}

TEST_F(CombatTextTest, CriticalNumberPopsReplacesTheOldOneAndGoesAfterItsTime) {
    StandStill();
    const int depthBefore = texts->GetDepth();
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 1500);
    texts->Show(eCombatTextType::CriticalDamage, eDamageType::PhysicsDamage, enemy, 2500);
    std::vector<CombatText*> alive = Alive();
    ASSERT_EQ(alive.size(), 2u);
    CombatText* critical = alive[1];
    EXPECT_EQ(critical->text->text(), "2.5a");
    EXPECT_EQ(critical->text->fontSize(), 32);
    ExpectColor(critical->text->color(), Rgb(255, 47, 47), "critical");
    EXPECT_EQ(critical->text->depth(), depthBefore + 2 + 1000);
    EXPECT_EQ(alive[0]->text->text(), "1.5a");

    // The pop takes 0.6 s of battle time: 24 frames at game speed 1.5, ending at 1.3 times the size.
    for (int i = 0; i < 24; ++i) engine::Engine::Step();
    EXPECT_NEAR(critical->gameObject()->transform().localScale().x, 1.3f, kEps);
    texts->BattleUpdate();
    EXPECT_FLOAT_EQ(Height(critical), 0.0f);
    EXPECT_FLOAT_EQ(Height(alive[0]), 14.025f) << "the critical number counts for the ones below it";

    // A second critical hit removes the first at once.
    texts->Show(eCombatTextType::CriticalDamage, eDamageType::MagicDamage, enemy, 99);
    alive = Alive();
    ASSERT_EQ(alive.size(), 2u);
    EXPECT_EQ(alive[1]->text->text(), "99");

    // Paused, the numbers stand still; running, the normal one is gone within 0.9 s of battle time plus 0.2 s.
    game->pause = true;
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    EXPECT_EQ(Alive().size(), 2u);
    game->pause = false;
    // The normal number has 0.6 s of rise left (24 frames), the critical one its whole pop (24) and 0.2 s.
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
    EXPECT_EQ(Alive().size(), 1u) << "the first number rose and faded";
    for (int i = 0; i < 15; ++i) engine::Engine::Step();
    EXPECT_TRUE(Alive().empty());
}

TEST_F(CombatTextTest, ANumberStaysOverItsHeadWhenTheContainerOrTheHeadMoves) {
    StandStill();
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 100);
    ASSERT_EQ(Alive().size(), 1u);
    CombatText* number = Alive()[0];
    engine::Transform& place = number->gameObject()->transform();
    engine::Transform& container = place.parent()->gameObject()->transform();
    auto expectOverHead = [&](const char* when) {
        const engine::Vector3 at = place.position();
        EXPECT_NEAR(at.x, number->lastPos.x, kEps) << when;
        EXPECT_NEAR(at.y, number->lastPos.y, kEps) << when;
    };
    texts->BattleUpdate();
    expectOverHead("placed");
    const engine::Vector2 head = number->lastPos;

    const engine::Vector3 kept = container.localPosition();
    container.SetLocalPosition({kept.x + 0.25f, kept.y - 0.5f, kept.z});
    texts->BattleUpdate();
    EXPECT_EQ(number->lastPos.x, head.x);  // the same head point, in a moved container
    expectOverHead("after the container moved");
    container.SetLocalPosition(kept);

    const engine::Vector3 unitAt = enemy->transform().localPosition();
    enemy->transform().SetLocalPosition({unitAt.x + 0.3f, unitAt.y, unitAt.z});
    texts->BattleUpdate();
    EXPECT_NE(number->lastPos.x, head.x);
    expectOverHead("after the head moved");
    enemy->transform().SetLocalPosition(unitAt);

}

// A pass reads the cameras once for all its numbers: a camera changed between passes moves every number
// with the next pass. The battle camera shows 5.625 x 10 units, the UI camera 1.125 x 2 around (10, 0): a
// head lands at a fifth of its offset from the battle camera, and at two fifths with the UI camera's size 2.
TEST_F(CombatTextTest, NumbersFollowTheCamerasFromOnePassToTheNext) {
    StandStill();
    const TestCameras cameras;
    engine::Camera* battle = cameras.battle;
    engine::Camera* hud = cameras.hud;
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 100);
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, ally, 7);
    const std::vector<CombatText*> alive = Alive();
    ASSERT_EQ(alive.size(), 2u);
    auto expectPlain = [&](const char* when) {
        for (const CombatText* t : alive) {
            const engine::Vector2 plain = ExtensionMethods::ToUIPosFromWorldPos(t->GetTarget()->GetHeadPos());
            EXPECT_EQ(std::bit_cast<uint64_t>(t->lastPos), std::bit_cast<uint64_t>(plain)) << when;
        }
    };
    texts->BattleUpdate();
    expectPlain("placed");
    const engine::Vector2 enemyHead = enemy->GetHeadPos(), allyHead = ally->GetHeadPos();
    EXPECT_NEAR(alive[0]->lastPos.x, 10 + enemyHead.x / 5, kEps);
    EXPECT_NEAR(alive[1]->lastPos.y, allyHead.y / 5, kEps);

    battle->transform().SetLocalPosition({0.5f, 0, -10});
    texts->BattleUpdate();
    expectPlain("after the battle camera moved");
    EXPECT_NEAR(alive[0]->lastPos.x, 10 + (enemyHead.x - 0.5f) / 5, kEps);
    EXPECT_NEAR(alive[1]->lastPos.x, 10 + (allyHead.x - 0.5f) / 5, kEps);

    hud->SetOrthographicSize(2);
    texts->BattleUpdate();
    expectPlain("after the UI camera's size");
    EXPECT_NEAR(alive[1]->lastPos.y, allyHead.y * 2 / 5, kEps);
}

// The rise starts each frame from where the number stands in the world: a container that moved under an
// unmoved number moves that start too.
TEST_F(CombatTextTest, ARisingNumberStartsEachFrameFromItsWorldPoint) {
    StandStill();
    texts->Show(eCombatTextType::NormalDamage, eDamageType::PhysicsDamage, enemy, 100);
    ASSERT_EQ(Alive().size(), 1u);
    CombatText* number = Alive()[0];
    engine::Transform& place = number->gameObject()->transform();
    engine::Transform& container = place.parent()->gameObject()->transform();
    // The pop (12 frames at game speed 1.5) and the hold (12 frames), then a few frames of the rise.
    for (int i = 0; i < 28; ++i) {
        texts->BattleUpdate();
        engine::Engine::Step();
    }
    ASSERT_EQ(Alive().size(), 1u);
    const float risen = place.position().y - number->lastPos.y;
    EXPECT_GT(risen, 0.09f) << "the position curve starts at 1";
    EXPECT_NEAR(place.position().x, number->lastPos.x, kEps);

    for (int frame = 0; frame < 2; ++frame) {
        texts->BattleUpdate();  // back at the head
        engine::Engine::Step();
        EXPECT_NEAR(place.position().x, number->lastPos.x, kEps);
    }
    texts->BattleUpdate();  // the local point the last frame started from
    const engine::Vector3 kept = container.localPosition();
    const float before = place.position().x;
    container.SetLocalPosition({kept.x + 50, kept.y, kept.z});  // no battle step after it: the same local point
    const float moved = place.position().x;
    ASSERT_GT(moved - before, 0.01f);
    engine::Engine::Step();
    EXPECT_NEAR(place.position().x, moved, kEps);
    container.SetLocalPosition(kept);
}

TEST_F(CombatTextTest, CriticalDepthCounterWrapsAfter999) {
    StandStill();
    texts->currentDepth = 998;
    texts->Show(eCombatTextType::Heal, eDamageType::Heal, enemy, 3);
    EXPECT_EQ(texts->GetDepth(), 999);
    EXPECT_EQ(Alive().back()->text->text(), "+3");
    texts->Show(eCombatTextType::Heal, eDamageType::Heal, enemy, 3);
    EXPECT_EQ(texts->GetDepth(), 0);
}

// ---- damage meter

class DamageMeterTest : public BattleHudBarsTest {
protected:
    void SetUp() override {
        BattleHudBarsTest::SetUp();
        std::vector<UserCharacterInfo*> heroes = user->userCharacterData.GetAllocatedCharacterList(-1);
        ASSERT_GE(heroes.size(), 2u);
        a = heroes[0];
        b = heroes[1];
        meter = DPSManager::Instance();
        meter->AddHero(eGameType::Stage, a);
        meter->AddHero(eGameType::Stage, b);
    }
    // The first row of the hero tab's damage panel outside a battle (the rows come 0.1 s after the panel).
    DPSItem* FirstRow() {
        game->stopBattle = true;
        HeroUI::Init();
        for (int i = 0; i < 8; ++i) engine::Engine::Step();
        DPSUI* panel = DPSUI::Current();
        return panel && !panel->dpsItemList.empty() ? panel->dpsItemList[0].get() : nullptr;
    }
    DPSManager* meter = nullptr;
    const UserCharacterInfo* a = nullptr;
    const UserCharacterInfo* b = nullptr;
};

TEST_F(DamageMeterTest, CountsSharesAndTheDpsOnSetting) {
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 300);
    meter->AddDamage(eGameType::Stage, b, eDamageType::PhysicsDamage, 100);
    meter->AddDamage(eGameType::Stage, b, eDamageType::MagicDamage, 400);
    meter->AddDamage(eGameType::Stage, b, eDamageType::Heal, 999);  // changes no amount
    const DPSInfo* ia = meter->GetInfo(eGameType::Stage, a);
    const DPSInfo* ib = meter->GetInfo(eGameType::Stage, b);
    ASSERT_TRUE(ia && ib);
    EXPECT_EQ(ia->totalDamage, 300);
    EXPECT_FLOAT_EQ(ia->physicsDamageRatio, 1.0f) << "its share at its last hit";
    EXPECT_EQ(ib->totalDamage, 500);
    EXPECT_FLOAT_EQ(ib->physicsDamageRatio, 0.25f);
    EXPECT_FLOAT_EQ(ib->magicDamageRatio, 1.0f);
    EXPECT_EQ(meter->GetTotalDamage(eGameType::Stage), 800);
    EXPECT_EQ(meter->GetTotalDamage(eGameType::WorldMapDungeon), 0);

    // The dungeon group is its own; the raid is not counted.
    meter->AddHero(eGameType::Dungeon, a);
    meter->AddDamage(eGameType::InfinityDungeon, a, eDamageType::MagicDamage, 50);
    meter->AddDamage(eGameType::Raid, a, eDamageType::MagicDamage, 50);
    EXPECT_EQ(meter->GetTotalDamage(eGameType::Dungeon), 50);
    EXPECT_EQ(meter->GetTotalDamage(eGameType::Stage), 800);

    // "DPS_On" at 0 counts nothing; on again counts on from the old values.
    engine::Settings::SetInt("DPS_On", 0);
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 1000);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a)->totalDamage, 300);
    engine::Settings::SetInt("DPS_On", 1);
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 100);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a)->totalDamage, 400);

    // After the battle is decided nothing counts.
    game->finishedBattle = true;
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 100);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a)->totalDamage, 400);
    game->finishedBattle = false;

    // Clearing by type: the test match and the raid empty nothing, PvP-type modes the PvP group.
    meter->DoClear(eGameType::TestMatch);
    meter->DoClear(eGameType::Raid);
    EXPECT_NE(meter->GetInfo(eGameType::Stage, a), nullptr);
    meter->DoClear(eGameType::Stage);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a), nullptr);
    EXPECT_EQ(meter->GetTotalDamage(eGameType::Stage), 0);
    EXPECT_NE(meter->GetInfo(eGameType::Dungeon, a), nullptr);
}

TEST_F(DamageMeterTest, RefreshesAtMostOnceASecondAndClearsTheStageEveryFiveMinutes) {
    game->stopBattle = true;  // only the meter's own fixed step: no stage is played meanwhile
    meter->canUpdate = false;
    meter->sumTime = meter->sumTimeForClearDPS = 0;
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 10);
    EXPECT_FALSE(meter->IsNeedUpdate(eGameType::Stage)) << "no permission yet";
    for (int i = 0; i < 59; ++i) engine::Engine::Step();
    EXPECT_FALSE(meter->IsNeedUpdate(eGameType::Stage));
    for (int i = 0; i < 3; ++i) engine::Engine::Step();
    EXPECT_TRUE(meter->IsNeedUpdate(eGameType::Stage)) << "one second of fixed steps";
    EXPECT_FALSE(meter->IsNeedUpdate(eGameType::PvP)) << "no PvP damage";

    std::vector<DPSManager::Row> rows = meter->SetUpdate(eGameType::Stage);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, a);
    EXPECT_EQ(rows[0].second.totalDamage, 10);
    EXPECT_FALSE(meter->IsNeedUpdate(eGameType::Stage)) << "taken";
    // A second later the permission is back, but without new damage the stage tab does not refresh.
    for (int i = 0; i < 62; ++i) engine::Engine::Step();
    EXPECT_TRUE(meter->canUpdate);
    EXPECT_FALSE(meter->IsNeedUpdate(eGameType::Stage));

    // The pacing counts only while the permission is withheld; 300 such seconds zero the stage counts.
    meter->AddDamage(eGameType::Stage, b, eDamageType::MagicDamage, 90);
    int refreshes = 0;
    for (int second = 0; second < 302 && meter->GetTotalDamage(eGameType::Stage) != 0; ++second) {
        for (int i = 0; i < 60; ++i) {
            engine::Engine::Step();
            if (meter->canUpdate) {
                meter->SetUpdate(eGameType::Stage);
                ++refreshes;
            }
        }
    }
    EXPECT_EQ(meter->GetTotalDamage(eGameType::Stage), 0);
    // A refresh every 61 steps (60 counted, one with the permission granted): 300 counted seconds.
    EXPECT_GE(refreshes, 294);
    EXPECT_LE(refreshes, 296);
    // The heroes keep their rows and count on from zero.
    ASSERT_NE(meter->GetInfo(eGameType::Stage, a), nullptr);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a)->totalDamage, 0);
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 5);
    EXPECT_EQ(meter->GetInfo(eGameType::Stage, a)->totalDamage, 5);
}

TEST_F(DamageMeterTest, PanelRowsShowRankNamesAndShares) {
    game->stopBattle = true;  // no battle: nothing decides it while the rows come
    HeroUI::Init();  // the hero tab builds its damage panel and its rows
    DPSUI* panel = DPSUI::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->dpsItemList.empty());
    for (int i = 0; i < 8; ++i) engine::Engine::Step();  // the rows come 0.1 s later
    ASSERT_EQ(panel->dpsItemList.size(), 4u);
    DPSItem* first = panel->dpsItemList[0].get();
    EXPECT_EQ(first->rank->text(), "1");
    EXPECT_EQ(first->totalDamage->text(), "총 데미지: 0(0%)");
    EXPECT_EQ(first->physicsDamage->text(), "0(0%)");

    meter->AddDamage(eGameType::Stage, b, eDamageType::PhysicsDamage, 1500);
    meter->AddDamage(eGameType::Stage, a, eDamageType::MagicDamage, 500);
    meter->SetNeedUpdate();
    HeroUI::BattleUpdate();
    first = panel->dpsItemList[0].get();
    DPSItem* second = panel->dpsItemList[1].get();
    EXPECT_EQ(first->GetHero(), b);
    EXPECT_EQ(first->rank->text(), "1");
    EXPECT_EQ(first->totalDamage->text(), "총 데미지: 1.5a(75.0%)");
    EXPECT_EQ(first->physicsDamage->text(), "1.5a(100%)");
    EXPECT_EQ(first->magicDamage->text(), "0(0%)");
    EXPECT_FLOAT_EQ(first->magicBar->fillAmount(), 0.0f);
    EXPECT_EQ(second->totalDamage->text(), "총 데미지: 500(25.0%)");

    // The pause button flips the setting; with it off the panel does not refresh.
    panel->OnClick_Pause();
    EXPECT_EQ(engine::Settings::GetInt("DPS_On", 1), 0);
    meter->SetNeedUpdate();
    meter->AddDamage(eGameType::Stage, a, eDamageType::MagicDamage, 5000);
    HeroUI::BattleUpdate();
    EXPECT_EQ(panel->dpsItemList[0]->GetHero(), b);
    panel->OnClick_Pause();
    EXPECT_EQ(engine::Settings::GetInt("DPS_On", 0), 1);
    // The clear button zeroes the counts and keeps the rows.
    panel->OnClick_Clear();
    HeroUI::BattleUpdate();
    EXPECT_EQ(panel->dpsItemList[0]->totalDamage->text(), "총 데미지: 0(0%)");
    EXPECT_EQ(panel->dpsItemList.size(), 4u);
}

// A row keeps the texts it wrote with the figures they came from: each figure changed alone must still
// reach its label, and a row emptied by a clear must show its figures again.
TEST_F(DamageMeterTest, PanelRowFollowsEachFigureItShows) {
    DPSItem* row = FirstRow();
    ASSERT_NE(row, nullptr);
    auto* heroA = const_cast<UserCharacterInfo*>(a);
    auto* heroB = const_cast<UserCharacterInfo*>(b);
    const int levels[] = {heroA->level, heroB->level, heroA->reinforceLevel, heroB->reinforceLevel};
    heroA->level = 7;
    heroA->reinforceLevel = 3;
    heroB->level = 12;
    heroB->reinforceLevel = 0;
    meter->AddDamage(eGameType::Stage, a, eDamageType::PhysicsDamage, 1500);
    meter->AddDamage(eGameType::Stage, b, eDamageType::MagicDamage, 500);

    struct Step {
        const char* what;
        int64_t moreMagicOfB;  // added to the group before the row is set
        const UserCharacterInfo* hero;
        int rank;
        DPSInfo info;
        const char *rankText, *level, *reinforce, *total, *physics, *magic;
    };
    const Step steps[] = {
        {"first", 0, a, 1, {1500, 1500, 1.0f, 0, 0.0f}, "1", "Lv.7", "+3", "총 데미지: 1.5a(75.0%)", "1.5a(100%)", "0(0%)"},
        {"the group's total grows", 1000, a, 1, {1500, 1500, 1.0f, 0, 0.0f}, "1", "Lv.7", "+3", "총 데미지: 1.5a(50.0%)",
         "1.5a(100%)", "0(0%)"},
        {"the split changes, the sum does not", 0, a, 1, {1500, 1000, 0.5f, 500, 0.25f}, "1", "Lv.7", "+3",
         "총 데미지: 1.5a(50.0%)", "1.0a(50.0%)", "500(25.0%)"},
        {"a share alone changes", 0, a, 1, {1500, 1000, 0.4f, 500, 0.25f}, "1", "Lv.7", "+3", "총 데미지: 1.5a(50.0%)",
         "1.0a(40.0%)", "500(25.0%)"},
        {"another hero at another rank", 0, b, 2, {1500, 0, 0.0f, 1500, 1.0f}, "2", "Lv.12", "", "총 데미지: 1.5a(50.0%)",
         "0(0%)", "1.5a(100%)"},
        {"the first hero again", 0, a, 1, {1500, 1000, 0.4f, 500, 0.25f}, "1", "Lv.7", "+3", "총 데미지: 1.5a(50.0%)",
         "1.0a(40.0%)", "500(25.0%)"},
    };
    for (const Step& step : steps) {
        if (step.moreMagicOfB) meter->AddDamage(eGameType::Stage, b, eDamageType::MagicDamage, step.moreMagicOfB);
        row->Init(step.hero, eGameType::Stage, step.rank, &step.info);
        EXPECT_EQ(row->rank->text(), step.rankText) << step.what;
        EXPECT_EQ(row->level->text(), step.level) << step.what;
        EXPECT_EQ(row->reinforce->text(), step.reinforce) << step.what;
        EXPECT_EQ(row->totalDamage->text(), step.total) << step.what;
        EXPECT_EQ(row->physicsDamage->text(), step.physics) << step.what;
        EXPECT_EQ(row->magicDamage->text(), step.magic) << step.what;
    }

    // The portrait and the name follow the row's hero, and a hero's own unit.
    row->Init(b, eGameType::Stage, 2, &steps[4].info);
    EXPECT_EQ(row->portrait->spriteName(), "necromancer");
    EXPECT_EQ(row->heroName->text(), "테르스미스");
    row->Init(a, eGameType::Stage, 1, &steps[5].info);
    EXPECT_EQ(row->portrait->spriteName(), "grandknight");
    EXPECT_EQ(row->heroName->text(), "키프트");
    const eUnitID unitOfA = heroA->unitID;
    heroA->unitID = heroB->unitID;
    row->Init(a, eGameType::Stage, 1, &steps[5].info);
    EXPECT_EQ(row->portrait->spriteName(), "necromancer");
    heroA->unitID = unitOfA;

    // The hero's own figures, then a clear and the same counts once more.
    const DPSInfo last = steps[5].info;
    heroA->level = 8;
    heroA->reinforceLevel = 0;
    row->Init(a, eGameType::Stage, 1, &last);
    EXPECT_EQ(row->level->text(), "Lv.8");
    EXPECT_EQ(row->reinforce->text(), "");
    row->Init(a, eGameType::Stage, 1, nullptr);
    EXPECT_EQ(row->totalDamage->text(), "총 데미지: 0(0%)");
    EXPECT_EQ(row->physicsDamage->text(), "");
    row->Init(a, eGameType::Stage, 1, &last);
    EXPECT_EQ(row->totalDamage->text(), "총 데미지: 1.5a(50.0%)");
    EXPECT_EQ(row->physicsDamage->text(), "1.0a(40.0%)");
    EXPECT_EQ(row->magicDamage->text(), "500(25.0%)");

    heroA->level = levels[0];
    heroB->level = levels[1];
    heroA->reinforceLevel = levels[2];
    heroB->reinforceLevel = levels[3];
}

// A row's words come from the table in the language of its refresh: a name that came back empty in one
// language is asked again in another.
TEST_F(DamageMeterTest, PanelRowWordsFollowTheLanguage) {
    DPSItem* row = FirstRow();
    ASSERT_NE(row, nullptr);
    auto* heroA = const_cast<UserCharacterInfo*>(a);
    const std::string name = heroA->heroName;
    const DPSInfo info{1500, 1500, 1.0f, 0, 0.0f};
    struct Refresh {
        const char* what;
        int language;  // the game option
        const char *name, *total;
    } refreshes[] = {
        {"in Korean", 1, "키프트", "총 데미지: 1.5a(0%)"},
        {"in English, which the table lacks", 2, "", ": 1.5a(0%)"},
        {"in English again", 2, "", ": 1.5a(0%)"},
        {"in Korean again", 1, "키프트", "총 데미지: 1.5a(0%)"},
    };
    for (const Refresh& r : refreshes) {
        GameOption::SetOptionValue(eOptionType::GameLanguage, r.language);
        heroA->heroName.clear();  // the record keeps a name once it has one
        row->Init(a, eGameType::Stage, 1, &info);
        EXPECT_EQ(row->heroName->text(), r.name) << r.what;
        EXPECT_EQ(row->totalDamage->text(), r.total) << r.what;
    }
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
    heroA->heroName = name;
}

// ---- speech balloons

TEST_F(BattleHudBarsTest, BalloonFollowsItsUnitAndHidesAfterItsTime) {
    StandStill();
    BalloonManager* balloons = BalloonManager::Instance();
    balloons->Show("안녕", enemy, 0, 1.0f);
    ASSERT_EQ(balloons->balloonList.size(), 1u);
    Balloon* balloon = balloons->balloonList[0].balloon.get();
    ASSERT_NE(balloon, nullptr);
    engine::Engine::Step();
    EXPECT_EQ(balloon->content->text(), "안녕");
    EXPECT_EQ(balloon->frame->width(), static_cast<int>(balloon->content->printedSize().x) + 30);

    // A second text for the same unit takes the same balloon and starts its time again.
    for (int i = 0; i < 40; ++i) engine::Engine::Step();
    balloons->Show("두번째", enemy, 0, 1.0f);
    ASSERT_EQ(balloons->balloonList.size(), 1u);
    EXPECT_EQ(balloons->balloonList[0].balloon.get(), balloon);
    EXPECT_FLOAT_EQ(balloon->sumTime, 0.0f);

    // Paused it stands still.
    game->pause = true;
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    EXPECT_EQ(balloons->balloonList.size(), 1u);
    game->pause = false;
    for (int i = 0; i < 58; ++i) engine::Engine::Step();
    EXPECT_EQ(balloons->balloonList.size(), 1u);
    for (int i = 0; i < 4; ++i) engine::Engine::Step();
    EXPECT_TRUE(balloons->balloonList.empty());
    EXPECT_FALSE(balloon->gameObject()->activeSelf());

    // A duration of 0 hides at the next fixed step.
    balloons->Show("x", ally, 0, 0.0f);
    EXPECT_EQ(balloons->balloonList.size(), 1u);
    engine::Engine::Step();
    EXPECT_TRUE(balloons->balloonList.empty());
}

// ---- a whole stage battle feeds the HUD

TEST_F(BattleHudBarsTest, StageBattleOnTheFixedStepFeedsBarsNumbersAndTheMeter) {
    HeroUI::Init();
    DPSUI* panel = DPSUI::Current();
    ASSERT_NE(panel, nullptr);
    game->currentStage = 1;
    roster->CreateAllUnit();
    bool barShown = false, numbersUp = false, rowRefreshed = false;
    size_t mostNumbers = 0;
    for (int frame = 0; frame < 60 * 80 && !game->finishedBattle; ++frame) {
        engine::Engine::Step();
        for (Unit* u : roster->unitList)
            if (HPBar* b = u->hpBar.get(); b && b->IsShow()) barShown = true;
        mostNumbers = std::max(mostNumbers, CombatTextManager::Instance()->list.size());
        numbersUp = numbersUp || !CombatTextManager::Instance()->list.empty();
        for (const auto& ref : panel->dpsItemList)
            if (DPSItem* row = ref.get(); row && row->totalDamage->text() != "총 데미지: 0(0%)") rowRefreshed = true;
    }
    ASSERT_TRUE(game->finishedBattle);
    EXPECT_EQ(game->battleResult, eBattleResult::Win);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(numbersUp);
    EXPECT_GE(mostNumbers, 1u);
    EXPECT_TRUE(rowRefreshed) << "the panel took the meter's counts during the battle";
    // Every hero's counted damage adds up to the stage group's total, and somebody dealt some.
    DPSManager* meter = DPSManager::Instance();
    int64_t sum = 0;
    for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(-1))
        if (const DPSInfo* info = meter->GetInfo(eGameType::Stage, hero)) sum += info->totalDamage;
    EXPECT_GT(sum, 0);
    EXPECT_EQ(sum, meter->GetTotalDamage(eGameType::Stage));
}
