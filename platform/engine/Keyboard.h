#pragma once
// The phone's on-screen text keyboard, one at a time. Headless: a test or the headless run plays the
// player, typing with Type() and closing it with Submit() or Cancel().
#include <string>

namespace engine {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

class Keyboard {
public:
    static bool isSupported();              // true unless switched off
    static void SetSupported(bool supported);

    // Shows the keyboard holding `text`; refused (false) when not supported.
    static bool Open(const std::string& text);
    static bool visible();                  // shown and not yet closed
    static const std::string& text();
    static void SetText(std::string text);  // what the game writes back into an open keyboard
    static KeyboardStatus status();         // Done once submitted, Canceled once cancelled
    static void Hide();                     // closes it from the game's side (LostFocus)

    // ---- the player's side
    static void Type(const std::string& more);  // appends, while visible
    static void Backspace();                    // drops the last character, while visible
    static void Submit();                       // closes with Done
    static void Cancel();                       // closes with Canceled

    static void Reset();  // supported, closed, empty
};

}  // namespace engine
