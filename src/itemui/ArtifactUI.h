#pragma once
// The artifact screen. Only what the main screen overlay asks of it so far.
class ArtifactUI {
public:
    static void Init() {}
};
