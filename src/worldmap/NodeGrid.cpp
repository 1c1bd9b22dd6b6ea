#include "worldmap/NodeGrid.h"

#include <sys/mman.h>

namespace {
// From this size on a block is mapped: below it the pages' rounding would cost more than the clearing.
constexpr size_t kMappedFrom = size_t{1} << 20;
}  // namespace

NodeGrid::NodeGrid(int rows, int columns) : rows_(rows), columns_(columns) {
    const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    if (count == 0) return;
    const size_t bytes = count * sizeof(Node);
    if (bytes >= kMappedFrom) {
        void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block != MAP_FAILED) {
            nodes_ = static_cast<Node*>(block);
            mappedBytes_ = bytes;
            size_ = count;
            return;
        }
    }
    nodes_ = static_cast<Node*>(std::calloc(count, sizeof(Node)));
    if (!nodes_) throw std::bad_alloc();
    size_ = count;
}

void NodeGrid::Release() {
    if (mappedBytes_ != 0) {
        ::munmap(nodes_, mappedBytes_);
    } else {
        std::free(nodes_);
    }
    nodes_ = nullptr;
    size_ = 0;
    mappedBytes_ = 0;
}
