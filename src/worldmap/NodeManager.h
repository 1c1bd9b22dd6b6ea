#pragma once
// The world map's walk grid. Only what the start-up polls of it so far: the grid is built over frames
// after the world map's Init, and the loading bar follows its progress. The map screens have no cells
// yet, so a build ends one frame after it begins.
#include "core/Singleton.h"
#include "engine/Routine.h"

class NodeManager : public SingletonMono_Destroyable<NodeManager> {
public:
    bool inited = false;   // the walk grid is ready
    float fraction = 0;    // share of the grid built, 0..1
    bool building = false;

    void StartBuild();
    float GetProgress() const { return 0.1f * fraction; }  // a tenth of the share built: 0..0.1

private:
    engine::Routine coBuild();
};
