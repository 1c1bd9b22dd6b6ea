#pragma once
// A sprite animation clip by name ("ArcherAttackSE"). Headless: no pictures; a clip is its frame rate, its
// frame count, whether it loops and the event texts on its frames. Which clips exist comes from the clip
// timing table, a text asset "Animation/ClipTimings" read on first use (or text handed to LoadTimingTable):
//
//     # comment
//     ArcherIdle<TAB>10<TAB>6<TAB>loop
//     ArcherAttackSE<TAB>12<TAB>8<TAB>once<TAB>4=attack
//
// one clip per line: the name, a tab, frames per second, a tab, the frame count, a tab, "loop" or "once",
// then any number of tab-separated "frame=event text" entries (frames count from 0). Lines that do not
// parse are skipped with a warning.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteClip {
public:
    struct FrameEvent {
        int frame = 0;
        std::string text;
    };

    const std::string& name() const { return name_; }
    float fps() const { return fps_; }
    int frameCount() const { return frameCount_; }
    bool loop() const { return loop_; }
    const std::vector<FrameEvent>& events() const { return events_; }
    float length() const { return fps_ > 0 ? static_cast<float>(frameCount_) / fps_ : 0; }  // at its own rate

    // The clip named `name`, or null when the table has none.
    static std::shared_ptr<const SpriteClip> Load(const std::string& name);

    // Replaces the table with `text` (format above); returns the number of clips read.
    static int LoadTimingTable(const std::string& text);
    static void Set(SpriteClip clip);  // adds or replaces one clip
    static void ClearTable();          // empty, and the table asset is not read again

    SpriteClip(std::string name, float fps, int frameCount, bool loop, std::vector<FrameEvent> events = {})
        : name_(std::move(name)), fps_(fps), frameCount_(frameCount), loop_(loop), events_(std::move(events)) {}

private:
    std::string name_;
    float fps_;
    int frameCount_;
    bool loop_;
    std::vector<FrameEvent> events_;
};

}  // namespace engine
