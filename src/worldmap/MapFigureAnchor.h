#pragma once
// How a figure drawn by the world map's unit camera (an NPC, a dungeon monster) keeps its place on the
// forest map, which the UI camera draws and the player scrolls: the figure remembers where it stood and
// where the map was on screen then, and stands as far from that place as the map has moved since.
// Without a scene camera a point's screen position is the point itself.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"

namespace engine {
class Transform;
}
class WorldMap;

// The bits of the values a figure's frame work reads. Two equal readings give that work the same results,
// so a figure whose readings and outputs are as it left them last frame may skip it (the map's figures are
// most of a frame's work while the map stands still).
class FigureInputs {
public:
    FigureInputs() = default;
    FigureInputs(const FigureInputs& o) { *this = o; }
    FigureInputs& operator=(const FigureInputs& o) {
        count_ = o.count_;
        std::memcpy(words_, o.words_, std::min(count_, kWords) * sizeof(uint32_t));
        return *this;
    }
    void Add(float v) { Put(std::bit_cast<uint32_t>(v)); }
    void Add(engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const engine::Quaternion& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    void Add(const void* p) {
        const uint64_t bits = reinterpret_cast<uintptr_t>(p);
        Put(static_cast<uint32_t>(bits));
        Put(static_cast<uint32_t>(bits >> 32));
    }
    void AddFrame(const engine::Transform* t);  // its world frame (by its version); a marker for none
    bool operator==(const FigureInputs& o) const {
        return count_ <= kWords && count_ == o.count_ && std::memcmp(words_, o.words_, count_ * sizeof(uint32_t)) == 0;
    }

private:
    static constexpr size_t kWords = 160;
    void Put(uint32_t w) {
        if (count_ < kWords) words_[count_] = w;
        ++count_;
    }
    uint32_t words_[kWords];  // the first count_ hold the reading
    size_t count_ = 0;        // past kWords a reading equals none
};

struct MapFigureAnchor {
    engine::Vector3 initPos;       // the figure's world position at the last anchoring
    engine::Vector3 orgMapScrPos;  // the map's screen position then
    engine::Vector3 zeroPos;       // the unit camera's world point of the screen origin
    engine::Vector3 scrPos;        // scratch

    // The first anchoring: the map's screen position is taken with the map lifted by the screen frame's
    // extra height, then the map is put back.
    void Init(engine::Vector3 position);
    void Renew(engine::Vector3 position);  // anchored anew where the figure now stands
    engine::Vector3 Follow();              // where the figure stands for the map's scroll now

    // The scene's world map, found once and then held by its weak reference (the figures ask every frame).
    static WorldMap* Map();
    static engine::Vector3 GetUIPosToUnitPos(engine::Vector3 uiWorldPos);    // z 0
    static engine::Vector3 GetUnitPosToUIPos(engine::Vector3 unitWorldPos);  // z 0
    // The unit camera's world point of a screen point (a touch), z 0.
    static engine::Vector3 ScreenToUnitPos(engine::Vector3 screenPos);
    // How far right of the screen's centre a figure at that unit-camera point stands, in interface units
    // (the UI root's virtual screen; one unit a pixel without a root).
    static float GetInterfaceX(engine::Vector3 unitWorldPos);
    // Whether a figure at that unit-camera point lies in the visible part of the map.
    static bool IsInsideMap(engine::Vector3 unitWorldPos);
    // Everything the conversions above read of the scene: the map, its forest's world position and
    // boundary, both cameras and the screen's size; and this anchor's own values.
    void ReadInputs(FigureInputs& out) const;
};
