#pragma once
// A particle effect on a scene object. Headless: no particles; playing state and drawing order are kept.
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    int sortingOrder = 0;  // drawing order among particle effects
    bool playOnAwake = true;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Clear() {}
    bool isPlaying() const { return playing_; }

protected:
    void OnAttached() override { playing_ = playOnAwake; }

private:
    bool playing_ = false;
};

}  // namespace engine
