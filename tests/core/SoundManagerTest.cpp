/*
 * Checks queued sound effects, rotating music and the sound switches by stepping the engine by
 * hand and reading the manager's dictionaries and audio sources. PlaySound and StopSound leave a
 * request in a dictionary, and the manager's fixed step carries it out, so the tests step the
 * engine between asking and checking. Each test calls Init itself, which lets it change an option
 * first. State that outlives a test, such as GameManager::inited and the clip lengths, is put back
 * in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/SoundList.h"
#include "core/SoundManager.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace {

// Asks for something in its fixed step, once.
class SoundAsker : public engine::Behaviour {
public:
    // Empty means there is nothing to ask; a test fills it between two steps.
    std::function<void()> ask;

protected:
    void FixedUpdate() override {
        // The function is taken out of the field before it is called. Left in place it would ask
        // again on each later step, and the channel index would move on too often.
        if (auto fn = std::move(ask)) fn();
    }
};

class SoundManagerTest : public ::testing::Test {
protected:
    // The order matters: the engine is reset first, the options are initialised on in-memory
    // settings, and the manager is created last, in the fresh engine.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        GameOption::Init();
        GameManager::inited = false;
        // A missing table file becomes an empty text through value_or, so this assertion stops the
        // test here instead of letting it fail later on odd clip lengths.
        ASSERT_GT(engine::AudioClip::LoadLengthTable(engine::Resources::LoadText("Sound/ClipLengths").value_or("")), 100)
            << "the generated clip-length table";
        // Two-second tracks let a test run through a rotation quickly. They are set after the
        // table is loaded, so that its own lengths do not replace them.
        for (std::string_view track : SoundList::MUSIC)
            engine::AudioClip::SetLength(std::string(SoundList::MUSIC_FOLDER) + std::string(track), 2.0f);
        sound = SoundManager::Instance();
    }
    // The lengths are static and survive the engine reset, so the table is loaded again to undo
    // the two-second tracks for the tests that follow.
    void TearDown() override {
        GameManager::inited = false;
        engine::Engine::Reset();
        engine::AudioClip::LoadLengthTable(engine::Resources::LoadText("Sound/ClipLengths").value_or(""));
    }
    // Both lookups use at(), so a wrong name or index fails at once rather than adding an empty
    // entry. The returned pointer is borrowed from the manager.
    engine::AudioSource* Channel(const std::string& name, int i) {
        return sound->audioSourceDict.at(name).sourceList.at(i).get();
    }
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, RequestsPlayOncePerFixedStepOnTheChannelsInTurn) {
    sound->Init();
    EXPECT_EQ(sound->audioSourceDict.size(), 117u);
    ASSERT_EQ(sound->audioSourceDict.at("bow").sourceList.size(), 2u);
    EXPECT_EQ(Channel("bow", 0)->volume(), 0.0f) << "primed silently";

    // The requests share one entry under the name "bow", so ten of them before a step count as
    // one.
    for (int i = 0; i < 10; ++i) sound->PlaySound("bow");
    engine::Engine::Step();
    // "bow" plays at half the effect volume. The check above zero keeps the later comparisons from
    // passing with silence on both sides.
    float loud = sound->effectVolume * 0.5f;
    EXPECT_GT(loud, 0.0f);
    EXPECT_EQ(Channel("bow", 0)->volume(), loud);
    EXPECT_EQ(Channel("bow", 1)->volume(), 0.0f) << "ten requests in one step start one channel once";
    // The index names the channel to use next. With two channels it goes 0, 1, 0.
    EXPECT_EQ(sound->audioSourceIndexDict.at("bow"), 1);

    engine::Engine::Step();  // no request: nothing moves on
    EXPECT_EQ(sound->audioSourceIndexDict.at("bow"), 1);
    sound->PlaySound("bow");
    engine::Engine::Step();
    EXPECT_EQ(Channel("bow", 1)->volume(), loud);
    EXPECT_EQ(sound->audioSourceIndexDict.at("bow"), 0);
    // Channel 0 still has its volume from the first request; setting it to zero makes the check
    // below prove a new start.
    Channel("bow", 0)->SetVolume(0);
    sound->PlaySound("bow");
    engine::Engine::Step();
    EXPECT_EQ(Channel("bow", 0)->volume(), loud) << "then the first channel again";
    EXPECT_TRUE(Channel("bow", 0)->isPlaying());
    EXPECT_LT(Channel("bow", 0)->time(), 0.05f) << "from its start";

    sound->PlaySound("not a sound");
    EXPECT_EQ(sound->playSoundDict.count("not a sound"), 0u);
    sound->StopSound("bow");
    engine::Engine::Step();
    EXPECT_FALSE(Channel("bow", 0)->isPlaying());
    EXPECT_FALSE(Channel("bow", 1)->isPlaying());
    EXPECT_TRUE(sound->stopSoundDict.empty());
}

// After quiet steps too, a request made in a fixed step is carried out in that step when its maker comes
// before the manager in the order, and in the next one when it comes after.
TEST_F(SoundManagerTest, ARequestMadeInAFixedStepIsCarriedOutWhereTheManagerComesInTheOrder) {
    // SetUp has already created a manager, so the engine is reset and the three objects are
    // created again in the order wanted: asker, manager, asker. The sound pointer has to be
    // fetched anew as well.
    engine::Engine::Reset();
    auto* before = engine::GameObject::Create("before")->AddComponent<SoundAsker>();
    sound = SoundManager::Instance();
    auto* after = engine::GameObject::Create("after")->AddComponent<SoundAsker>();
    sound->Init();
    engine::Engine::RunFrames(3);
    // This is a reference, so each check below reads the live index, not a copy taken here.
    const int& next = sound->audioSourceIndexDict.at("bow");

    before->ask = [this] { sound->PlaySound("bow"); };
    engine::Engine::Step();
    EXPECT_EQ(next, 1) << "asked ahead of the manager: played in the same step";
    engine::Engine::RunFrames(3);
    EXPECT_EQ(next, 1);

    // The manager's turn in this step is over when this asker runs, so the request stays in the
    // dictionary until the next one.
    after->ask = [this] { sound->PlaySound("bow"); };
    engine::Engine::Step();
    EXPECT_EQ(next, 1) << "asked behind it: the next step";
    engine::Engine::Step();
    EXPECT_EQ(next, 0);

    engine::Engine::RunFrames(3);
    // Channel 0 must still be running here, or the check after the stop would prove nothing.
    ASSERT_TRUE(Channel("bow", 0)->isPlaying());
    before->ask = [this] { sound->StopSound("bow"); };
    engine::Engine::Step();
    EXPECT_FALSE(Channel("bow", 0)->isPlaying()) << "a stop the same way";
}

TEST_F(SoundManagerTest, EffectsSwitchedOffStillStartAtVolumeZero) {
    // Switching effects off only brings the volume to zero: the request is still carried out, the
    // source runs and the index moves from 0 to 1.
    GameOption::SetOptionValue(eOptionType::EffectSoundOnOff, 0);
    sound->Init();
    EXPECT_EQ(sound->effectVolume, 0.0f);
    sound->PlaySound("bow");
    engine::Engine::Step();
    EXPECT_EQ(sound->audioSourceIndexDict.at("bow"), 1);
    EXPECT_TRUE(Channel("bow", 0)->isPlaying());
    EXPECT_EQ(Channel("bow", 0)->volume(), 0.0f);
}

TEST_F(SoundManagerTest, MusicRotatesThroughItsSixTracksAndWraps) {
    sound->Init();
    EXPECT_EQ(sound->bgmPath, "gwendolyn");
    EXPECT_TRUE(sound->IsPlayingBGM("gwendolyn"));
    EXPECT_TRUE(sound->IsInvoking(SoundManager::ROTATION_CALL));
    EXPECT_EQ(sound->GetCurrentBGMPlayTime(), 2.0f);
    // Slightly more than the two-second track length, so the scheduled call has come due once.
    engine::Engine::RunSeconds(2.05);
    EXPECT_EQ(sound->bgmPath, "ruins") << "the next track starts when one has run its length";

    // The index is that of the track to play next. An empty name takes it from the rotation: 5
    // plays the sixth track and the index wraps to 0.
    sound->currentPlayBGMIndex = 5;
    sound->PlayBGM("");
    EXPECT_EQ(sound->bgmPath, "Merry_Monsters");
    EXPECT_EQ(sound->currentPlayBGMIndex, 0);
    engine::Engine::RunSeconds(2.05);
    EXPECT_EQ(sound->bgmPath, "gwendolyn");

    sound->StopBGM();
    EXPECT_FALSE(sound->IsInvoking(SoundManager::ROTATION_CALL));
    EXPECT_TRUE(sound->IsPlayingBGM()) << "true while nothing plays";
    sound->PlayBGM("defeat_theme_missing", 0.5f);
    EXPECT_FALSE(sound->IsInvoking(SoundManager::ROTATION_CALL)) << "a named track schedules nothing";
    // A named track is stored with its folder in front, while a rotation track is stored by its
    // bare name.
    EXPECT_EQ(sound->bgmPath, "Sound/Music/defeat_theme_missing");
    EXPECT_TRUE(sound->bgm->isPlaying()) << "a missing file replays the clip already on the channel";
    EXPECT_FALSE(sound->IsPlayingBGM());
}

TEST_F(SoundManagerTest, MusicSwitchedOffPlaysNothingNamedOrNot) {
    GameOption::SetOptionValue(eOptionType::BackgroundSoundOnOff, 0);
    sound->Init();
    EXPECT_FALSE(sound->bgm->isPlaying());
    EXPECT_FALSE(sound->IsInvoking(SoundManager::ROTATION_CALL));
    EXPECT_EQ(sound->bgmVolume, 0.0f);
    sound->PlayBGM("ruins");
    EXPECT_FALSE(sound->bgm->isPlaying()) << "a named track respects the music switch too";

    GameOption::SetOptionValue(eOptionType::BackgroundSoundOnOff, 1);
    // Init left the volume at zero and changing the option alone does not raise it. The -1 is not
    // taken as a volume: bgmVolume ends above zero.
    sound->SetBGMVolume(-1);
    sound->PlayBGM("");
    EXPECT_EQ(sound->bgmPath, "gwendolyn") << "switched on, the rotation starts at track 0";
    EXPECT_TRUE(sound->bgm->isPlaying());
    EXPECT_GT(sound->bgmVolume, 0.0f);
}

TEST_F(SoundManagerTest, AttackSoundsByJobAndFighterKind) {
    struct Case {
        eUnitID unit;
        const char* sound;
    };
    const Case cases[] = {
        {eUnitID::Fencer, "throw-1"},         {eUnitID::Druid, "poison"},      {eUnitID::Whitecleric, "magic-holy-miss-4"},
        {eUnitID::Necromancer, "magic-missile-2-miss"}, {eUnitID::Marksman, "bow"}, {eUnitID::Horseman, "spear"},
        {eUnitID::Champion, "sword-1"},       {eUnitID::Ancientdragon, "flame-big"}, {eUnitID::Goldenwarrior, "sword"},
        {eUnitID::Lord, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundManager::GetAttackSound(c.unit), c.sound) << codec::EnumName(c.unit);
    // Only the prefix is compared, twenty times over, so the test holds whichever variant comes
    // back. Searching backwards from position 0 makes rfind a test for how the text starts.
    for (int i = 0; i < 20; ++i) {
        std::string s = SoundManager::GetAttackSound(eUnitID::Archmagef);
        EXPECT_EQ(s.rfind("magic-missile-", 0), 0u) << s;
    }
    sound->Init();
    // Entries left by Init would hide whether the next call asked for anything. No step is run
    // after this, so a request stays where it can be read.
    sound->playSoundDict.clear();
    sound->PlayAttackSound(eUnitID::Goldenwarrior, 0);
    EXPECT_TRUE(sound->playSoundDict.empty()) << "sword is not registered: silent";
    sound->PlayAttackSound(eUnitID::Marksman, 0);
    EXPECT_TRUE(sound->playSoundDict.at("bow"));
}

TEST_F(SoundManagerTest, ButtonClickHidesTooltipAndToastsOnlyOnceStarted) {
    sound->Init();
    ToolTip::shown = true;
    // The tooltip and the toast are both made visible first, so that the two clicks can be told
    // apart: the first, with inited still false, only asks for the sound, and the second also
    // hides them.
    engine::GameObject* toast = Toast::Instance()->normalMessage.get();
    toast->SetActive(true);
    SoundManager::PlayButtonClick();
    EXPECT_TRUE(sound->playSoundDict.at(SoundManager::BUTTON_CLICK));
    EXPECT_TRUE(ToolTip::shown);
    EXPECT_TRUE(toast->activeSelf());
    GameManager::inited = true;
    SoundManager::PlayButtonClick();
    EXPECT_FALSE(ToolTip::shown);
    EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
