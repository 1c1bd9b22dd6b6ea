/*
 * Cleans and checks one line of typed text, writing the cleaned form back to the field without
 * waiting for the result.
 */
#include "social/settings/TypedText.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/UtilText.h"
#include "ui/Toast.h"
#include "widgets/TextInput.h"

namespace {

void CutAt(std::string& text, const char* lineBreak) {
    if (size_t at = text.find(lineBreak); at != std::string::npos) text.resize(at);
}

void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }

}  // namespace

bool TypedText::Check(widgets::TextInput* input, std::string& text) {
    text = input ? input->value() : std::string();
    // The longer break goes first: "ab\r\ncd" becomes "ab", while cutting at "\n" alone would keep
    // the "\r".
    CutAt(text, "\r\n");  // the phone's line break
    CutAt(text, "\n");
    if (input) input->SetValue(text, false);
    if (text.find(' ') != std::string::npos) {
        CenterToast(Locale::Text("공백은 포함될 수 없습니다."));
        // "a b" is refused but leaves "ab" in the field, ready for the next try.
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        if (input) input->SetValue(text, false);
        return false;
    }
    if (Util::CheckingSpecialText(text)) {
        CenterToast(Locale::Text("특수 문자는 입력할 수 없습니다."));
        return false;
    }
    return true;
}
