#pragma once
// How a stand-in phone service answers its next calls. Tests and the headless run set one per call kind;
// the answer always comes later, on the main thread, through engine::MainThread::Post.
#include <string>
#include <utility>

namespace phone {

enum class Result { Succeed, Fail, Cancel };

struct Outcome {
    Result result = Result::Succeed;
    int delayFrames = 1;      // frames before the answer; at least 1 (the start of the next frame)
    double delaySeconds = 0;  // and not before this much clock time (engine::Time) has passed
    std::string error;        // the failure text handed over on Fail; empty gives the service's own text

    Outcome() = default;
    Outcome(Result result, int delayFrames = 1, double delaySeconds = 0, std::string error = {})
        : result(result), delayFrames(delayFrames), delaySeconds(delaySeconds), error(std::move(error)) {}
};

}  // namespace phone
