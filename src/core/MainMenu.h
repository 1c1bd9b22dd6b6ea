#pragma once
// The main menu tabs. Only what the main screen overlay asks of it so far.
class MainMenu {
public:
    static void Init() {}
};
