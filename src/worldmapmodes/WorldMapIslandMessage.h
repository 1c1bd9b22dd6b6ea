#pragma once
// The island side message. Only what the main screen overlay asks of it so far.
class WorldMapIslandMessage {
public:
    static void ShowShowContent(bool /*show*/) {}
};
