#pragma once
// What an editor would have placed for the hero windows: the window templates of the hero info view's
// windows (skill detail, promotion and its progress, reset, maximum stats, level-up power) and of the
// auto-equip window, the hero info view and the hero equipment window.
namespace engine {
class GameObject;
}

namespace HeroWindowScene {

void RegisterTemplates();  // safe to call more than once; before the window stack wakes
// The hero info view and the hero equipment window under `uiRoot`, both hidden.
void Build(engine::GameObject* uiRoot);

}  // namespace HeroWindowScene
