#pragma once
// The forest map's four resource objects, in the order their cells come in the walk grid.
enum class eWorldMapObjectType : int { MineWagon = 0, LumberBox = 1, FlowerBox = 2, WorkerBase = 3 };
