#pragma once
// One battle background picture of the "BG" resource folder: its name and the picture.
#include <string>

namespace engine {
class Texture2D;
}

struct BGInfo {
    std::string name;
    engine::Texture2D* texture = nullptr;
};
