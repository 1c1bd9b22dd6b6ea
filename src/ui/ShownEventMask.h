#pragma once
// The touch mask that the screen shown now gives `camera`: the touch layer of the interface for its UI
// camera, `otherwise` for any other camera or when no interface is up. A spinner gives this back when it
// hides, so a window opened during the wait keeps its touches.
#include "core/eLayerType.h"

namespace engine {
class Camera;
}

int ShownEventMask(const engine::Camera* camera, int otherwise);
// The touch layer of the screen under the windows: the world map's while the map is shown, else the
// main screen's.
eLayerType ScreenLayer();
