#pragma once
// The compact save form of an item: {"i1":{"a":[11 numbers],"b":[7 numbers]}}. `a` holds the item, `b` the
// jewel in its socket. The arrays are a scratch buffer filled right before the item is written and zeroed
// right after it is read; nothing else reads them.
#include <cstdint>
#include <memory>
#include <vector>

#include "codec/Record.h"

struct I1 {
    std::vector<int64_t> a = std::vector<int64_t>(11, 0);
    std::vector<int64_t> b = std::vector<int64_t>(7, 0);
    CODEC_RECORD(I1, a, b)
};

struct ItemInfoClass {
    // Shared by plain copies of an item, as the record's other references are.
    std::shared_ptr<I1> i1 = std::make_shared<I1>();
    CODEC_RECORD(ItemInfoClass, i1)
};
