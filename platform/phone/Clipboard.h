#pragma once
// The phone's clipboard, as a stand-in holding one text. Main thread only.
#include <string>
#include <string_view>

namespace phone {

class Clipboard {
public:
    static void SetText(std::string_view text);
    static const std::string& GetText();
    static void Reset();
};

}  // namespace phone
