#pragma once
// The three gold miners of the forest mine (the last is spelled so).
enum class eMinerType : int { ProbationaryMiner = 0, Miner = 1, ExpertMinder = 2 };
