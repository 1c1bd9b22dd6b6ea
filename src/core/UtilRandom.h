#pragma once
// Util: the seeded draw behind every stored item roll. Its output is part of the save format: the same
// arguments give the same number on every phone and in every run.
namespace Util {

// The first draw of a fresh subtractive generator seeded with `seed`: minValue <= result < maxValue,
// minValue when they are equal. Throws std::invalid_argument when minValue > maxValue.
int GetRandom(int seed, int minValue, int maxValue);

// Item rolls: GetRandom above main server 32; the item randomness table on main servers 32 and below.
int GetItemRandom(int seed, int minValue, int maxValue);

}  // namespace Util
