#pragma once
// The hero info panel. Only what the encyclopedia and the team panel ask of it so far: the rebuild of
// its hero list after a purchase or a team change.
class HeroInfoUI {
public:
    static inline int heroListUpdates = 0;  // rebuilds asked for
    static void UpdateHeroList() { ++heroListUpdates; }
};
