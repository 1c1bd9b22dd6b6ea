#pragma once
// The other player's profile window. Only what the back key asks of it so far: its hero detail.
class ShowUserInfo {
public:
    static inline bool showCharacterInfo = false;
    static bool IsShowCharacterInfo() { return showCharacterInfo; }
    static void CloseCharacterInfo() { showCharacterInfo = false; }
};
