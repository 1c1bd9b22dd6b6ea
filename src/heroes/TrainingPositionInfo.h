#pragma once
// A training formation: one flag per slot A..I (index 0..8) where a training dummy stands.
#include <array>

class TrainingPositionInfo {
public:
    std::array<bool, 9> position{};
};
