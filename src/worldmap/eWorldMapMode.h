#pragma once
// The four maps of the world-map screen.
enum class eWorldMapMode : int { Forest = 0, Island = 1, IceKingdom = 2, Hellfire = 3 };
