#pragma once
// The raid controller. Only what the skills read of it so far: the level of the running raid, which the
// raid's start stores and the raid boss's ground skills read at every pass.
#include "core/Singleton.h"

class Raid : public Singleton<Raid> {
public:
    int level = 0;  // the level of the running raid
};
