#pragma once
// Where a crafting material is counted and taken from.
enum class eInventoryType : int { Inventory = 0, Storage = 1 };
