#pragma once
// Plays the sprites of its sprite's atlas whose names begin with namePrefix, in name order, at
// framesPerSecond (unscaled time), looping or stopping on the last frame.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace widgets {

class SpriteAnimation : public engine::Behaviour {
public:
    int framesPerSecond = 30;
    bool loop = true;
    bool snap = true;  // each frame takes its sprite's own size

    const std::string& namePrefix() const { return prefix_; }
    void SetNamePrefix(std::string prefix);  // reads the frames again, from the first
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int frameIndex() const { return index_; }
    bool isPlaying() const { return playing_; }

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void Stop();              // pauses on the first frame
    void ResetToBeginning();  // first frame, playing state kept
    void RebuildSpriteList();

protected:
    void Start() override { RebuildSpriteList(); }
    void Update() override;

private:
    void Show();
    std::string prefix_;
    std::vector<std::string> frames_;
    int index_ = 0;
    float delta_ = 0;
    bool playing_ = true;
};

}  // namespace widgets
