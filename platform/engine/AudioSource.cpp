/*
 * Plays a clip as a moving position. Play, Pause, UnPause and Stop change the playing flag through
 * SetPlaying, which also moves Update in or out of the per-frame pass.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // A paused channel is not playing_, so Play goes on from its position.
    if (playing_) time_ = 0;
    SetPlaying(true);
    paused_ = false;
}

void AudioSource::Stop() {
    SetPlaying(false);
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_) return;
    SetPlaying(false);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    SetPlaying(true);
}

void AudioSource::SetPlaying(bool playing) {
    playing_ = playing;
    SetCallbackIdle(eBehaviourCallback::Update, !playing);
}

void AudioSource::SetTime(float seconds) { time_ = std::clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Stop clears paused_ too, so a later UnPause does nothing.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_ || !clip_) return;
    float length = clip_->length();
    time_ += Time::unscaledDeltaTime() * pitch;
    if (time_ < length) return;
    // Looping a 2 s clip, a position of 2.2 goes on from 0.2. Zero length stops instead, as fmod
    // by 0 gives NaN.
    if (loop && length > 0)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

}  // namespace engine
