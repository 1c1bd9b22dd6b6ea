#pragma once
// Toasts: short messages over the game. Only what the server client needs so far: showing a message of a
// kind for a time. Nothing is drawn; the last message shown is kept for whoever reads it.
#include <string>

#include "ui/eToastType.h"

class Toast {
public:
    // Ignored before the game is initialised.
    static void Show(eToastType toastType, const std::string& text, int userNo, float waitForHideTime);
    static void Show(eToastType toastType, eToastMessage toastMessage, float waitForHideTime);
    static void Hide(bool hideAll);

    static std::string GetMessageText(eToastMessage toastMessage);  // localised; "" for other values

    // What is on screen.
    static inline bool shown = false;
    static inline eToastType lastType = eToastType::NormalMessage;
    static inline std::string lastText;
    static inline eToastMessage lastMessage = eToastMessage::FullInventory;  // of the last fixed message
    static inline float lastHideTime = 0.0f;
    static inline int shownCount = 0;  // toasts shown in this run
};
