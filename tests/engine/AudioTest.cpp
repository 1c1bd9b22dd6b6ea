/*
 * Checks the clip-length table and the playing position of a sound channel without listening to
 * any output. The fixture loads a small table that mixes good and bad lines, sets the clock to 0.1
 * s a frame and steps once so that the channel has started. Tests then run frames and read the
 * position, which moves with frame time.
 */
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

using namespace engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::UseVirtualClock(0.1);
        // Emptied before the table is loaded, so the warnings counted later come from this table's
        // lines.
        Debug::Clear();
        // The ruins line ends in a carriage return and must still read as 1.0. The table replaces
        // the one in use, which is why TearDown loads another.
        AudioClip::LoadLengthTable(
            "# clips\n"
            "Sound/UI/Button Click\t0.35\n"
            "Sound/Music/ruins\t1.0\r\n"
            "no tab here\n"
            "Sound/Unit/bow\tlong\n"
            "\n");
        source = GameObject::Create("sound")->AddComponent<AudioSource>();
        Engine::Step();  // the channel starts
    }
    void TearDown() override {
        // The game's own table back, as the next test would read it in a fresh process.
        if (auto game = Resources::LoadText("Sound/ClipLengths")) AudioClip::LoadLengthTable(*game);
        else AudioClip::ClearTable();
        Engine::Reset();
    }
    AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioTest, ClipTableGivesExistenceAndLengthsAndSkipsBadLines) {
    EXPECT_TRUE(AudioClip::Exists("Sound/UI/Button Click"));  // names keep their blanks
    EXPECT_FALSE(AudioClip::Exists("Sound/Unit/bow"));
    EXPECT_FALSE(AudioClip::Exists("Sound/UI/Missing"));
    EXPECT_FLOAT_EQ(AudioClip::Load("Sound/Music/ruins")->length(), 1.0f);
    EXPECT_EQ(AudioClip::Load("Sound/Music/ruins")->name(), "ruins");
    // The two are the line without a tab and the one whose length is "long"; the comment and the
    // blank line give no warning.
    EXPECT_EQ(Debug::CountContaining("clip-length table line", LogLevel::Warning), 2);
}

TEST_F(AudioTest, PlayingPositionAdvancesWithFrameTimeAndStopsAtTheEnd) {
    source->SetClip(AudioClip::Load("Sound/Music/ruins"));
    source->Play();
    Engine::RunFrames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    Engine::RunFrames(7);  // reaches 1.0 s: the end
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->loop = true;
    // Four frames add 0.4 s to 0.75 s, which makes 1.15 s and wraps round the 1.0 s clip to 0.15
    // s.
    source->SetTime(0.75f);
    source->Play();  // from the position set
    Engine::RunFrames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.15f, 1e-4f);  // wrapped
    source->Play();  // while playing: from 0
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, ChannelWithoutClipOrOnAnInactiveObjectDoesNotPlay) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(AudioClip::Load("Sound/Music/ruins"));
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Asking again while the object is inactive must not start the channel either.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}
