#pragma once
// The buff-potion picker. Only what the item slot widget asks of it so far: whether it is open, and the
// hand-over of a tapped widget.
#include "engine/Object.h"

class Item;

class SelectPotionUI {
public:
    static inline bool isShow = false;         // set while the picker is open
    static inline engine::Ref<Item> selected;  // the widget last handed over
    static bool IsShow() { return isShow; }
    static void SetSelect(Item* item) { selected = item; }
};
