#pragma once
// Whether the worker goes out empty or comes back carrying.
enum class eWorkerState : int { Empty = 0, Working = 1 };
