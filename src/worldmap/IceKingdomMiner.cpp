/*
 * Sets a miner figure's look and frame rate, and starts or stops its swing depending on whether
 * its mine is full.
 */
#include "worldmap/IceKingdomMiner.h"

#include <string>

#include "engine/Random.h"
#include "widgets/Sprite.h"
#include "widgets/SpriteAnimation.h"
#include "worldmap/IceKingdomMine.h"
#include "worldmap/IceKingdomMineInfo.h"

void IceKingdomMiner::Init(IceKingdomMine* mine, eIceKingdomMinerType minerType) {
    parent = mine;
    const int type = static_cast<int>(minerType);
    if (type >= 0 && type <= 2) {
        // Type 0 gives the prefix "miner1" and the still sprite "miner1-01", so the still picture
        // and the animation show the same figure.
        const std::string prefix = "miner" + std::to_string(type + 1);
        if (widgets::Sprite* s = sprite.get()) s->SetSpriteName(prefix + "-01");
        if (widgets::SpriteAnimation* a = ani.get()) a->SetNamePrefix(prefix);
    }
    if (widgets::SpriteAnimation* a = ani.get()) {
        a->framesPerSecond = engine::Random::Range(9, 12);
        a->Stop();
    }
}

void IceKingdomMiner::SetShow(bool show) { gameObject()->SetActive(show); }

void IceKingdomMiner::SetPlay(bool play) {
    // A hidden figure ignores the call, so SetShow(true) has to come before SetPlay(true).
    if (!gameObject()->activeSelf()) return;
    widgets::SpriteAnimation* a = ani.get();
    if (!a) return;
    if (!play) {
        a->Stop();
        return;
    }
    if (a->isPlaying()) return;
    const IceKingdomMine* mine = parent.get();
    const IceKingdomMineInfo* info = mine ? mine->GetMineInfo() : nullptr;
    if (info && !info->IsFull())
        a->Play();
    else
        a->Stop();
}
