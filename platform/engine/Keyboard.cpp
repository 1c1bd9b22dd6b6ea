/*
 * Models the on-screen keyboard as one shared record of support, visibility, text and status.
 * Opening fills it, typing edits it while visible, and each way of closing records its own status
 * but leaves the text, so the caller can read what was entered afterwards.
 */
#include "engine/Keyboard.h"

namespace engine {

namespace {
struct KeyboardState {
    bool supported = true;
    bool visible = false;
    std::string text;
    KeyboardStatus status = KeyboardStatus::LostFocus;
};
KeyboardState& TheKeyboard() {
    static KeyboardState s;
    return s;
}
}  // namespace

bool Keyboard::isSupported() { return TheKeyboard().supported; }
void Keyboard::SetSupported(bool supported) { TheKeyboard().supported = supported; }

bool Keyboard::Open(const std::string& text) {
    KeyboardState& s = TheKeyboard();
    // A refusal leaves the earlier text and status as they were.
    if (!s.supported) return false;
    s.visible = true;
    s.text = text;
    s.status = KeyboardStatus::Visible;
    return true;
}

bool Keyboard::visible() { return TheKeyboard().visible; }
const std::string& Keyboard::text() { return TheKeyboard().text; }
void Keyboard::SetText(std::string text) { TheKeyboard().text = std::move(text); }
KeyboardStatus Keyboard::status() { return TheKeyboard().status; }

void Keyboard::Hide() {
    KeyboardState& s = TheKeyboard();
    // Hiding after a submit or cancel must not overwrite the Done or Canceled status.
    if (!s.visible) return;
    s.visible = false;
    s.status = KeyboardStatus::LostFocus;
}

void Keyboard::Type(const std::string& more) {
    if (TheKeyboard().visible) TheKeyboard().text += more;
}

void Keyboard::Backspace() {
    std::string& t = TheKeyboard().text;
    if (!TheKeyboard().visible || t.empty()) return;
    // Steps back over continuation bytes to the lead byte: for "é", bytes C3 A9, n moves from A9
    // to C3 and both go.
    size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 character
    t.erase(n);
}

void Keyboard::Submit() {
    if (!TheKeyboard().visible) return;
    TheKeyboard().visible = false;
    TheKeyboard().status = KeyboardStatus::Done;
}

void Keyboard::Cancel() {
    if (!TheKeyboard().visible) return;
    TheKeyboard().visible = false;
    TheKeyboard().status = KeyboardStatus::Canceled;
}

void Keyboard::Reset() { TheKeyboard() = KeyboardState{}; }

}  // namespace engine
