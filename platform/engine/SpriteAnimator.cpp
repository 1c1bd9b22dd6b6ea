#include "engine/SpriteAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The animators that defer their updates, and each frame's update time since the oldest of them began to:
// runs of equal times, by the frame each run begins with. Never freed, so that an animator destroyed at
// exit still finds it.
struct Deferred {
    std::vector<SpriteAnimator*> animators;
    std::vector<std::pair<int64_t, float>> runs;
    bool hooked = false;
};
Deferred& D() {
    static Deferred* d = new Deferred;
    return *d;
}
// A real clock gives every frame its own time: past this many runs the deferring animators catch up and
// the log starts again.
constexpr size_t kMaxRuns = 1024;
}  // namespace

SpriteAnimator::~SpriteAnimator() {
    if (deferred_) LeaveDeferred();
}

bool SpriteAnimator::Play(const std::string& clipName) {
    auto clip = SpriteClip::Load(clipName);
    if (!clip) return false;
    if (deferred_) LeaveDeferred();  // it starts again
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
    if (deferred_) LeaveDeferred();
    clip_.reset();
    finished_ = false;
    ++serial_;
    FollowWork();
}

void SpriteAnimator::SetPaused(bool paused) {
    if (deferred_) ResumeUpdates();
    paused_ = paused;
    FollowWork();
}

void SpriteAnimator::SetUpdateMode(UpdateMode mode) {
    if (deferred_) ResumeUpdates();
    updateMode_ = mode;
    FollowWork();
}

void SpriteAnimator::FollowWork() {
    const bool work = updateMode_ == UpdateMode::Update && clip_ && !paused_ && !finished_;
    SetCallbackIdle(eBehaviourCallback::Update, !work);
}

void SpriteAnimator::OnDisable() {
    // Its updates stop here; they are made when it is read or enabled again (most are destroyed unread).
    if (!deferred_) return;
    frozen_ = true;
    frozenAt_ = LastUpdateDue();
}

void SpriteAnimator::OnEnable() {
    if (!deferred_ || !frozen_) return;
    CatchUp();
    frozen_ = false;
    madeUpTo_ = LastUpdateDue();  // the frames it was off make nothing
}

int64_t SpriteAnimator::LastUpdateDue() const {
    const int64_t now = Time::frameCount();
    return Engine::UpdatePassReached(this) ? now : now - 1;
}

void SpriteAnimator::Update() {
    if (updateMode_ != UpdateMode::Update) return;
    Advance(Time::deltaTime());
    // A looping clip without events raises nothing and never ends: only its frame number changes.
    if (clip_ && clip_->loop() && clip_->events().empty() && !paused_ && !finished_) DeferUpdates();
}

void SpriteAnimator::DeferUpdates() {
    Deferred& d = D();
    if (!d.hooked) {
        d.hooked = true;
        Engine::AddFrameStartHook(&SpriteAnimator::LogFrame);
    }
    deferred_ = true;
    frozen_ = false;
    madeUpTo_ = Time::frameCount();  // this frame's update is made
    deferredIndex_ = d.animators.size();
    d.animators.push_back(this);
    SetCallbackIdle(eBehaviourCallback::Update, true);
}

void SpriteAnimator::LogFrame() {
    Deferred& d = D();
    if (d.animators.empty()) {
        d.runs.clear();
        return;
    }
    if (d.runs.size() >= kMaxRuns) {
        // Before this frame's pass: each makes the updates up to the last frame's.
        for (SpriteAnimator* a : d.animators) a->CatchUp();
        d.runs.clear();
    }
    const TimeState& t = TimeState::Get();
    const float seconds = static_cast<float>(t.delta);  // what Time::deltaTime() reads in this frame's Update
    if (d.runs.empty() || d.runs.back().second != seconds) d.runs.emplace_back(t.frameCount, seconds);
}

void SpriteAnimator::CatchUp() {
    if (!deferred_) return;
    const int64_t last = frozen_ ? frozenAt_ : LastUpdateDue();
    if (last <= madeUpTo_) return;
    // The same sum, in the same order, as one advance per frame: the frames' times come from the runs.
    const auto& runs = D().runs;
    const int64_t first = madeUpTo_ + 1;
    auto run = std::upper_bound(runs.begin(), runs.end(), first,
                                [](int64_t f, const std::pair<int64_t, float>& r) { return f < r.first; });
    if (run == runs.begin()) return;  // never: every frame since it deferred is logged
    --run;
    for (int64_t f = first; f <= last; ++run) {
        const int64_t end = run + 1 != runs.end() ? std::min(last, (run + 1)->first - 1) : last;
        const float seconds = run->second;
        if (seconds > 0) {
            const double step = static_cast<double>(seconds) * fps_;
            double p = position_;
            int64_t n = end - f + 1;
            for (; n >= 4; n -= 4) p = p + step + step + step + step;  // left to right: four adds in turn
            for (; n > 0; --n) p += step;
            position_ = p;
        }
        f = end + 1;
    }
    madeUpTo_ = last;
    // What EnterFrames leaves of a looping clip without events: the last frame reached.
    const int reached = position_ >= 0 ? static_cast<int>(position_) : static_cast<int>(std::floor(position_));
    if (reached > firedUpTo_) {
        firedUpTo_ = reached;
        frame_ = reached % clip_->frameCount();
    }
}

void SpriteAnimator::ResumeUpdates() {
    CatchUp();
    LeaveDeferred();
    FollowWork();
}

void SpriteAnimator::LeaveDeferred() {
    Deferred& d = D();
    SpriteAnimator* moved = d.animators.back();
    d.animators[deferredIndex_] = moved;
    moved->deferredIndex_ = deferredIndex_;
    d.animators.pop_back();
    deferred_ = false;
}

void SpriteAnimator::Advance(float seconds) {
    if (deferred_) ResumeUpdates();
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
