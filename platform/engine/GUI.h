#pragma once
// The immediate-mode text overlay that behaviours draw in OnGUI. Headless: each call is recorded, and the
// record holds the labels of the current frame (cleared when the next frame starts).
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
    int fontSize = 0;  // 0: the overlay's default size
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUILabel {
    Rect position;  // pixels, y counted from the top as the overlay does
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static void Label(Rect position, const std::string& text, const GUIStyle& style = {});
    static const std::vector<GUILabel>& DrawnLabels();
    static void Clear();
};

}  // namespace engine
