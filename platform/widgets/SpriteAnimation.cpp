/*
 * Steps through a list of atlas sprite names as time passes and puts the current one on the
 * object's Sprite. Rebuilding the list returns to frame 0, so the index stays valid for the new
 * names. Update then moves the index, and Show writes it out.
 */
#include "widgets/SpriteAnimation.h"

#include "engine/Time.h"
#include "widgets/Sprite.h"

namespace widgets {

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    prefix_ = std::move(prefix);
    RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
    auto* sprite = GetComponent<Sprite>();
    frames_ = sprite && sprite->atlas ? sprite->atlas->GetListOfSprites(prefix_) : std::vector<std::string>{};
    ResetToBeginning();
}

void SpriteAnimation::ResetToBeginning() {
    index_ = 0;
    delta_ = 0;
    Show();
}

void SpriteAnimation::Stop() {
    playing_ = false;
    ResetToBeginning();
}

void SpriteAnimation::Show() {
    auto* sprite = GetComponent<Sprite>();
    if (!sprite || frames_.empty()) return;
    sprite->SetSpriteName(frames_[static_cast<size_t>(index_)]);
    if (snap) sprite->MakePixelPerfect();
}

void SpriteAnimation::Update() {
    if (!playing_ || frames_.size() < 2 || framesPerSecond <= 0) return;
    delta_ += engine::Time::unscaledDeltaTime();
    float rate = 1.0f / static_cast<float>(framesPerSecond);
    // A long update can pass several frames: 0.1 s at 30 frames per second moves three. The small
    // margin counts a step that rounding leaves just short.
    while (delta_ >= rate - 1e-6f) {
        delta_ -= rate;
        if (index_ + 1 < static_cast<int>(frames_.size())) {
            ++index_;
        } else if (loop) {
            index_ = 0;
        } else {
            playing_ = false;
            break;
        }
    }
    Show();
}

}  // namespace widgets
