#include "engine/ObjectCells.h"

#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_CELLS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_CELLS_FROM_HEAP 1
#endif
#endif

namespace engine::detail {

#if defined(ENGINE_CELLS_FROM_HEAP)

void* TakeCell(size_t size) { return ::operator new(size); }
void GiveCell(void* p, size_t) noexcept { ::operator delete(p); }

#else

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = kLargestCell / kGrain;
constexpr size_t kBlockBytes = 64 * 1024;

struct FreeCell {
    FreeCell* next;
};

struct SizeClass {
    FreeCell* free = nullptr;
    char* next = nullptr;  // the current block's first unused byte
    char* end = nullptr;
};

constexpr std::align_val_t kLineAlign{64};

struct BlockDelete {
    void operator()(char* p) const noexcept { ::operator delete(p, kLineAlign); }
};

// The classes need no construction (a take reads them without a first-use check); the blocks are held for
// the process from a list made with the first block: cells are reused, never returned, and the list
// outlives every static object that may still destroy engine objects. Blocks start on a cache line, so a
// cell of 64 bytes is one line.
constinit SizeClass g_classes[kClasses];
std::vector<std::unique_ptr<char, BlockDelete>>* g_blocks = nullptr;

size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TakeCell(size_t size) {
    if (size == 0 || size > kLargestCell) return ::operator new(size);
    const size_t index = ClassOf(size);
    SizeClass& c = g_classes[index];
    if (FreeCell* cell = c.free) {
        c.free = cell->next;
        return cell;
    }
    const size_t cellBytes = (index + 1) * kGrain;
    if (c.next == c.end) {
        const size_t count = kBlockBytes / cellBytes;
        std::unique_ptr<char, BlockDelete> block(static_cast<char*>(::operator new(count * cellBytes, kLineAlign)));
        c.next = block.get();
        c.end = c.next + count * cellBytes;
        if (!g_blocks) g_blocks = new std::vector<std::unique_ptr<char, BlockDelete>>;
        g_blocks->push_back(std::move(block));
    }
    void* cell = c.next;
    c.next += cellBytes;
    return cell;
}

void GiveCell(void* p, size_t size) noexcept {
    if (!p) return;
    if (size == 0 || size > kLargestCell) return ::operator delete(p);
    SizeClass& c = g_classes[ClassOf(size)];
    auto* cell = static_cast<FreeCell*>(p);
    cell->next = c.free;
    c.free = cell;
}

#endif

}  // namespace engine::detail
