/*
 * Derives level, experience inside the level, next need and progress from a total experience, for
 * three curves that differ in formula and cap. Each curve has one need function; the level
 * functions subtract those needs from level 1 upward, and the current-experience functions repeat
 * the walk up to the level found. Progress divides the current experience by the next need.
 * Nothing is cached, so each call walks the curve again, and a changed need formula shifts the
 * levels of totals already earned.
 */
#include "core/UtilLevel.h"

#include <cmath>

#include "engine/Math.h"

namespace Util {
namespace {

constexpr int32_t kMineCap = 20;
constexpr int32_t kGuildCap = 15;

int32_t CeilToInt(float v) { return static_cast<int32_t>(std::ceil(v)); }

// Level under a cap: subtract the needs in single precision until the rest goes below zero.
template <class Need>
int32_t CappedLevel(int32_t experience, int32_t cap, Need need) {
    // Starting at level 1 means that a zero or negative total still gives level 1.
    int32_t level = 1;
    float rest = static_cast<float>(experience);
    while (true) {
        rest = rest - static_cast<float>(need(level));
        // The test is strict, so a total that exactly meets a need moves up: with a first need of
        // 15, 14 stays at level 1 and 15 reaches level 2 with nothing left over.
        if (rest < 0.0f) return level;
        ++level;
        // Checked after the step up, so the need of the cap level itself is not asked for and the
        // loop ends after cap - 1 needs at the latest.
        if (level >= cap) return cap;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------- mine

int32_t GetNeedExpForIceKingdomMineLevelUp(int32_t level, int32_t mineLevel) {
    const int32_t grade = 2 * mineLevel - 2;
    // The floor of 1 keeps the need from becoming zero at mineLevel 1, where grade is 0; mineLevel
    // 2 gives 2 and mineLevel 3 gives 4.
    const int32_t f = grade > 1 ? grade : 1;
    // Rounded up before the factor is applied: level 3 at mineLevel 3 gives 78 x 4 = 312, while
    // rounding the product would give 309.
    return CeilToInt(engine::Mathf::Pow(static_cast<float>(level), 1.8f) * 10.0f + 5.0f) * f;
}

int32_t GetIceKingdomMineLevel(int32_t experience, int32_t mineLevel) {
    return CappedLevel(experience, kMineCap, [&](int32_t l) { return GetNeedExpForIceKingdomMineLevelUp(l, mineLevel); });
}

int32_t GetIceKingdomMineCurrentExp(int32_t experience, int32_t mineLevel) {
    const int32_t level = GetIceKingdomMineLevel(experience, mineLevel);
    if (level == kMineCap) return 0;
    int32_t rest = experience;
    for (int32_t l = 1; l < level && l < kMineCap; ++l) {
        const int32_t need = GetNeedExpForIceKingdomMineLevelUp(l, mineLevel);
        // This walk is in integers and the level walk in floats, which round totals above 2^24.
        // Where the two disagree, the break keeps the rest from going negative.
        if (rest - need < 0) break;
        rest -= need;
    }
    return rest;
}

int32_t GetNeedExpNextIceKingdomMineLevel(int32_t experience, int32_t mineLevel) {
    return GetNeedExpForIceKingdomMineLevelUp(GetIceKingdomMineLevel(experience, mineLevel), mineLevel);
}

float GetIceKingdomMineExpProgress(int32_t experience, int32_t mineLevel) {
    // Tested before dividing, because the need function still returns a value at the cap. A capped
    // mine therefore shows 0, like one that has just levelled up.
    if (GetIceKingdomMineLevel(experience, mineLevel) == kMineCap) return 0.0f;
    const float current = static_cast<float>(GetIceKingdomMineCurrentExp(experience, mineLevel));
    const float next = static_cast<float>(GetNeedExpNextIceKingdomMineLevel(experience, mineLevel));
    return current / next;
}

// ---------------------------------------------------------------------------------------------- guild

int32_t GetNeedExpForGuildLevelUp(int32_t level) {
    return CeilToInt(engine::Mathf::Pow(static_cast<float>(level), 1.8f) * 200.0f + 10.0f);
}

int32_t GetGuildLevel(int32_t experience) { return CappedLevel(experience, kGuildCap, GetNeedExpForGuildLevelUp); }

// With 300 experience the first need of 210 is taken off, which leaves level 2 with 90; the
// progress is then 90 / 707, about 0.13.
float GetGuildCurrentExp(int32_t experience) {
    const int32_t level = GetGuildLevel(experience);
    if (level == kGuildCap) return 0.0f;
    float rest = static_cast<float>(experience);
    for (int32_t l = 1; l < level && l < kGuildCap; ++l) {
        const float next = rest - static_cast<float>(GetNeedExpForGuildLevelUp(l));
        if (next < 0.0f) break;
        rest = next;
    }
    return rest;
}

float GetNeedExpNextLevel(int32_t experience) {
    return static_cast<float>(GetNeedExpForGuildLevelUp(GetGuildLevel(experience)));
}

float GetGuildExpProgress(int32_t experience) {
    if (GetGuildLevel(experience) == kGuildCap) return 0.0f;
    return GetGuildCurrentExp(experience) / GetNeedExpNextLevel(experience);
}

// ---------------------------------------------------------------------------------------------- research

int32_t GetNeedExpForResearchLevelUp(int32_t level) {
    return CeilToInt(engine::Mathf::Pow(static_cast<float>(level), 1.4f) * 100.0f + 10.0f);
}

int32_t GetResearchLevel(int32_t experience) {
    int32_t level = 0;
    float rest = static_cast<float>(experience);
    // The body runs before the test, so the lowest level is 1. Without a cap the loop ends because
    // the needs are positive and growing.
    do {
        ++level;
        rest = rest - static_cast<float>(GetNeedExpForResearchLevelUp(level));
    } while (rest >= 0.0f);
    return level;
}

float GetResearchCurrentExp(int32_t experience) {
    const int32_t level = GetResearchLevel(experience);
    float rest = static_cast<float>(experience);
    // Repeats the float subtractions of the level walk in the same order, so that the rest belongs
    // to the level found: 384 is 110 + 274, which gives level 3 and a rest of 0.
    for (int32_t l = 1; l < level; ++l) {
        const float next = rest - static_cast<float>(GetNeedExpForResearchLevelUp(l));
        if (next < 0.0f) break;
        rest = std::fmin(std::fmax(next, 0.0f), 2147483648.0f);
    }
    return rest;
}

float GetResearchNeedExpNextLevel(int32_t experience) {
    return static_cast<float>(GetNeedExpForResearchLevelUp(GetResearchLevel(experience)));
}

float GetResearchExpProgress(int32_t experience) {
    return GetResearchCurrentExp(experience) / GetResearchNeedExpNextLevel(experience);
}

}  // namespace Util
