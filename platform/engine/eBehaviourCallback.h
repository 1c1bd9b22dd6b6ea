#pragma once
// The per-frame callbacks the loop keeps a list of behaviours for; one bit each in a behaviour's mask.
#include <cstdint>

namespace engine {

enum class eBehaviourCallback : uint8_t { FixedUpdate, Update, LateUpdate, OnGUI, Count };

constexpr uint8_t CallbackBit(eBehaviourCallback c) { return static_cast<uint8_t>(1u << static_cast<unsigned>(c)); }
constexpr uint8_t kAllCallbacks = (1u << static_cast<unsigned>(eBehaviourCallback::Count)) - 1;

}  // namespace engine
