/*
 * Checks how game options are seeded into the settings store at start-up, and how they are read
 * and written through a cache. Each test works on an in-memory store: it prepares keys, runs
 * GameOption::Init, then compares what GameOption returns with what the store holds. Init has to
 * come after the keys an earlier start would have left, since it decides from them what to seed.
 */
#include <gtest/gtest.h>

#include "core/GameOption.h"
#include "engine/Settings.h"

using engine::Settings;
using enum eOptionType;

namespace {

class GameOptionTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::OpenInMemory(); }
    void TearDown() override { Settings::Close(); }
};

}  // namespace

TEST_F(GameOptionTest, FirstStartSeedsEveryDefault) {
    GameOption::Init();
    for (const char* flag : {"SavedOption", "SavedOptionLanguage2", "SavedNewOption", "SavedNewOption4"})
        EXPECT_EQ(Settings::GetInt(flag), 1) << flag;
    struct Int {
        eOptionType option;
        int value;
    } ints[] = {{GamePerformance, 2}, {EffectSoundOnOff, 1}, {BackgroundSoundOnOff, 1}, {GameLanguage, 0},
                {ShowCombatText, 1},  {CombatShowText, 0},   {CombatTextSize, 0},       {HibernationEnable, 1},
                {HibernationDelay, 1}, {SwitchAppOnPause, 1}, {GameGraphics, 2},        {GameFPS, 2},
                {ShowFPS, 0}};
    // The key is checked apart from the value because an absent option also reads 0, which is the
    // default of several options here.
    for (const Int& i : ints) {
        EXPECT_TRUE(Settings::HasKey(codec::EnumName(i.option))) << codec::EnumName(i.option);
        EXPECT_EQ(GameOption::GetOptionValue(i.option), i.value) << codec::EnumName(i.option);
    }
    EXPECT_FLOAT_EQ(GameOption::GetOptionSliderValue(EffectSoundVolume), 0.5f);
    EXPECT_FLOAT_EQ(GameOption::GetOptionSliderValue(BackgroundSoundVolume), 0.8f);
    EXPECT_FLOAT_EQ(GameOption::GetOptionSliderValue(HibernationScreenBright), 0.2f);
    for (eOptionType unset : {PushArlamOnOff, AutoSaveDelay, SeasonBestUserDisplay}) {
        EXPECT_FALSE(Settings::HasKey(codec::EnumName(unset)));
        EXPECT_EQ(GameOption::GetOptionValue(unset), 0);
    }
    // The fallback of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::GetInt("GameLanguage", -5), 0);  // stored under the member's name
}

// Each seeding step runs once per installation: only missing flags or guard keys run again.
TEST_F(GameOptionTest, LaterStartsSeedOnlyWhatIsMissing) {
    // Each row leaves out one flag or key, and only the options tied to it may change. Without the
    // language flag, GameLanguage goes from 3 back to 0; without HibernationEnable, that option
    // and ShowCombatText both become 1; without SavedNewOption4, GameGraphics goes from 1 to 2.
    struct Case {
        const char* what;
        std::vector<const char*> flags;  // flags an earlier version left
        bool hibernation;                // an earlier version left HibernationEnable
        int language, showCombatText, graphics;
    } cases[] = {
        {"no language flag", {"SavedOption", "SavedNewOption", "SavedNewOption4"}, true, 0, 0, 1},
        {"no hibernation key", {"SavedOption", "SavedOptionLanguage2", "SavedNewOption", "SavedNewOption4"}, false, 3, 1, 1},
        {"no graphics flag", {"SavedOption", "SavedOptionLanguage2", "SavedNewOption"}, true, 3, 0, 2},
    };
    for (const Case& c : cases) {
        // A new store for each row; values cached in the row before must not carry over, as
        // GameLanguage reads 0 in the first row and 3 in the second.
        Settings::OpenInMemory();
        for (const char* flag : c.flags) Settings::SetInt(flag, 1);
        if (c.hibernation) Settings::SetInt("HibernationEnable", 0);
        // These four values all differ from the defaults, so an option that is seeded again shows
        // up.
        Settings::SetInt("GameLanguage", 3);
        Settings::SetInt("ShowCombatText", 0);
        Settings::SetInt("GameGraphics", 1);
        Settings::SetInt("EffectSoundOnOff", 0);
        GameOption::Init();
        EXPECT_EQ(GameOption::GetOptionValue(GameLanguage), c.language) << c.what;
        EXPECT_EQ(GameOption::GetOptionValue(ShowCombatText), c.showCombatText) << c.what;
        EXPECT_EQ(GameOption::GetOptionValue(GameGraphics), c.graphics) << c.what;
        EXPECT_EQ(GameOption::GetOptionValue(EffectSoundOnOff), 0) << c.what;  // the player's choice stays
        EXPECT_EQ(GameOption::GetOptionValue(HibernationEnable), c.hibernation ? 0 : 1) << c.what;
    }
}

TEST_F(GameOptionTest, ValuesAreCachedAfterTheFirstRead) {
    GameOption::Init();
    // Written straight to the store before the option is first read, so this read finds 5 and
    // caches it.
    Settings::SetInt("AutoSaveDelay", 5);
    EXPECT_EQ(GameOption::GetOptionValue(AutoSaveDelay), 5);
    Settings::SetInt("AutoSaveDelay", 9);  // behind the cache's back
    EXPECT_EQ(GameOption::GetOptionValue(AutoSaveDelay), 5);
    GameOption::SetOptionValue(AutoSaveDelay, 7);
    EXPECT_EQ(GameOption::GetOptionValue(AutoSaveDelay), 7);
    EXPECT_EQ(Settings::GetInt("AutoSaveDelay"), 7);
    GameOption::SetOptionValue(EffectSoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("EffectSoundVolume"), 0.25f);
    EXPECT_FLOAT_EQ(GameOption::GetOptionSliderValue(EffectSoundVolume), 0.25f);

    // Init seeds the volume with 0.5 and the key is deleted before any read. A result of 0
    // therefore rules out both the seeded default and the 0.25 cached above.
    Settings::OpenInMemory();
    GameOption::Init();
    Settings::DeleteKey("EffectSoundVolume");
    EXPECT_FLOAT_EQ(GameOption::GetOptionSliderValue(EffectSoundVolume), 0.0f);  // absent reads 0
    EXPECT_EQ(GameOption::GetOptionValue(eOptionType::Max), 0);                   // no slot: nothing read
}
