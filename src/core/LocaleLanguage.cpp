#include "core/GameOption.h"
#include "core/Locale.h"

namespace {

// The language of a GameLanguage option value 1..19: 1 Korean, 2 English, every other its own value - 1.
eSupportLanguage FromOption(int option) {
    if (option == 1) return eSupportLanguage::Korean;
    if (option == 2) return eSupportLanguage::English;
    return static_cast<eSupportLanguage>(option - 1);
}

}  // namespace

eSupportLanguage Locale::GetCurrentSupportLanguage() {
    int option = GameOption::GetOptionValue(eOptionType::GameLanguage);
    if (option >= 1 && option <= 19) return FromOption(option);
    // The device's language: the platform does not report one yet, which reads as English.
    return eSupportLanguage::English;
}
