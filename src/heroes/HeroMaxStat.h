#pragma once
// The maximum-stat window. Only what the window stack asks of it so far.
class HeroMaxStat {
public:
    static void HideStatGraph() {}  // hides its two stat graph objects when both exist
};
