#pragma once
// Storage for the engine's objects: cells of one size lie side by side, so a pass over many behaviours of
// one kind reads memory in order instead of hopping between the game objects and transforms around them.
//   void* p = detail::TakeCell(sizeof(T));   // from Object::operator new
//   detail::GiveCell(p, sizeof(T));          // from Object::operator delete, with the same size
// Sizes up to kLargestCell come from cells of their size rounded up to 16 bytes; larger ones from the heap.
// A given-back cell is the next one taken of its size, unless it was the last one of its size still taken:
// then that size starts over at its first block and hands out its cells in address order again. Main thread
// only, as the objects' slot table is.
// Under the address sanitizer every object comes from the heap, so a use after destruction is still caught.
// CellAllocator puts a container's storage in the same cells (an object's list of components).
#include <cstddef>

namespace engine::detail {

inline constexpr size_t kLargestCell = 1024;

void* TakeCell(size_t size);
void GiveCell(void* p, size_t size) noexcept;

template <class T>
struct CellAllocator {
    using value_type = T;
    CellAllocator() = default;
    template <class U>
    CellAllocator(const CellAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(TakeCell(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { GiveCell(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const CellAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
