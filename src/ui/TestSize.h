#pragma once
// A frame that sizes itself to the screen against the 720 x 1280 reference once, when it is created.
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace widgets {
class Widget;
}

class TestSize : public SingletonMono<TestSize> {
public:
    static constexpr int WIDTH = 670;
    static constexpr int HEIGHT = 936;

    engine::Ref<widgets::Widget> frame;

    void Apply();  // places and sizes the frame for the screen now

protected:
    void Start() override { Apply(); }
};
