#pragma once
// A marker that templates carry; it has no behaviour of its own.
#include "engine/Component.h"

class FontChanger : public engine::Component {
public:
    int changeCount = 0;
};
