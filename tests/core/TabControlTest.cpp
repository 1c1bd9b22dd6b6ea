/*
 * Checks how a strip of three tabs moves from one to another: whether the owner is told, in what
 * order, whether the click sound is asked for and how the tabs look. A tap on an item leads to a
 * call to the owner and then to the change of the active tab. The fixture assembles the items by
 * hand, and each test starts with the strip's Init, which numbers them and ties the strip to its
 * owner.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/SoundManager.h"
#include "core/TabControl.h"
#include "core/TabControlItem.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

using engine::GameObject;

namespace {

// Records what it is told and does nothing else, so the tests can count the calls and see the
// strip's state during each one.
class Owner : public iTabControl {
public:
    // Borrowed, and read without a check in OnChangedTab, so it must be set before the strip can
    // call its owner; SetUp does that.
    TabControl* strip = nullptr;
    std::vector<std::pair<int, int>> calls;
    // Runs parallel to calls: entry i is the tab that was active while call i was being made.
    std::vector<int> activeDuringCall;
    void OnChangedTab(int tabControlIndex, int tabIndex) override {
        calls.emplace_back(tabControlIndex, tabIndex);
        activeDuringCall.push_back(strip->GetActivedIndex());
    }
};

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AudioClip::SetLength("Sound/UI/Button Click", 0.3f);
        sound = SoundManager::Instance();
        // Only the click is registered, in place of a full Init of the manager. An unregistered
        // name is dropped by PlaySound, and ClickRequested could then never be true.
        sound->AddEffectSound(SoundManager::BUTTON_CLICK, "Sound/UI/", 2, 1, true, false);
        auto* go = GameObject::Create("Tabs");
        strip = go->AddComponent<TabControl>();
        for (int i = 0; i < 3; ++i) {
            auto* tab = GameObject::Create("Tab", go);
            auto* item = tab->AddComponent<TabControlItem>();
            auto* frame = GameObject::Create("Frame", tab)->AddComponent<widgets::Sprite>();
            // The button sits on the same object as the frame sprite, where the look test fetches
            // it.
            frame->gameObject()->AddComponent<widgets::Button>();
            item->frame = frame;
            item->label = GameObject::Create("Label", tab)->AddComponent<widgets::Label>();
            item->newDot = GameObject::Create("New", tab);
            item->icon = GameObject::Create("Icon", tab)->AddComponent<widgets::Sprite>();
            // The position in this list becomes the item's tabIndex once the strip's Init has run.
            strip->tabItems.emplace_back(item);
        }
        owner.strip = strip;
    }
    void TearDown() override { engine::Engine::Reset(); }

    TabControlItem* Tab(int i) { return strip->tabItems[i].get(); }
    // Reading also clears the pending requests, so each call reports only what was asked for since
    // the one before. The engine is not stepped in these tests, so the manager does not use up a
    // request first.
    bool ClickRequested() {
        auto it = sound->playSoundDict.find(SoundManager::BUTTON_CLICK);
        bool requested = it != sound->playSoundDict.end() && it->second;
        sound->playSoundDict.clear();
        return requested;
    }

    SoundManager* sound = nullptr;
    TabControl* strip = nullptr;
    Owner owner;
};

TEST_F(TabControlTest, SetUpTapsAndTheOwnersView) {
    // The 7 is the strip's own number, handed back as the first value of each owner call:
    // activating tab 0 records (7, 0).
    strip->Init(&owner, 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Tab(i)->IsActive());
        EXPECT_FALSE(Tab(i)->IsNew());
        EXPECT_FALSE(Tab(i)->icon->gameObject()->activeSelf());
        EXPECT_EQ(Tab(i)->tabIndex, i);
    }
    // -1 stands for no active tab, which is the state after Init.
    EXPECT_EQ(strip->GetActivedIndex(), -1);
    strip->SetLabel(1, "스테이지 클리어");
    EXPECT_EQ(Tab(1)->label->text(), "스테이지 클리어");

    // The second argument switches the tab on and the third tells the owner. With the third false,
    // as further down, the count of calls stays the same.
    strip->SetActiveTab(0, true, true);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0], std::make_pair(7, 0));
    EXPECT_EQ(strip->GetActivedIndex(), 0);

    Tab(0)->OnClick_Tab();
    EXPECT_EQ(owner.calls.size(), 1u) << "tapping the active tab tells nobody";
    EXPECT_FALSE(ClickRequested()) << "and plays no sound";

    Tab(2)->OnClick_Tab();
    ASSERT_EQ(owner.calls.size(), 2u);
    EXPECT_EQ(owner.calls[1], std::make_pair(7, 2));
    EXPECT_EQ(owner.activeDuringCall[1], 0) << "the owner is told before the tabs change";
    EXPECT_EQ(strip->GetActivedIndex(), 2);
    EXPECT_TRUE(ClickRequested());

    strip->SetActiveTab(2, false, false);
    EXPECT_EQ(strip->GetActivedIndex(), -1) << "setActive false leaves every tab inactive";
    EXPECT_EQ(owner.calls.size(), 2u);

    Tab(1)->SetShowNew(true);
    EXPECT_TRUE(Tab(1)->IsNew());
    // Choosing a sprite does not show it: the icon is inactive after Init until SetShowIcon turns
    // it on.
    Tab(1)->SetIcon("icon_lock");
    Tab(1)->SetShowIcon(true);
    EXPECT_EQ(Tab(1)->icon->spriteName(), "icon_lock");
    EXPECT_TRUE(Tab(1)->icon->gameObject()->activeSelf());
}

TEST_F(TabControlTest, LookModesOfTheStrip) {
    // Default: the frame's sprite swaps, and its button keeps the active sprite as its normal one.
    strip->Init(&owner, 0);
    strip->SetActiveTab(1, true, false);
    auto* button = Tab(1)->frame->gameObject()->GetComponent<widgets::Button>();
    EXPECT_EQ(Tab(1)->frame->spriteName(), "tab_on");
    EXPECT_EQ(Tab(0)->frame->spriteName(), "tab_off");
    EXPECT_EQ(button->normalSprite, "tab_on");
    // Returning to Normal puts the button's normalSprite back on the frame. If the strip changed
    // only the frame, one hover would undo the active look.
    button->SetState(widgets::Button::State::Hover);
    button->SetState(widgets::Button::State::Normal);
    EXPECT_EQ(Tab(1)->frame->spriteName(), "tab_on") << "releasing the button does not bring tab_off back";

    // Tints and depth.
    const engine::Color on{1, 0.8f, 0.2f, 1}, off{0.4f, 0.4f, 0.4f, 1}, fontOn{1, 1, 0, 1}, fontOff{0.5f, 0.5f, 0.5f, 1};
    // The options are set before the next SetActiveTab, because that call applies them to the
    // tabs.
    strip->useChangeTabColor = true;
    strip->tabOnColor = on;
    strip->tabOffColor = off;
    strip->useChangeFontColor = true;
    strip->onFontColor = fontOn;
    strip->offFontColor = fontOff;
    strip->useChangeTabDepth = true;
    strip->tabOnDepth = 12;
    strip->tabOffDepth = 4;
    strip->SetActiveTab(2, true, false);
    EXPECT_EQ(Tab(2)->frame->color(), on);
    // Tab 0 was inactive before this switch too and still takes the off colour, so the tabs that
    // do not change state are repainted as well.
    EXPECT_EQ(Tab(0)->frame->color(), off);
    EXPECT_EQ(Tab(2)->label->color(), fontOn);
    EXPECT_EQ(Tab(0)->label->color(), fontOff);
    EXPECT_EQ(Tab(2)->frame->depth(), 12);
    EXPECT_EQ(Tab(0)->frame->depth(), 4);
    auto* tinted = Tab(2)->frame->gameObject()->GetComponent<widgets::Button>();
    // All three button colours follow the tint, so hovering over or pressing the active tab keeps
    // its colour.
    EXPECT_EQ(tinted->defaultColor, on);
    EXPECT_EQ(tinted->hover, on);
    EXPECT_EQ(tinted->pressed, on);
}

}  // namespace
