#pragma once
// The synthesis material picker. Only what the item slot widget asks of it so far: the hand-over of a tapped
// widget in select mode.
#include "engine/Object.h"

class Item;

class SynthesisItemSelect {
public:
    static inline engine::Ref<Item> selected;  // the widget last handed over
    static void SetSelect(Item* item) { selected = item; }
};
