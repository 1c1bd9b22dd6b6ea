#pragma once
// The kingdom storage window. Only its set-up so far: the storage grid takes over the loaded goods.
class StorageUI {
public:
    static void Init();  // once, by the start-up, after the save has been loaded
};
