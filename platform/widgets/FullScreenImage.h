#pragma once
// A plain coloured image that covers the whole interface screen (a fade overlay). Its rectangle follows
// the virtual screen of the UI root above it every frame. Headless: only the colour is kept.
#include <cstdint>

#include "engine/Object.h"
#include "widgets/UIRoot.h"
#include "widgets/Widget.h"

namespace widgets {

class FullScreenImage : public Widget {
public:
    FullScreenImage() { UpdateEveryFrame(); }
    void FitToScreen();

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Fitted {
        bool kept = false;
        uint64_t size = 0;  // the virtual screen's bits
        int width = 0, height = 0;
    };
    Fitted fitted_;
    // The root found above (or none), kept while no transform above was moved or re-parented and no root
    // was made.
    struct FoundRoot {
        bool kept = false;
        bool found = false;
        engine::Ref<UIRoot> root;
        uint64_t frameVersion = 0;
        uint64_t rootsMade = 0;
    };
    UIRoot* Root();
    FoundRoot found_;
};

}  // namespace widgets
