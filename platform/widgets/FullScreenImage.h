#pragma once
// A plain coloured image that covers the whole interface screen (a fade overlay). Its rectangle follows
// the virtual screen of the UI root above it every frame. Headless: only the colour is kept.
#include "widgets/Widget.h"

namespace widgets {

class FullScreenImage : public Widget {
public:
    FullScreenImage() { UpdateEveryFrame(); }
    void FitToScreen();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace widgets
