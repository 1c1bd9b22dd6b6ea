/*
 * Turns the system language that DataManager reports into the index by which Locale::GetText picks
 * one of an entry's texts. The result is worked out anew on each call and not stored here. When
 * the entry's text at that index is empty, GetText takes the entry's first text instead.
 */
#include "core/Locale.h"
#include "engine/Application.h"
#include "player/DataManager.h"

namespace {

using engine::SystemLanguage;

// A language the table carries; every other (or none reported) reads as English.
eSupportLanguage FromSystemLanguage(SystemLanguage language) {
    // Matched by name, so the two enums need not number their languages alike.
    switch (language) {
        case SystemLanguage::Korean: return eSupportLanguage::Korean;
        case SystemLanguage::Japanese: return eSupportLanguage::Japanese;
        // The three Chinese values share one set of texts: a device set to Traditional Chinese
        // gets the Simplified ones.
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
        // A newly supported language needs its own case above; without one it silently lands here,
        // as a default also quiets compiler warnings about unhandled enumerators.
        default: return eSupportLanguage::English;
    }
}

}  // namespace

// The effective language (the GameLanguage option when it names one, else the device's), as the table
// carries it.
eSupportLanguage Locale::GetCurrentSupportLanguage() { return FromSystemLanguage(DataManager::GetSystemLanguage()); }
