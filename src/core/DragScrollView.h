#pragma once
// Marks a list row whose drags scroll the list around it; a row of a list too short to scroll switches
// it off.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "widgets/ScrollView.h"

class DragScrollView : public engine::Behaviour {
public:
    engine::Ref<widgets::ScrollView> scrollView;
};
