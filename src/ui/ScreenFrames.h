#pragma once
// The content frames of the main screen's reference layout (720 x 1280), as the frame table
// "Text/FrameInfo" lists them: each frame's place in the scene and its reference height. The game scene's
// interface and the generator of the table both read them from here.
#include <array>

namespace ScreenFrames {

struct Frame {
    const char* path;  // object names from the scene root down to the frame, joined by "/"
    int orgHeight;     // height in the reference layout
    int top;           // distance of its top edge below the screen's top
    int bottom;        // distance of its bottom edge above the screen's bottom
};

// The common content frame that the menu screens fit their lists to.
inline constexpr Frame COMMON_CONTENT_FRAME{"UI Root/Main/CommonContentFrame", 905, 195, 180};

inline constexpr std::array<Frame, 1> ALL = {COMMON_CONTENT_FRAME};

}  // namespace ScreenFrames
