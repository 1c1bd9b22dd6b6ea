#pragma once
// One registered effect sound: its channels, in creation order, and the factor on the effect volume.
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Object.h"

class AudioSourceInfo {
public:
    std::vector<engine::Ref<engine::AudioSource>> sourceList;
    float volumeFactor = 1;
};
