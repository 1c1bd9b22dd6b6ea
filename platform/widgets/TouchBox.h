#pragma once
// The touchable area of an object (its box collider), in its own units. A box of size zero takes the
// rectangle of the widget on the same object, or else the box its child widgets cover. Only objects with an
// enabled touch box, on a layer that the UI camera's event mask admits, can be touched.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Math.h"

namespace widgets {

class TouchBox : public engine::Behaviour {
public:
    engine::Vector3 center{};
    engine::Vector3 size{};  // zero: follow the widget (or the widgets below)

    engine::Vector3 localCenter() const;
    engine::Vector3 localSize() const;
    engine::Bounds bounds() const;  // in world space
    bool ContainsWorld(engine::Vector3 world) const;  // inside the box's rectangle, depth ignored

    static const std::vector<TouchBox*>& all();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    static void CloseRegistryHoles();
    uint32_t registryIndex_ = 0;  // its place in all() (a hole once detached, until the list is next read)
};

}  // namespace widgets
