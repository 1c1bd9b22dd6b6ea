#pragma once
// One miner figure of a region mine button: it swings while its mine is open and not full, and stands on
// its first frame otherwise.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "worldmap/eIceKingdomMinerType.h"

namespace widgets {
class Sprite;
class SpriteAnimation;
}  // namespace widgets
class IceKingdomMine;

class IceKingdomMiner : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> sprite;
    engine::Ref<widgets::SpriteAnimation> ani;
    engine::Ref<IceKingdomMine> parent;

    // A look outside Type1..Type3 keeps the scene's; every figure gets 9 to 11 frames a second.
    void Init(IceKingdomMine* parent, eIceKingdomMinerType minerType);
    void SetShow(bool show);
    void SetPlay(bool play);
};
