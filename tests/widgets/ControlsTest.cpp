#include "UiFixture.h"

#include <string>
#include <vector>

#include "widgets/Label.h"
#include "widgets/RadarPolygon.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/SpriteAnimation.h"
#include "widgets/TextInput.h"
#include "widgets/Toggle.h"
#include "widgets/TouchBox.h"

using namespace widgets;
using engine::Engine;
using engine::GameObject;
using engine::Keyboard;

namespace {
class ControlsTest : public UiFixture {
protected:
    template <class T>
    T* Control(const char* name, float x, int w = 200, int h = 60) {
        GameObject* go = Make(name, {x, 0, 0});
        go->AddComponent<Sprite>()->SetDimensions(w, h);
        go->AddComponent<TouchBox>();
        return go->AddComponent<T>();
    }
};
}  // namespace

TEST_F(ControlsTest, TogglesOfOneGroupActAsRadioButtons) {
    Toggle* a = Control<Toggle>("a", -250);
    Toggle* b = Control<Toggle>("b", 0);
    Toggle* loose = Control<Toggle>("loose", 250);
    a->group = b->group = 3;
    auto* tick = Make("tick", {}, b->gameObject())->AddComponent<Sprite>();
    b->activeSprite = tick;
    int changes = 0;
    b->onChange.push_back([&] { ++changes; });

    a->Set(true);
    UICamera::Tap(ScreenOf(0, 0));
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());  // switched off by its group
    EXPECT_FLOAT_EQ(tick->alpha(), 1.0f);
    UICamera::Tap(ScreenOf(0, 0));  // the one that is on stays on
    EXPECT_TRUE(b->value());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Toggle::GetActiveToggle(3), b);

    UICamera::Tap(ScreenOf(250, 0));
    UICamera::Tap(ScreenOf(250, 0));
    EXPECT_FALSE(loose->value());  // no group: a tap flips it
    b->Set(false, false);
    EXPECT_EQ(changes, 1);  // silent
    EXPECT_FLOAT_EQ(tick->alpha(), 0.0f);
}

TEST_F(ControlsTest, SliderTakesItsValueFromTheTouchAndSnapsToSteps) {
    Slider* s = Control<Slider>("slider", 0, 400, 40);  // from x -200 to 200
    auto* bar = Make("bar", {}, s->gameObject())->AddComponent<Sprite>();
    bar->type = Sprite::Type::Filled;
    s->foregroundWidget = bar;
    std::vector<float> seen;
    s->onChange.push_back([&] { seen.push_back(Slider::current->value()); });

    UICamera::Tap(ScreenOf(-100, 0));
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    engine::Input::InjectSwipe(ScreenOf(-100, 0), ScreenOf(300, 0), 2);  // dragged past the end
    Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    s->numberOfSteps = 5;
    s->SetValue(0.3f);
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    s->SetValue(0.3f);  // the same value again: no change reported
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.25f}));
}

TEST_F(ControlsTest, TextInputOpensTheKeyboardAndKeepsItsLimitValidationAndSubmit) {
    TextInput* input = Control<TextInput>("nickname", 0);
    auto* label = Make("label", {}, input->gameObject())->AddComponent<Label>();
    input->label = label;
    input->defaultText = "닉네임";
    input->characterLimit = 4;
    int submits = 0;
    input->onSubmit.push_back([&] { ++submits; });
    input->SetValue("");
    EXPECT_EQ(label->text(), "닉네임");

    Engine::Step();  // the input starts
    UICamera::Tap(ScreenOf(0, 0));
    EXPECT_TRUE(input->isSelected());
    EXPECT_TRUE(input->keyboardShown());
    Keyboard::Type("용사a😀b");  // the emoji takes two of the four UTF-16 units
    Engine::Step();
    EXPECT_EQ(input->value(), "용사a");
    EXPECT_EQ(Keyboard::text(), "용사a");  // the keyboard shows what was kept
    Keyboard::Submit();
    Engine::Step();
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(label->text(), "용사a");

    UICamera::Tap(ScreenOf(0, 0));
    Keyboard::Type("zz");
    Engine::Step();
    Keyboard::Cancel();
    Engine::Step();
    EXPECT_EQ(input->value(), "용사a");  // cancelling gives back the value from before
    EXPECT_EQ(submits, 1);

    input->validation = TextInput::Validation::Integer;
    input->SetValue("-1a2-3");
    EXPECT_EQ(input->value(), "-123");
    UICamera::Tap(ScreenOf(0, 0));
    UICamera::Tap(ScreenOf(0, 500));  // a press elsewhere ends the selection
    Engine::Step();
    EXPECT_FALSE(input->isSelected());
    EXPECT_FALSE(Keyboard::visible());
    input->SetSelected(true);  // selected from code after that press: stays selected
    Engine::RunFrames(2);
    EXPECT_TRUE(input->keyboardShown());
}

TEST_F(ControlsTest, RadarCornersAndSpriteAnimationFrames) {
    auto* radar = Make("radar")->AddComponent<RadarPolygon>();
    radar->SetDimensions(200, 200);
    radar->SetValues({1, 0.5f, 2, -1});
    EXPECT_FLOAT_EQ(radar->value(2), 1.0f);  // kept in 0..1
    EXPECT_FLOAT_EQ(radar->value(3), 0.0f);
    EXPECT_NEAR(radar->Corner(0).y, 100, 1e-3f);  // corner 0 straight up
    EXPECT_NEAR(radar->Corner(2).x, 100, 1e-3f);  // a quarter round clockwise: right
    EXPECT_NEAR(radar->Corner(1).x, 50 * 0.70710678f, 1e-3f);

    Atlas* atlas = Atlas::Get("TestAnimAtlas");
    for (const char* n : {"smith_01", "smith_02", "smith_03", "other"}) atlas->AddSprite(n, 32, 48);
    GameObject* go = Make("smith");
    auto* sprite = go->AddComponent<Sprite>();
    sprite->atlas = atlas;
    auto* ani = go->AddComponent<SpriteAnimation>();
    ani->framesPerSecond = 30;  // two frames of the 60 per second loop
    ani->SetNamePrefix("smith_");
    EXPECT_EQ(ani->frameCount(), 3);
    EXPECT_EQ(sprite->spriteName(), "smith_01");
    EXPECT_EQ(sprite->width(), 32);  // snapped to the sprite's size
    Engine::RunFrames(3);            // starts, then 2 updates of 1/60 s after the first
    EXPECT_EQ(sprite->spriteName(), "smith_02");
    Engine::RunFrames(4);
    EXPECT_EQ(sprite->spriteName(), "smith_01");  // looped
    ani->Stop();
    Engine::RunFrames(4);
    EXPECT_EQ(sprite->spriteName(), "smith_01");
    EXPECT_FALSE(ani->isPlaying());
}
