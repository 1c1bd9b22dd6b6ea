#pragma once
// Util: labels take the font of the player's language. The font walk replaces the overlay's default fonts in
// a subtree and remembers every label it changed (appliedList), so a change of language can apply the font
// again to all of them. Main thread only.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace widgets {
class Label;
}

namespace Util {

inline std::vector<engine::Ref<widgets::Label>> appliedList;  // labels the font walk changed, in the order met

void ChangeUIFont(engine::Transform* parent);  // the subtree below parent (parent itself is not looked at)
void ChangeUIFont();                            // again for every remembered label whose object still exists
void ChangeFont(widgets::Label* label);         // the language's font; bold for the bold default fonts
void SetTitleFont(widgets::Label* title);
inline void SetTextFont(widgets::Label*) {}
inline void SetFont(engine::Transform*) {}
engine::Vector2 GetTextSize(widgets::Label* label);  // the printed size of the whole text

}  // namespace Util
