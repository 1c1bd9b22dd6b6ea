#pragma once
// Shared season data of PvP and guild battles. Only the tick the data manager runs so far.
class CommonData {
public:
    void Update() {}  // the guild battle info tick
};
