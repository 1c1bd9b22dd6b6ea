#pragma once
// The battle-menu dungeons' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <string>

#include "core/PassThroughDataPart.h"

class DungeonData : public PassThroughDataPart {
public:
    void Update() {}  // the part's tick
};
