#pragma once
// The chat panel. Only what the main screen overlay and the save ask of it so far.
#include <array>
#include <string>

#include "core/Locale.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "server/WireEnums.h"

class ChatManager {
public:
    static inline bool isShow = false;
    static inline std::array<bool, 3> newIcon{};  // per eChatType: unread messages
    static bool IsShow() { return isShow; }
    static void SetShow(bool show, int /*tabIndex*/) { isShow = show; }
    static void SetShowNewIcon(eChatType chatType) {
        const auto i = static_cast<size_t>(chatType);
        if (i < newIcon.size()) newIcon[i] = true;
    }
    // The chat language stored for the main server, else the code of the game language ("" for the
    // languages without a channel of their own).
    static std::string GetSavedActiveLanguage() {
        std::string saved = engine::Settings::GetString(std::to_string(DataManager::settedMainServer) + "CommunityLanguage");
        if (!saved.empty()) return saved;
        switch (Locale::GetCurrentSupportLanguage()) {
            case eSupportLanguage::English: return "EN";
            case eSupportLanguage::Korean: return "KR";
            case eSupportLanguage::Japanese: return "JP";
            case eSupportLanguage::ChineseSimplified: return "CN";
            default: return "";
        }
    }
    // The language of the active language button; the panel has no buttons yet, so none is active: the
    // empty text when only the list is asked, else the saved language.
    static std::string GetActiveLanguage(bool justCheckInList) {
        return justCheckInList ? std::string() : GetSavedActiveLanguage();
    }
};
