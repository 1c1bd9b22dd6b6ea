#include "engine/ObjectCells.h"

#include <cstdlib>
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

struct Cells {
    SizeClass classes[kClasses];
    std::vector<std::unique_ptr<char[]>> blocks;  // held for the process: cells are reused, never returned
};

Cells& TheCells() {
    static Cells* cells = new Cells;  // outlives every static object that may still destroy engine objects
    return *cells;
}

#if !defined(ENGINE_CELLS_FROM_HEAP)
size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }
#endif

}  // namespace

void* TakeCell(size_t size) {
#if defined(ENGINE_CELLS_FROM_HEAP)
    return ::operator new(size);
#else
    if (size == 0 || size > kLargestCell) return ::operator new(size);
    const size_t index = ClassOf(size);
    SizeClass& c = TheCells().classes[index];
    if (FreeCell* cell = c.free) {
        c.free = cell->next;
        return cell;
    }
    const size_t cellBytes = (index + 1) * kGrain;
    if (c.next == c.end) {
        const size_t count = kBlockBytes / cellBytes;
        auto block = std::make_unique_for_overwrite<char[]>(count * cellBytes);
        c.next = block.get();
        c.end = c.next + count * cellBytes;
        TheCells().blocks.push_back(std::move(block));
    }
    void* cell = c.next;
    c.next += cellBytes;
    return cell;
#endif
}

void GiveCell(void* p, size_t size) noexcept {
    if (!p) return;
#if defined(ENGINE_CELLS_FROM_HEAP)
    ::operator delete(p, size);
#else
    if (size == 0 || size > kLargestCell) return ::operator delete(p, size);
    SizeClass& c = TheCells().classes[ClassOf(size)];
    auto* cell = static_cast<FreeCell*>(p);
    cell->next = c.free;
    c.free = cell;
#endif
}

}  // namespace engine::detail
