#include "engine/Object.h"

#include <new>

namespace engine {
namespace detail {
// Room from the start for as many objects as a launch builds, so the table does not regrow (and copy
// itself) a dozen times on the way there.
std::vector<ObjectSlot> g_objectSlots = [] {
    std::vector<ObjectSlot> slots;
    slots.reserve(size_t{1} << 16);
    slots.push_back(ObjectSlot{nullptr, 0xFFFFFFFFu});
    return slots;
}();
namespace {
std::vector<uint32_t> g_freeSlots;
}

namespace {
// Blocks by size in steps of 16 bytes, up to kLargestBlock; a bigger object takes the general heap. Blocks
// are cut from chunks that are never handed back, and a freed block waits on its size's list for the next
// object of that size. Per thread, without locks: a block freed on another thread than the one that cut it
// joins the freeing thread's list. The sanitizer build keeps the general heap, so that it still sees every misuse.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};
struct BlockPools {
    FreeBlock* free[kLargestBlock / kGrain + 1];
    char* next;  // the uncut rest of the newest chunk
    char* end;
};
thread_local BlockPools t_pools{};  // trivially destructible: usable until the thread's very end

std::size_t SizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }
}  // namespace
}  // namespace detail

void* Object::operator new(std::size_t size) {
    using namespace detail;
    if (!kPooled || size > kLargestBlock) return ::operator new(size);
    const std::size_t sizeClass = SizeClass(size);
    BlockPools& pools = t_pools;
    if (FreeBlock* block = pools.free[sizeClass]) {
        pools.free[sizeClass] = block->next;
        return block;
    }
    const std::size_t bytes = sizeClass * kGrain;
    if (static_cast<std::size_t>(pools.end - pools.next) < bytes) {
        pools.next = static_cast<char*>(::operator new(kChunkBytes));  // the old chunk's rest is left unused
        pools.end = pools.next + kChunkBytes;
    }
    void* block = pools.next;
    pools.next += bytes;
    return block;
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    using namespace detail;
    if (!block) return;
    if (!kPooled || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = SizeClass(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = t_pools.free[sizeClass];
    t_pools.free[sizeClass] = freed;
}

Object::Object() {
    using namespace detail;
    if (!g_freeSlots.empty()) {
        slot_ = g_freeSlots.back();
        g_freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(g_objectSlots.size());
        g_objectSlots.push_back({});
    }
    g_objectSlots[slot_].object = this;
    generation_ = g_objectSlots[slot_].generation;
}

Object::~Object() {
    using namespace detail;
    ObjectSlot& s = g_objectSlots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 is the null handle's generation
    g_freeSlots.push_back(slot_);
}

}  // namespace engine
