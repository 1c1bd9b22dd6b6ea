#pragma once
// How a figure drawn by the world map's unit camera (an NPC, a dungeon monster) keeps its place on the
// forest map, which the UI camera draws and the player scrolls: the figure remembers where it stood and
// where the map was on screen then, and stands as far from that place as the map has moved since.
// Without a scene camera a point's screen position is the point itself.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectsGone.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "worldmap/WorldMap.h"

// The bits of the values a figure's frame work reads. Two equal readings give that work the same results, so
// a figure whose reading and outputs are as it left them last frame may skip it (the map's figures are most
// of a frame's work while the map stands still).
namespace figurebits {
inline uint32_t Of(float v) { return std::bit_cast<uint32_t>(v); }
struct Point {
    uint32_t x = 0, y = 0, z = 0;
    Point() = default;
    Point(engine::Vector3 v) : x(Of(v.x)), y(Of(v.y)), z(Of(v.z)) {}
    bool operator==(const Point&) const = default;
};
// A box's bits (two points) as three words: compared at once.
struct Box {
    uint64_t w[3] = {};
    Box() = default;
    explicit Box(const engine::Bounds& b) { std::memcpy(w, &b, sizeof w); }
    bool operator==(const Box&) const = default;
};
static_assert(sizeof(engine::Bounds) == sizeof(Box));
// The frame of the object's parent, or none.
inline uint64_t ParentFrame(const engine::GameObject& g) {
    const engine::GameObject* up = g.parent();
    return up ? up->transform().currentFrameVersion() : 0;
}
// A camera's projection: its frame and its own values, each by a version no other camera shares (0, 0: none).
struct Camera {
    uint64_t frame = 0, projection = 0;
    bool operator==(const Camera&) const = default;
};
// What every figure's follow reads of the scene: the map, its forest's frame, both cameras, the screen's size
// and the map's visible boundary.
struct Scene {
    const WorldMap* map = nullptr;
    uint64_t forest = 0;
    Camera ui, unit;
    int32_t width = 0, height = 0;
    Point boundaryCenter, boundarySize;
    bool operator==(const Scene&) const = default;
};
// The scene's reading now is named by a serial: the same serial later means an equal reading. One reading
// serves every figure while it holds, and whether it still does is asked first of the versions that move with
// any change of what it holds (the watched transforms' frames, as the forest and the cameras are watched when
// read, every camera's projection, the screen's size) and of the map's fields; only when one of those moved
// is the scene read again.
// Every figure asks every frame, so the asking is inline and the reading out of its way.
struct SceneKey {
    const WorldMap* map = nullptr;
    uint64_t serial = 0;  // none yet
    uint64_t transforms = 0, projections = 0, screenSize = 0, fields = 0;
    const engine::GameObject* forest = nullptr;  // compared only, never followed
    Scene reading;
    uint64_t retakes = 0;  // moves on with every retaking, whether or not the serial does
};
extern SceneKey g_sceneKey;
uint64_t RetakeScene(const WorldMap* map);  // reads the scene and names the reading
// While the versions stand (the map's fields have one of their own, MapField.h), every version the reading
// holds stands too, so it still holds. A camera that went away moved the cameras' version; the forest is asked
// for by its reference, as it may go without moving any.
inline bool SceneStands(const SceneKey& k, const WorldMap* map) {
    if (map != k.map || k.serial == 0) return false;
    if (!map) return true;  // nothing else is read without a map
    return engine::Transform::watchedVersion() == k.transforms && engine::Camera::lastProjectionVersion() == k.projections &&
           engine::Screen::sizeVersion() == k.screenSize && mapfield::Version() == k.fields && map->mapObjects[0].get() == k.forest;
}
inline uint64_t SceneSerial() {
    const WorldMap* map = WorldMap::Live();
    return SceneStands(g_sceneKey, map) ? g_sceneKey.serial : RetakeScene(map);
}

// A sum of counters that only ever move on: the watched transforms' frames (a dungeon figure's own and its
// touch area's, the forest's and the cameras', every one watched before its version is compared; an NPC
// compares its own frame in its short check), every camera's
// projection, the screen's size, the map's fields, the objects destroyed and the scene's retakings. The same
// sum later means none of them moved. A figure that took it after finding itself standing need then read again
// only what moves none of them (its flags, its anchoring, its sprite's size, which map is live): every handle
// it holds resolves as it did, every frame version it compared holds, and the scene key is as the figure left
// it (a retaking would read the same). The battle's own transforms, which move on most of its frames, are not
// watched.
inline uint64_t Quiet() {
    return engine::Transform::watchedVersion() + engine::Camera::lastProjectionVersion() + engine::Screen::sizeVersion() +
           mapfield::Version() + engine::ObjectsGone() + g_sceneKey.retakes;
}
// The serial a figure found, still the scene's while Quiet() stands: the key was not retaken since, so it is
// the one the figure compared, and it holds while it was taken for the map live now.
inline bool SceneKept(uint64_t serial) { return g_sceneKey.serial == serial && WorldMap::Live() == g_sceneKey.map; }
// Whether the sum a figure kept still holds (0: none kept).
inline bool Kept(uint64_t kept) { return kept != 0 && kept == Quiet(); }
// The part of the sum that names the handles: while no map field was set and no object destroyed, every
// handle a figure holds resolves as it did, and its map fields hold what they did. Transforms move on most
// frames of a battle while this stands.
inline uint64_t Handles() { return mapfield::Version() + engine::ObjectsGone(); }
inline bool HandlesKept(uint64_t kept) { return kept != 0 && kept == Handles(); }
// The whole check `full` of a figure whose kept sum no longer holds, and both sums kept anew if it passes
// (`keep` false: never, as when the figure holds something that may change without moving any counter).
template <class Placement, class Full>
bool Recheck(Placement& p, Full full, bool keep = true) {
    p.quiet = 0;
    if (!full()) {
        p.handles = 0;
        return false;
    }
    p.quiet = keep ? Quiet() : 0;
    p.handles = keep ? Handles() : 0;
    return true;
}
}  // namespace figurebits

class MapFigureAnchor {
public:
    // The first anchoring: the map's screen position is taken with the map lifted by the screen frame's
    // extra height, then the map is put back.
    void Init(engine::Vector3 position);
    void Renew(engine::Vector3 position);  // anchored anew where the figure now stands
    engine::Vector3 Follow() const;        // where the figure stands for the map's scroll now
    // Moves on with each Init and Renew, the only writers of what the follow reads of the anchor.
    uint64_t anchoring() const { return anchoring_; }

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

private:
    engine::Vector3 initPos_;       // the figure's world position at the last anchoring
    engine::Vector3 orgMapScrPos_;  // the map's screen position then
    engine::Vector3 zeroPos_;       // the unit camera's world point of the screen origin
    uint64_t anchoring_ = 0;  // moves on with each Init and Renew, the only writers of the three above
    // The last follow's place and what it was worked from (a walking NPC follows every frame).
    struct Followed {
        uint64_t scene = 0, anchoring = 0;
        engine::Vector3 at;
    };
    mutable Followed followed_;
};
