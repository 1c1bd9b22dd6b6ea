#pragma once
// A sound channel on a scene object. Headless: nothing is heard, but the channel plays: its position
// advances by the unscaled frame time while it plays, a clip that is not looping stops at its end (back
// to position 0), a looping one wraps. Disabling the channel or its object stops it.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() { SetCallbackIdle(eBehaviourCallback::Update, true); }  // a silent channel has no frame work

    bool loop = false;
    bool mute = false;
    float pitch = 1;  // speed of the position
    bool playOnAwake = false;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // stops the channel
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1

    // Starts from the current position; while already playing, starts again from 0. Needs a clip.
    void Play();
    void Stop();     // position back to 0
    void Pause();    // keeps the position
    void UnPause();  // continues a paused channel
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    void SetTime(float seconds);  // clamped to the clip's length

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetPlaying(bool playing);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
