#include "engine/ObjectCells.h"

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
    size_t live = 0;                      // cells taken and not given back
    size_t block = 0;                     // the current block's place in blocks
    std::vector<char*>* blocks = nullptr;  // made with the class's first block
};

constexpr std::align_val_t kLineAlign{64};

// The classes need no construction (a take reads them without a first-use check); the blocks are held for
// the process: cells are reused, never returned, and the lists outlive every static object that may still
// destroy engine objects. Blocks start on a cache line, so a cell of 64 bytes is one line.
constinit SizeClass g_classes[kClasses];

size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }
size_t CellBytes(size_t index) { return (index + 1) * kGrain; }
size_t BlockBytes(size_t cellBytes) { return kBlockBytes / cellBytes * cellBytes; }  // whole cells only

void StartBlock(SizeClass& c, size_t cellBytes) {
    c.next = (*c.blocks)[c.block];
    c.end = c.next + BlockBytes(cellBytes);
}

}  // namespace

void* TakeCell(size_t size) {
    if (size == 0 || size > kLargestCell) return ::operator new(size);
    const size_t index = ClassOf(size);
    SizeClass& c = g_classes[index];
    ++c.live;
    if (FreeCell* cell = c.free) {
        c.free = cell->next;
        // Given-back cells are cold after a scene's teardown: ask for the next one's line now, so a run of
        // takes waits for memory side by side instead of one miss after another.
        __builtin_prefetch(c.free, 1);
        return cell;
    }
    const size_t cellBytes = CellBytes(index);
    if (c.next == c.end) {
        if (!c.blocks) c.blocks = new std::vector<char*>;
        if (c.next) ++c.block;
        if (c.block == c.blocks->size())
            c.blocks->push_back(static_cast<char*>(::operator new(BlockBytes(cellBytes), kLineAlign)));
        StartBlock(c, cellBytes);
    }
    void* cell = c.next;
    c.next += cellBytes;
    return cell;
}

void GiveCell(void* p, size_t size) noexcept {
    if (!p) return;
    if (size == 0 || size > kLargestCell) return ::operator delete(p);
    const size_t index = ClassOf(size);
    SizeClass& c = g_classes[index];
    if (--c.live == 0) {
        // The last live cell of its size: start over at the first block, so the next scene's objects are
        // taken in address order (a teardown gives cells back in no order the memory can stream).
        c.free = nullptr;
        c.block = 0;
        StartBlock(c, CellBytes(index));
        return;
    }
    auto* cell = static_cast<FreeCell*>(p);
    cell->next = c.free;
    c.free = cell;
}

#endif

}  // namespace engine::detail
