#include "core/GameOption.h"
#include "core/Locale.h"
#include "engine/Application.h"

namespace {

using engine::SystemLanguage;

// The language of a GameLanguage option value 1..19: 1 Korean, 2 English, every other its own value - 1.
eSupportLanguage FromOption(int option) {
    if (option == 1) return eSupportLanguage::Korean;
    if (option == 2) return eSupportLanguage::English;
    return static_cast<eSupportLanguage>(option - 1);
}

// A device language the table carries; every other (or none) reads as English.
eSupportLanguage FromDevice(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return eSupportLanguage::Korean;
        case SystemLanguage::Japanese: return eSupportLanguage::Japanese;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return eSupportLanguage::ChineseSimplified;
        case SystemLanguage::German: return eSupportLanguage::German;
        case SystemLanguage::Russian: return eSupportLanguage::Russian;
        case SystemLanguage::Portuguese: return eSupportLanguage::Portuguese;
        case SystemLanguage::Polish: return eSupportLanguage::Polish;
        case SystemLanguage::Spanish: return eSupportLanguage::Spanish;
        case SystemLanguage::French: return eSupportLanguage::French;
        case SystemLanguage::Italian: return eSupportLanguage::Italian;
        case SystemLanguage::Indonesian: return eSupportLanguage::Indonesian;
        case SystemLanguage::Thai: return eSupportLanguage::Thai;
        case SystemLanguage::Danish: return eSupportLanguage::Danish;
        case SystemLanguage::Swedish: return eSupportLanguage::Swedish;
        case SystemLanguage::Norwegian: return eSupportLanguage::Norwegian;
        case SystemLanguage::Dutch: return eSupportLanguage::Dutch;
        case SystemLanguage::Vietnamese: return eSupportLanguage::Vietnamese;
        case SystemLanguage::Turkish: return eSupportLanguage::Turkish;
        default: return eSupportLanguage::English;
    }
}

}  // namespace

// The effective language: the GameLanguage option when it names one (1..19), else the device's.
eSupportLanguage Locale::GetCurrentSupportLanguage() {
    int option = GameOption::GetOptionValue(eOptionType::GameLanguage);
    if (option >= 1 && option <= 19) return FromOption(option);
    return FromDevice(engine::Application::systemLanguage());
}
