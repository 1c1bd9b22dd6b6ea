#pragma once
// Toasts: short messages over the game. Only what the server client needs so far: showing a message of a
// kind for a time. Nothing is drawn; the last message shown is kept for whoever reads it.
#include <string>

#include "codec/Json.h"

#define E_TOAST_TYPE_LIST(X) X(NormalMessage, 0) X(CenterMessage, 1) X(EventMessage, 2) X(WorldMapMessage, 3)
CODEC_ENUM(eToastType, int, E_TOAST_TYPE_LIST)

#define E_TOAST_MESSAGE_LIST(X)                                                                        \
    X(FullInventory, 0) X(FullStorage, 1) X(NotEnoughAsset, 2) X(NotEnoughMaterial, 3) X(OccurError, 4) \
    X(NeedToConnect, 5) X(ComingSoon, 6) X(NoItemInInventory, 7) X(SentItemToMail, 8)
CODEC_ENUM(eToastMessage, int, E_TOAST_MESSAGE_LIST)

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
