#pragma once
// One entry of the screen frame table "Text/FrameInfo": a frame sprite's place in the scene and its height
// in the 720 x 1280 reference layout.
#include <cstdint>
#include <string>

#include "codec/Record.h"

namespace widgets {
class Widget;
}

struct FrameInfoClass {
    std::string path;      // object names from the scene root down to the sprite, joined by "/"
    int32_t orgHeight = 0;  // reference height

    int GetDiffHeight(const widgets::Widget* frame) const;  // the frame's height now minus orgHeight

    CODEC_RECORD(FrameInfoClass, path, orgHeight)
};
