#pragma once
// Whether a world-map NPC stands or walks.
enum class eNPCState : int { Idle = 0, Move = 1 };
