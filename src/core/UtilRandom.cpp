/*
 * Maps a seed to a number in a range through a subtractive generator with a table of 55 values.
 * GetRandom asks DrawsOf for the first two draws of the seed and scales them; a narrow range uses
 * the first draw alone, a wide one both. The constants, the order of the steps and the double
 * arithmetic all shape the result, so changing one of them changes the numbers that existing seeds
 * give.
 */
#include "core/UtilRandom.h"

#include <cstdint>
#include <stdexcept>

namespace Util {
namespace {

constexpr int32_t M = 2147483647;

// Signed 32-bit arithmetic that wraps, as the generator's reference does.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed) {
        // The lowest int has no positive counterpart, so it is replaced by M. Otherwise the sign
        // is dropped, and seeds 5 and -5 give the same draws.
        int32_t s = seed == INT32_MIN ? M : (seed < 0 ? -seed : seed);
        int32_t mj = Sub(161803398, s);
        table_[55] = mj;
        int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1
            // to 54 once; slot 55 is set above and slot 0 stays unused.
            int ii = (21 * i) % 55;
            table_[ii] = mk;
            mk = Sub(mj, mk);
            if (mk < 0) mk = Add(mk, M);
            mj = table_[ii];
        }
        for (int k = 1; k < 5; ++k) {
            for (int i = 1; i < 56; ++i) {
                // Works in place, so later slots already see values changed in this pass; the loop
                // order is part of the result.
                table_[i] = Sub(table_[i], table_[1 + (i + 30) % 55]);
                if (table_[i] < 0) table_[i] = Add(table_[i], M);
            }
        }
    }

    int32_t Next() {
        if (++p_ >= 56) p_ = 1;
        if (++q_ >= 56) q_ = 1;
        int32_t r = Sub(table_[p_], table_[q_]);
        // Together with the next line this keeps a draw within 0 to M - 1, so that the scaled
        // sample stays below 1.
        if (r == M) --r;
        if (r < 0) r = Add(r, M);
        table_[p_] = r;
        return r;
    }

private:
    int32_t table_[56] = {};
    int p_ = 0;
    int q_ = 21;
};

// The first two draws of a generator seeded with `seed`, kept for this thread's latest seed: seeding takes
// some 270 steps for a single draw, and item templates (seed 0) roll hundreds of times in a row.
struct FirstDraws {
    int seed = 0;
    int32_t first = 0, second = 0;
    // Tells an empty cache from one that holds seed 0, which is also the initial value of seed.
    bool held = false;
};

const FirstDraws& DrawsOf(int seed) {
    thread_local FirstDraws last;
    if (!last.held || last.seed != seed) {
        SubtractiveGenerator gen(seed);
        last.first = gen.Next();
        last.second = gen.Next();
        last.seed = seed;
        last.held = true;
    }
    return last;
}

}  // namespace

int GetRandom(int seed, int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("GetRandom: minValue is greater than maxValue");
    const FirstDraws& draws = DrawsOf(seed);
    // Taken in 64 bits, because the distance between two ints can exceed the int range.
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= M) {
        // A first draw of 1073741823 is just under one half; with minValue 5 and a range of 10 it
        // gives 4.99, cut to 4, and so 9.
        double sample = draws.first * (1.0 / M);
        return static_cast<int>(static_cast<int64_t>(sample * static_cast<double>(range)) + minValue);
    }
    int32_t r1 = draws.first;
    int32_t r2 = draws.second;
    // One draw has too few values for a range above M, so the parity of the second gives the first
    // a sign. Adding M - 1 shifts the span to 0 through 2M - 2, and the divisor 2M - 1 keeps d
    // below 1.
    double v = r2 % 2 == 0 ? -static_cast<double>(r1) : static_cast<double>(r1);
    double d = (v + (M - 1)) / (2.0 * M - 1);
    return static_cast<int>(static_cast<int64_t>(d * static_cast<double>(range)) + minValue);
}

}  // namespace Util
