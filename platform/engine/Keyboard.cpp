#include "engine/Keyboard.h"

namespace engine {

namespace {
struct KeyboardState {
    bool supported = true;
    bool visible = false;
    std::string text;
    KeyboardStatus status = KeyboardStatus::LostFocus;
};
KeyboardState& S() {
    static KeyboardState s;
    return s;
}
}  // namespace

bool Keyboard::isSupported() { return S().supported; }
void Keyboard::SetSupported(bool supported) { S().supported = supported; }

bool Keyboard::Open(const std::string& text) {
    KeyboardState& s = S();
    if (!s.supported) return false;
    s.visible = true;
    s.text = text;
    s.status = KeyboardStatus::Visible;
    return true;
}

bool Keyboard::visible() { return S().visible; }
const std::string& Keyboard::text() { return S().text; }
void Keyboard::SetText(std::string text) { S().text = std::move(text); }
KeyboardStatus Keyboard::status() { return S().status; }

void Keyboard::Hide() {
    KeyboardState& s = S();
    if (!s.visible) return;
    s.visible = false;
    s.status = KeyboardStatus::LostFocus;
}

void Keyboard::Type(const std::string& more) {
    if (S().visible) S().text += more;
}

void Keyboard::Backspace() {
    std::string& t = S().text;
    if (!S().visible || t.empty()) return;
    size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 character
    t.erase(n);
}

void Keyboard::Submit() {
    if (!S().visible) return;
    S().visible = false;
    S().status = KeyboardStatus::Done;
}

void Keyboard::Cancel() {
    if (!S().visible) return;
    S().visible = false;
    S().status = KeyboardStatus::Canceled;
}

void Keyboard::Reset() { S() = KeyboardState{}; }

}  // namespace engine
