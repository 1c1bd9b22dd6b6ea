#include "engine/SpriteAnimator.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

bool SpriteAnimator::Play(const std::string& clipName) {
    auto clip = SpriteClip::Load(clipName);
    if (!clip) return false;
    clip_ = std::move(clip);
    fps_ = clip_->fps();
    position_ = 0;
    frame_ = 0;
    firedUpTo_ = -1;
    finished_ = false;
    ++serial_;
    return true;
}

void SpriteAnimator::Stop() {
    clip_.reset();
    finished_ = false;
    ++serial_;
}

void SpriteAnimator::Update() {
    if (updateMode == UpdateMode::Update) Advance(Time::deltaTime());
}

void SpriteAnimator::Advance(float seconds) {
    if (!clip_ || paused_ || finished_) return;
    // A callback may replace the clip while its event list is walked: it is held from the first call on
    // (most frames call nothing, and the count of a shared hold is what the loop's animators paid for).
    const SpriteClip* clip = clip_.get();
    std::shared_ptr<const SpriteClip> hold;
    const unsigned serial = serial_;
    const int count = clip->frameCount();
    const bool loop = clip->loop();
    if (seconds > 0) position_ += static_cast<double>(seconds) * fps_;
    int reached = static_cast<int>(std::floor(position_));
    if (!loop && reached >= count) reached = count - 1;
    for (int f = firedUpTo_ + 1; f <= reached; ++f) {
        firedUpTo_ = f;
        frame_ = loop ? f % count : f;
        for (const SpriteClip::FrameEvent& e : clip->events()) {
            if (e.frame != frame_ || !onFrameEvent) continue;
            if (!hold) hold = clip_;
            onFrameEvent(e.text);
            if (serial != serial_ || paused_) return;
        }
    }
    if (!loop && position_ >= count) {
        finished_ = true;
        if (onClipCompleted) onClipCompleted();
    }
}

}  // namespace engine
