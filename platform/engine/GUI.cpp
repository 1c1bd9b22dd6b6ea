/*
 * Records the labels drawn in a frame in one shared list, whose first use registers the hook that
 * empties it.
 */
#include "engine/GUI.h"

#include "engine/Engine.h"

namespace engine {

namespace {
std::vector<GUILabel>& Labels() {
    static std::vector<GUILabel> labels;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // One registration is enough, because Engine::Reset keeps the hooks.
        Engine::AddFrameStartHook([] { Labels().clear(); });
    }
    return labels;
}
}  // namespace

void GUI::Label(Rect position, const std::string& text, const GUIStyle& style) {
    Labels().push_back({position, text, style});
}
const std::vector<GUILabel>& GUI::DrawnLabels() { return Labels(); }
void GUI::Clear() { Labels().clear(); }

}  // namespace engine
