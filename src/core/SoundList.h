/*
 * Constant tables that turn into resource paths and request keys. SoundManager appends a name to
 * its folder to load the clip, and uses the bare effect name as the key for later play and stop
 * requests. The three effect arrays therefore share one set of names: a name already registered
 * from one array is ignored when it comes up again. The music array is read by position instead,
 * so its order and size decide what plays next and where the rotation wraps.
 */
#pragma once
// The game's sound files: the registered effect sounds by folder and the music rotation. A sound's name is
// its file name in its folder (blanks kept). Read by SoundManager and by the clip-length generator.
#include <array>
#include <string_view>

namespace SoundList {

// A folder ends in a slash because the name is appended as it stands: "Sound/UI/" and "Button
// Click" give "Sound/UI/Button Click", without a file extension.
inline constexpr std::string_view UI_FOLDER = "Sound/UI/";
inline constexpr std::string_view MUSIC_EFFECT_FOLDER = "Sound/MusicEffect/";
inline constexpr std::string_view UNIT_FOLDER = "Sound/Unit/";
inline constexpr std::string_view MUSIC_FOLDER = "Sound/Music/";

// Must stay equal to SoundManager::BUTTON_CLICK, or clicks ask for an unregistered name and are
// ignored. The sizes of these arrays are written by hand: too small does not compile, too large
// compiles and leaves empty names at the end.
inline constexpr std::array<std::string_view, 1> UI_SOUNDS = {"Button Click"};
inline constexpr std::array<std::string_view, 2> MUSIC_EFFECT_SOUNDS = {"MUSIC_EFFECT_Orchestral_Battle_Negative_stereo",
                                                                       "MUSIC_EFFECT_Orchestral_Battle_Neutral_stereo"};
// In registration order.
inline constexpr std::array<std::string_view, 114> UNIT_SOUNDS = {
    "gold", "dragonfire", "sword-ring", "frozen", "ShieldHit", "Lazer3", "laser1", "laser", "lightning_impact",
    "electric-zap", "electric shock", "axe", "bite-small", "bite", "bow-miss", "bow-puny-fire-miss",
    "bow-puny-fire", "bow-puny-miss", "bow-puny", "bow", "cave-in", "claws", "club", "crossbow-fire-miss",
    "crossbow-fire", "crossbow-miss", "crossbow", "dagger-swish", "dart", "dragonstick-miss", "dragonstick",
    "entangle", "explosion", "fanfare-short", "fire", "fist", "flail-miss", "flail", "flame-big-miss",
    "flame-big", "fuse", "groan", "gunshot", "hatchet-miss", "hatchet", "heal", "hiss-big", "hiss-die",
    "hiss-hit", "hiss", "knife", "lightning-miss", "lightning", "mace", "magic-dark-big-miss", "magic-dark-big",
    "magic-dark-miss", "magic-dark", "magic-faeriefire-miss", "magic-faeriefire", "magic-holy-1",
    "magic-holy-2", "magic-holy-3", "magic-holy-4", "magic-holy-miss-1", "magic-holy-miss-2",
    "magic-holy-miss-3", "magic-holy-miss-4", "magic-missile-1-miss", "magic-missile-1", "magic-missile-2-miss",
    "magic-missile-2", "magic-missile-3-miss", "magic-missile-3", "magic-thorns-1", "magic-thorns-2",
    "magic-thorns-miss-1", "magic-thorns-miss-2", "magicmissile", "melee-fire", "miss-1", "miss-2", "miss-3",
    "net", "petrified", "pincers", "poison", "potion", "rumble", "sling-big-miss", "sling-big", "sling-miss",
    "sling", "slowed", "spear-skill", "spear", "staff", "sword-1", "tail", "throw-1", "throw-2", "throw-3",
    "throw-4", "throwing-knife-miss", "throwing-knife", "thunderstick-miss", "thunderstick", "torch-miss",
    "torch", "ugg", "wail-long", "wail-sml", "wail", "water-blast",
};
// The rotation, in playing order.
inline constexpr std::array<std::string_view, 6> MUSIC = {"gwendolyn",        "ruins",       "the_longest_night",
                                                          "new_thingy_edit",  "6_East_Meets_West", "Merry_Monsters"};

}  // namespace SoundList
