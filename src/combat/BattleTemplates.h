#pragma once
// The templates of the battle field, as the scene's assets would hold them: the one unit template
// ("Prefabs/Unit/Unit": Model/Character with the sprite and its animator, Model/Trail, SelectRing,
// HPBarPos, HeadEffectContainer, BodyEffectContainer), the sprite projectile ("Prefabs/Bullet/Bullet",
// its trail as child 0), one particle template per effect type and the spawn smoke, and the health bar.
class BattleTemplates {
public:
    static constexpr const char* SPAWN_EFFECT = "CFX3_Hit_SmokePuff";
    static void RegisterTemplates();  // once; later calls do nothing
};
