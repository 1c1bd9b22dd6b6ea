#include "worldmap/NodeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "worldmap/WorldMap.h"

void NodeManager::Init(int width_, int height_, int mapCount_, engine::GameObject* pivot) {
    if (started_) return;
    started_ = true;
    width = width_;
    height = height_;
    mapCount = mapCount_;
    pivotObject = pivot;
    StartCoroutine(coCreateNewNodes());
}

engine::Routine NodeManager::coCreateNewNodes() {
    nodes = NodeGrid(height * mapCount, width);
    int done = 0;
    for (int s = mapCount - 1; s >= 0; --s) {
        BuildScreen(s);
        progress = static_cast<float>(done + 1) / static_cast<float>(mapCount + 1);
        co_await engine::NextFrame{};
        ++done;
    }
    std::reverse(baseCampPosList.begin(), baseCampPosList.end());
    transform().SetLocalPosition({0, 0, 0});
    UpdateUnit();
    inited = true;
}

std::string NodeManager::LoadGridText(const std::string& path) const {
    const size_t cells = static_cast<size_t>(width) * height;
    std::string text = engine::Resources::LoadText(path).value_or(std::string());
    if (text.size() < cells) {
        engine::Debug::LogError("NodeManager: the grid text " + path + " holds " + std::to_string(text.size()) + " of " +
                                std::to_string(cells) + " cells; the rest count as blocked");
        text.resize(cells, '0');
    }
    return text;
}

void NodeManager::BuildScreen(int s) {
    const std::string walk = LoadGridText(WALK_TEXT + std::to_string(s));
    const std::string marks = LoadGridText(OBJECT_TEXT + std::to_string(s));
    float lowestY = std::numeric_limits<float>::max();
    float highestY = std::numeric_limits<float>::lowest();
    engine::Vector3 lowest, highest;
    const NodeFrame frame = GetNodeFrame();  // a screen is 26,250 nodes: the parents' chain is read once
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int g = height * (mapCount - 1 - s) + r;
            Node& node = nodes.At(g, c);
            node.x = node.nodeX = g;
            node.y = node.nodeY = c;
            const engine::Vector3 local = GetNodeLocalPos(s, c, r);
            const engine::Vector3 world = frame.Apply(local);
            node.SetLocalPos(local);
            node.SetWorldPos(world);
            const size_t i = static_cast<size_t>(r) * width + c;
            if (walk[i] == WALKABLE) node.isWalkable = true;
            switch (marks[i]) {
                case OBJECT_CELL: AddObjectPos(s, world); break;
                case DUNGEON_CELL: AddDungeonPos(world); break;
                case NPC_CELL: AddNPCPos(world); break;
                default: break;
            }
            // Equal heights keep the earlier cell: column 0 of a row wins.
            if (world.y < lowestY) {
                lowestY = world.y;
                lowest = world;
            }
            if (world.y > highestY) {
                highestY = world.y;
                highest = world;
            }
        }
    }
    if (s == mapCount - 1) baseCampPosList.push_back(highest);
    baseCampPosList.push_back(lowest);
}

engine::Vector3 NodeManager::GetBaseLocalPos() const {
    const engine::GameObject* pivot = pivotObject.get();
    return pivot ? pivot->transform().localPosition() : engine::Vector3{};
}

engine::Vector3 NodeManager::GetNodeLocalPos(int mapIndex, int x, int y) const {
    const engine::Vector3 base = GetBaseLocalPos();
    // The offsets are whole numbers, added to the base once.
    const int dx = CELL_SIZE * x;
    const int dy = (CELL_SIZE * mapIndex + CELL_SIZE) * height - CELL_SIZE * y;
    return {base.x + static_cast<float>(dx), base.y + static_cast<float>(dy), 0};
}

engine::Vector3 NodeManager::GetNodeWorldPos(int mapIndex, int x, int y) const {
    return GetNodeFrame().Apply(GetNodeLocalPos(mapIndex, x, y));
}

// Where this object would stand at a local position among the pivot's siblings (the forest map), the frame
// the armies walk in; without a pivot, through the grid object's own parent.
NodeManager::NodeFrame NodeManager::GetNodeFrame() const {
    NodeFrame frame;
    const engine::GameObject* pivot = pivotObject.get();
    frame.parent = pivot ? pivot->transform().parent() : transform().parent();
    if (frame.parent) {
        frame.position = frame.parent->position();
        frame.rotation = frame.parent->rotation();
        frame.scale = frame.parent->lossyScale();
    }
    return frame;
}

