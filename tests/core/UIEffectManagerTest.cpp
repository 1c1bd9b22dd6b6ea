/*
 * Runs UI effects through the real engine loop and checks where they appear, how long they last
 * and what becomes of their objects afterwards. The fixture registers stand-alone prefab builders,
 * two cameras with different views and an icon to aim at; each test then calls ShowEffect and
 * steps the engine. Results are read from effectList, which holds the running effects in the order
 * they were shown, and from the pool that takes finished objects back.
 */
#include <gtest/gtest.h>

#include "core/PoolingManager.h"
#include "core/UIEffectManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

using engine::GameObject;

namespace {

class UIEffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Both prefabs get a child object, so the layer check can tell whether the layer is set on
        // the whole tree or just on its root.
        for (const char* name : {"Prefabs/Effect/LevelUpEffect", "Prefabs/Effect/StarEffect"})
            engine::Templates::Register(name, [](GameObject* parent) {
                auto* go = GameObject::Create("Effect", parent);
                GameObject::Create("Sparks", go);
                return go;
            });
        effects = UIEffectManager::Instance();
        // The UI camera sees the 720 x 1280 interface; the effect camera looks at a world of its own.
        auto* ui = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        ui->SetOrthographicSize(640);
        auto* fx = GameObject::Create("UIEffectCamera")->AddComponent<engine::Camera>();
        fx->SetOrthographicSize(5);
        // Centred on x = 100 so that a position copied straight from the UI world, without
        // conversion between the cameras, cannot pass by chance.
        fx->transform().SetPosition({100, 0, -10});
        UIManager::Instance()->uiCamera = ui;
        UIManager::Instance()->uiEffectCamera = fx;
        icon = GameObject::Create("Portrait")->AddComponent<widgets::Sprite>();
        icon->transform().SetPosition({180, -320, 0});
    }
    void TearDown() override { engine::Engine::Reset(); }
    UIEffectManager* effects = nullptr;
    widgets::Sprite* icon = nullptr;
};

TEST_F(UIEffectManagerTest, EffectRunsOverTheIconOnItsLayerForItsPlayTime) {
    effects->ShowEffect(eEffectType::LevelUpEffect, icon, 0.5f);
    ASSERT_EQ(effects->effectList.size(), 1u);
    // Taken while the entry still exists: the entry leaves effectList at the end of the play time,
    // but the pooled object lives on and is examined after that.
    GameObject* go = effects->effectList[0].poi->go.get();
    EXPECT_EQ(go->parent(), effects->container.get());
    EXPECT_EQ(go->layer(), static_cast<int>(eLayerType::UIEffect));
    EXPECT_EQ(go->GetChild(0)->layer(), static_cast<int>(eLayerType::UIEffect));
    engine::Vector3 p = go->transform().position();
    // A quarter across and down the UI view is a quarter across and down the effect camera's view.
    EXPECT_NEAR(p.x, 100 + 5 * (720.0f / 1280) * 0.5f, 1e-3f);
    EXPECT_NEAR(p.y, -2.5f, 1e-3f);
    EXPECT_EQ(p.z, UIEffectManager::EFFECT_DEPTH);

    // The end is bracketed, not pinned to one frame: after 29 frames the effect must still run,
    // after 31 it must be gone.
    engine::Engine::RunFrames(29);
    EXPECT_EQ(effects->effectList.size(), 1u);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(effects->effectList.empty()) << "0.5 s of fixed steps";
    EXPECT_FALSE(go->activeSelf()) << "back in the pool";
    EXPECT_EQ(PoolingManager::Instance()->poolingDict.at("Prefabs/Effect/LevelUpEffect").size(), 1u);
}

TEST_F(UIEffectManagerTest, ShowingATypeAgainReplacesItButOtherTypesRunAlongside) {
    effects->ShowEffect(eEffectType::LevelUpEffect, icon, 0.5f);
    GameObject* first = effects->effectList[0].poi->go.get();
    effects->ShowEffect(eEffectType::StarEffect, icon, 0.5f);
    effects->ShowEffect(eEffectType::LevelUpEffect, icon, 0.5f);
    ASSERT_EQ(effects->effectList.size(), 2u);
    EXPECT_FALSE(first->activeSelf()) << "the first burst is handed back at once";
    // The replaced type loses its old place and goes to the back, so the order is now StarEffect,
    // LevelUpEffect.
    EXPECT_EQ(effects->effectList[0].effectType, eEffectType::StarEffect);
    EXPECT_EQ(effects->effectList[1].effectType, eEffectType::LevelUpEffect);

    effects->ShowEffect(eEffectType::StarEffect, icon, 0);
    engine::Engine::Step();
    ASSERT_EQ(effects->effectList.size(), 1u) << "a play time of 0 ends at the next fixed step";
    effects->ClearAll();
    EXPECT_TRUE(effects->effectList.empty());
}

// Guards against time from idle steps, or left over from an earlier effect, being charged to the
// next one: the ten quiet frames must not shorten the second run.
TEST_F(UIEffectManagerTest, AnEffectShownAfterQuietStepsRunsItsWholePlayTime) {
    effects->ShowEffect(eEffectType::LevelUpEffect, icon, 0.5f);
    engine::Engine::RunFrames(31);
    ASSERT_TRUE(effects->effectList.empty());
    engine::Engine::RunFrames(10);
    effects->ShowEffect(eEffectType::StarEffect, icon, 0.5f);
    engine::Engine::RunFrames(29);
    EXPECT_EQ(effects->effectList.size(), 1u);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(effects->effectList.empty()) << "0.5 s of fixed steps, as the first";
}

}  // namespace
