#pragma once
// One row of the store view. Only what the main menu asks of it so far: whether the offer can be taken now.
#include "engine/Behaviour.h"
#include "server/eStoreItemID.h"

class StoreItem : public engine::Behaviour {
public:
    eStoreItemID storeItemID{};
    bool canUse = false;  // the row's offer may be taken now

    bool CanUse() const { return canUse; }
};
