#pragma once
// A curve of authored keys, evaluated with cubic Hermite segments between keys (each key's in and out
// slopes). Before the first key and after the last the curve holds the end value. A curve made with the
// default constructor is the straight line from (0, 0) to (1, 1); one made from an empty list reads 0.
// A time that is not a number reads the last key's value.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; an infinite slope makes a step
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve();                                  // linear 0 -> 1 over 0..1
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat at both ends
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    void AddKey(Keyframe key);  // kept in time order
    void AddKey(float time, float value) { AddKey(Keyframe{time, value, 0, 0}); }
    void Clear() { keys_.clear(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
