#pragma once
// What the game answers the platform store for a completed purchase: processed (the store consumes it)
// or pending (the store keeps it and hands it again at the next Initialize until it is confirmed).
namespace phone {

enum class ePurchaseProcessing { Complete, Pending };

}  // namespace phone
