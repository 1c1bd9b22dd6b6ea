#pragma once
// Plays sprite clips by name (timings from SpriteClip's table) on engine time, at a frame rate the caller
// may change while a clip plays; pause and resume; raises a frame-event callback when a frame that carries
// an event text is entered and a clip-completed callback when a clip that does not loop has shown its
// last frame.
//
//   animator->onFrameEvent = [this](const std::string& text) { if (text == "attack") Hit(); };
//   animator->Play("ArcherAttackSE");  // the clip's own rate; ClipFps may be set right after
//
// With UpdateMode::Update the clip advances in every frame's Update by Time::deltaTime(); with Manual its
// owner calls Advance (a battle unit does so in its fixed step, so that its hits land inside the step).
// An animator with nothing to advance (manual, no clip, paused or completed) is out of the update pass, and
// so is one playing a looping clip without events, which nothing but its frame number shows: it leaves the
// pass after one update and adds the updates it stood out, exactly as it would have made them, when its
// frame is read or its state changes.
// Frame 0's event comes with the first advance after Play, never inside Play. A callback may play another
// clip or pause; the rest of that advance is then dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SpriteClip.h"

namespace engine {

class SpriteAnimator : public Behaviour {
public:
    enum class UpdateMode { Update, Manual };
    SpriteAnimator() { FollowWork(); }
    ~SpriteAnimator() override;
    void SetUpdateMode(UpdateMode mode);

    std::function<void(const std::string& eventText)> onFrameEvent;
    std::function<void()> onClipCompleted;

    // Starts the clip from its first frame at its own rate. A name the table does not know keeps what plays
    // (the states without a clip play the empty name) and returns false.
    bool Play(const std::string& clipName);
    void Stop();  // no clip
    void Pause() {
        if (!paused_) SetPaused(true);
    }
    void Resume() {  // a battle unit resumes its animator every step
        if (paused_) SetPaused(false);
    }
    bool Paused() const { return paused_; }
    bool IsPlaying() const { return clip_ && !paused_ && !finished_; }

    const SpriteClip* CurrentClip() const { return clip_.get(); }
    std::string CurrentClipName() const { return clip_ ? clip_->name() : std::string(); }
    int CurrentFrame() const {
        if (deferred_) const_cast<SpriteAnimator*>(this)->CatchUp();
        return frame_;
    }
    float ClipFps() const { return fps_; }
    void SetClipFps(float fps) {  // 0 holds the frame
        CatchUp();
        fps_ = fps > 0 ? fps : 0;
    }

    // Moves the clip on by `seconds` of engine time, raising the events of every frame entered.
    void Advance(float seconds);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowWork();  // in the update pass exactly while Update would advance the clip
    void DeferUpdates();   // leaves the pass; its updates are counted from the next frame on
    void CatchUp();        // makes the deferred updates, up to where this frame's pass stands now
    void ResumeUpdates();  // caught up, back to what FollowWork decides
    void LeaveDeferred();  // no longer counted (its updates made or no longer needed)
    int64_t LastUpdateDue() const;  // this frame if the pass has reached its place, else the last one
    static void LogFrame();  // at each frame's start: its update time, while any animator defers
    void SetPaused(bool paused);
    void EnterFrames(int reached);  // the frames up to reached: their events, then the end of a clip

    UpdateMode updateMode_ = UpdateMode::Update;
    std::shared_ptr<const SpriteClip> clip_;
    float fps_ = 0;
    double position_ = 0;  // in frames since the clip started
    int frame_ = 0;        // frame shown
    int firedUpTo_ = -1;   // last frame (counted since the start, loops included) whose events were raised
    bool paused_ = false;
    bool finished_ = false;
    unsigned serial_ = 0;  // changes with every Play and Stop
    bool deferred_ = false;     // out of the pass with its updates counted (DeferUpdates)
    int64_t madeUpTo_ = 0;      // while deferred: the last frame whose update it has made
    bool frozen_ = false;       // while deferred: disabled, its updates ending with frame frozenAt_
    int64_t frozenAt_ = 0;
    size_t deferredIndex_ = 0;  // while deferred: its place among the deferring animators
};

}  // namespace engine
