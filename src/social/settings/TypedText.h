#pragma once
// The first checks of a code or a name the player typed, shared by the coupon and nickname windows: the
// text is cut at its first line break and put back into the field; a text with a blank is refused and the
// blanks are taken out of the field; a text with a special character is refused. Each refusal is a centre
// toast.
#include <string>

namespace widgets {
class TextInput;
}

namespace TypedText {

// The field's text after those checks, or false (with the toast shown) when it is refused.
bool Check(widgets::TextInput* input, std::string& text);

}  // namespace TypedText
