#pragma once
// The receiver of one paid purchase's end. A receiver destroyed while its purchase runs is never called:
// the purchase service holds it through the life token, never through a bare pointer alone.
#include <memory>

#include "server/eRealStoreItemID.h"
#include "store/eStorePurchaseResult.h"

class iStoreResult {
public:
    iStoreResult() : life_(std::make_shared<char>(0)) {}
    iStoreResult(const iStoreResult&) : life_(std::make_shared<char>(0)) {}
    iStoreResult& operator=(const iStoreResult&) { return *this; }
    virtual ~iStoreResult() = default;

    virtual void OnResult(eRealStoreItemID itemID, eStorePurchaseResult result) = 0;

    std::weak_ptr<const void> StoreLifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;  // expires with the receiver
};
