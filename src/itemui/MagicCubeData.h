#pragma once
// The magic cube's recipe list, fixed when made: the crystal and blessing-jewel recipes only where new
// content is open.
#include <vector>

#include "itemui/MagicCubeInfo.h"

class MagicCubeData {
public:
    std::vector<MagicCubeInfo> productList;  // in recipe-id order

    MagicCubeData();
};