engine::Vector3 NodeManager::NodeFrame::Apply(engine::Vector3 local) const {
    return parent ? position + rotation * engine::Vector3::Scale(scale, local) : local;
}

engine::Vector3 NodeManager::GetBaseCampPos(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= baseCampPosList.size()) {
        engine::Debug::LogError("NodeManager: no base camp " + std::to_string(index));
        return {};
    }
    return baseCampPosList[static_cast<size_t>(index)];
}

void NodeManager::AddObjectPos(int mapIndex, engine::Vector3 pos) {
    WorldMapObjectPosInfo info;
    info.mapIndex = mapIndex;
    info.level = static_cast<int>(objectPosList.size());
    info.pos = pos;
    objectPosList.push_back(info);
}

namespace {

// The first walkable node of `range` (scan order) nearer than 9999: `offset(n)` is the difference whose
// length is the distance. The root is taken only where it can win: a squared length not below the best
// distance squared (exact in double) cannot have a smaller root, so the result is the one a root per node gives.
template <class Offset>
Node* Nearest(Node* first, Node* last, Offset offset) {
    Node* best = nullptr;
    float bestDistance = NodeManager::NO_NODE_DISTANCE;
    double bestSquared = static_cast<double>(bestDistance) * bestDistance;
    for (Node* n = first; n != last; ++n) {
        if (!n->isWalkable) continue;
        const engine::Vector3 v = offset(*n);
        const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
        if (static_cast<double>(squared) >= bestSquared) continue;
        const float d = std::sqrt(squared);
        if (d < bestDistance) {
            bestDistance = d;
            bestSquared = static_cast<double>(d) * d;
            best = n;
        }
    }
    return best;
}

}  // namespace

Node* NodeManager::GetNearestNode(engine::Vector3 worldPos) {
    std::vector<Node>& all = nodes.All();
    const float offsetY = WorldMap::GetMapOffsetY();
    return Nearest(all.data(), all.data() + all.size(), [worldPos, offsetY](const Node& n) { return worldPos - n.GetWorldPosAt(offsetY); });
}

Node* NodeManager::GetNearestNodeInLocal(engine::Vector3 localPos) {
    std::vector<Node>& all = nodes.All();
    return Nearest(all.data(), all.data() + all.size(), [localPos](const Node& n) { return localPos - n.GetLocalPos(); });
}

Node* NodeManager::GetNearestNode(int mapIndex, engine::Vector3 worldPos) {
    if (mapIndex < 0 || mapIndex >= mapCount || nodes.Rows() == 0) return nullptr;
    Node* first = &nodes.At(mapIndex * height, 0);
    const float offsetY = WorldMap::GetMapOffsetY();
    return Nearest(first, first + static_cast<size_t>(height) * width, [worldPos, offsetY](const Node& n) {
        const engine::Vector3 p = n.GetWorldPosAt(offsetY);
        return engine::Vector3(worldPos.x - p.x, worldPos.y - p.y, 0.0f);  // in x and y only
    });
}

void NodeManager::NodesReset() {
    std::vector<Node>& all = nodes.All();
    if (searchedIn_ == all.data() && searchedSize_ == all.size()) {
        for (size_t i : searched_) all[i].Reset();  // a search marks a few thousand of 157,500 nodes
    } else {
        for (Node& n : all) n.Reset();
    }
    searched_.clear();
    searchedIn_ = all.data();
    searchedSize_ = all.size();
}

void NodeManager::NoteSearched(const Node* node) {
    const std::vector<Node>& all = nodes.All();
    if (all.empty() || node < all.data() || node >= all.data() + all.size()) return;  // a copy: not the grid's
    searched_.push_back(static_cast<size_t>(node - all.data()));
}

void NodeManager::UpdateUnit() {
    std::reverse(dungeonPosList.begin(), dungeonPosList.end());
    std::reverse(npcPosList.begin(), npcPosList.end());
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (size_t k = 0; k < dungeonPosList.size(); ++k) user->worldMapDungeonData.SetPos(static_cast<int>(k), dungeonPosList[k]);
    for (size_t k = 0; k < npcPosList.size(); ++k) user->worldMapNPCData.SetPos(static_cast<int>(k), npcPosList[k]);
}
