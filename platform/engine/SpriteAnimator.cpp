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
    FollowWork();
    return true;
}

void SpriteAnimator::Stop() {
    clip_.reset();
    finished_ = false;
    ++serial_;
    FollowWork();
}

void SpriteAnimator::SetPaused(bool paused) {
    paused_ = paused;
    FollowWork();
}

void SpriteAnimator::SetUpdateMode(UpdateMode mode) {
    updateMode_ = mode;
    FollowWork();
}

void SpriteAnimator::FollowWork() {
    const bool work = updateMode_ == UpdateMode::Update && clip_ && !paused_ && !finished_;
    SetCallbackIdle(eBehaviourCallback::Update, !work);
}

void SpriteAnimator::Update() {
    if (updateMode_ == UpdateMode::Update) Advance(Time::deltaTime());
}

void SpriteAnimator::Advance(float seconds) {
    if (!clip_ || paused_ || finished_) return;
    const SpriteClip* clip = clip_.get();
    const int count = clip->frameCount();
    const bool loop = clip->loop();
    if (seconds > 0) position_ += static_cast<double>(seconds) * fps_;
    // At or above zero (always, unless a clip runs backwards) the cast is the floor, without its call.
    int reached = position_ >= 0 ? static_cast<int>(position_) : static_cast<int>(std::floor(position_));
    if (!loop && reached >= count) reached = count - 1;
    // Most advances stay inside the frame shown.
    if (reached > firedUpTo_ || (!loop && position_ >= count)) EnterFrames(reached);
}

// Kept out of Advance, so the common advance saves no registers for it.
[[gnu::noinline]] void SpriteAnimator::EnterFrames(int reached) {
    // A callback may replace the clip while its event list is walked: it is held from the first call on
    // (most frames call nothing, and the count of a shared hold is what the loop's animators paid for).
    const SpriteClip* clip = clip_.get();
    std::shared_ptr<const SpriteClip> hold;
    const unsigned serial = serial_;
    const int count = clip->frameCount();
    const bool loop = clip->loop();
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
        FollowWork();
        if (onClipCompleted) onClipCompleted();
    }
}

}  // namespace engine
