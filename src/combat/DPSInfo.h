#pragma once
// One hero's damage in one group of game modes.
#include <cstdint>

class DPSInfo {
public:
    int64_t totalDamage = 0;
    int64_t physicsDamage = 0;
    float physicsDamageRatio = 0;  // share of the group's physical total at the hero's last physical hit
    int64_t magicDamage = 0;
    float magicDamageRatio = 0;

    void Clear() { *this = DPSInfo{}; }
};
