/*
 * Keeps the player's options in two arrays, one for integers and one for floats, in front of the
 * engine's settings store. Init must run before the first read: static arrays start at 0, which
 * the getters would take for a cached value, while -1 sends them to the store. The setters write
 * store and cache together, so later reads need no reload.
 */
#include "core/GameOption.h"

#include <string>

#include "engine/Settings.h"

int GameOption::optionIntValues[GameOption::COUNT];
float GameOption::optionFloatValues[GameOption::COUNT];

namespace {

// The enumerator's name is the storage key, so renaming one would leave the value saved under the
// old name unread.
std::string_view Key(eOptionType option) { return codec::EnumName(option); }

bool Valid(eOptionType option) {
    int i = static_cast<int>(option);
    return i >= 0 && i < GameOption::COUNT;
}

// The literal's type picks the overload: 2 is stored as an integer, 0.5f as a float.
void Seed(eOptionType option, int value) { engine::Settings::SetInt(Key(option), value); }
void Seed(eOptionType option, float value) { engine::Settings::SetFloat(Key(option), value); }

// Runs `step` once per installation: when `flag` still reads 0, it is set to 1 first.
template <class Step>
void Once(std::string_view flag, Step step) {
    if (engine::Settings::GetInt(flag, 0) != 0) return;
    engine::Settings::SetInt(flag, 1);
    step();
}

}  // namespace

void GameOption::Init() {
    using enum eOptionType;
    for (int i = 0; i < COUNT; ++i) {
        optionIntValues[i] = -1;
        optionFloatValues[i] = -1.0f;
    }
    Once("SavedOption", [] {
        Seed(GamePerformance, 2);
        Seed(EffectSoundOnOff, 1);
        Seed(EffectSoundVolume, 0.5f);
        Seed(BackgroundSoundOnOff, 1);
        Seed(BackgroundSoundVolume, 0.8f);
        Seed(GameLanguage, 0);
        Seed(CombatShowText, 0);
        Seed(CombatTextSize, 0);
    });
    Once("SavedOptionLanguage2", [] { Seed(GameLanguage, 0); });
    Once("SavedNewOption", [] {
        Seed(CombatShowText, 0);
        Seed(CombatTextSize, 0);
    });
    // HibernationEnable doubles as the flag for this block: -1 means it was never stored, while a
    // stored 0 keeps the block from running again.
    if (engine::Settings::GetInt(Key(HibernationEnable), -1) == -1) {
        Seed(ShowCombatText, 1);
        Seed(HibernationEnable, 1);
        Seed(HibernationDelay, 1);
        Seed(HibernationScreenBright, 0.2f);
    }
    if (engine::Settings::GetInt(Key(SwitchAppOnPause), -1) == -1) Seed(SwitchAppOnPause, 1);
    Once("SavedNewOption4", [] {
        Seed(GameGraphics, 2);
        Seed(GameFPS, 2);
        Seed(ShowFPS, 0);
    });
}

int GameOption::GetOptionValue(eOptionType option) {
    if (!Valid(option)) return 0;
    int& slot = optionIntValues[static_cast<int>(option)];
    if (slot == -1) slot = engine::Settings::GetInt(Key(option), 0);
    return slot;
}

float GameOption::GetOptionSliderValue(eOptionType option) {
    if (!Valid(option)) return 0.0f;
    float& slot = optionFloatValues[static_cast<int>(option)];
    if (slot == -1.0f) slot = engine::Settings::GetFloat(Key(option), 0.0f);
    return slot;
}

void GameOption::SetOptionValue(eOptionType option, int value) {
    if (!Valid(option)) return;
    engine::Settings::SetInt(Key(option), value);
    optionIntValues[static_cast<int>(option)] = value;
}

// The argument's type picks the cache: a float lands in optionFloatValues, while GetOptionValue
// reads the other array.
void GameOption::SetOptionValue(eOptionType option, float value) {
    if (!Valid(option)) return;
    engine::Settings::SetFloat(Key(option), value);
    optionFloatValues[static_cast<int>(option)] = value;
}
