#pragma once
// Which pages the tip window shows: the tip ticker's tips or the island rules.
enum class eTipType : int {
    Normal = 0,
    IslandHelp = 1,
};
