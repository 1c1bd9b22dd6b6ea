#pragma once
// What an editor would have placed for the boosts, the offline result, rebirth and the profile's
// stage-mode tabs: their window templates and the boost bar over the battle.
namespace engine {
class GameObject;
}

namespace BoostScene {

void RegisterTemplates();  // safe to call more than once
void Build(engine::GameObject* uiRoot);  // the boost bar under the overlay

}  // namespace BoostScene
