#pragma once
// The colour of a plain mesh overlay (its material colour) and whether it is drawn. Headless: kept only.
#include "engine/Component.h"
#include "engine/Math.h"

namespace widgets {

class MeshColor : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    bool visible = true;
};

}  // namespace widgets
