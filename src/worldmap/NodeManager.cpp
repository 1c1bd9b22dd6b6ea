#include "worldmap/NodeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Unturned.h"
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
    // New nodes carry no search marks: the first search resets only what it marks itself.
    searched_.clear();
    searchedIn_ = nodes.Data();
    searchedSize_ = nodes.Size();
    int done = 0;
    for (int s = mapCount - 1; s >= 0; --s) {
        BuildScreen(s);
        progress = static_cast<float>(done + 1) / static_cast<float>(mapCount + 1);
        co_await engine::NextFrame{};
        ++done;
    }
    std::reverse(baseCampPosList.begin(), baseCampPosList.end());
    rowBoxesOf_ = nodes.Data();  // every row's box was taken as its nodes were placed
    rowBoxesColumns_ = static_cast<size_t>(nodes.Columns());
    transform().SetLocalPosition({0, 0, 0});
    UpdateUnit();
    inited = true;
}

std::string_view NodeManager::LoadGridText(const std::string& path, GridText& held) const {
    const size_t cells = static_cast<size_t>(width) * height;
    std::optional<engine::TextBytes> bytes = engine::Resources::LoadBytes(path);
    const size_t size = bytes ? bytes->size() : 0;
    if (size >= cells) {
        if (bytes) held.bytes = std::move(*bytes);
        return held.bytes.view();
    }
    engine::Debug::LogError("NodeManager: the grid text " + path + " holds " + std::to_string(size) + " of " +
                            std::to_string(cells) + " cells; the rest count as blocked");
    held.padded.assign(bytes ? bytes->view() : std::string_view());
    held.padded.resize(cells, '0');
    return held.padded;
}

namespace {

GridAxisPlace PlaceOnGridAxis(const NodeManager::NodeFrame& frame, bool unturned, float local, float position, float scale) {
    if (!frame.parent) return {local, true};
    if (frame.moveOnly) return {position + local, true};
    const float scaled = scale * local;
    return {position + scaled, unturned && !engine::unturned::IsNegativeZero(scaled) && std::isfinite(scaled)};
}

// Calls mark(c, m) for each column c, left to right, whose mark m is an object, a dungeon or an NPC cell.
// Eight cells are tested at a time: a screen of 26,250 cells holds a few dozen marks.
template <class Mark>
void ForEachMark(const char* row, int columns, Mark mark) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    // A byte of w equal to c sets a high bit, and no word without one does.
    auto holds = [](uint64_t w, char c) {
        const uint64_t v = w ^ (kOnes * static_cast<unsigned char>(c));
        return (v - kOnes) & ~v & kHighs;
    };
    auto visit = [&mark](int c, char m) {
        if (m == NodeManager::OBJECT_CELL || m == NodeManager::DUNGEON_CELL || m == NodeManager::NPC_CELL) mark(c, m);
    };
    int c = 0;
    for (; c + 8 <= columns; c += 8) {
        uint64_t w;
        std::memcpy(&w, row + c, sizeof w);
        if ((holds(w, NodeManager::OBJECT_CELL) | holds(w, NodeManager::DUNGEON_CELL) | holds(w, NodeManager::NPC_CELL)) == 0)
            continue;
        for (int k = c; k < c + 8; ++k) visit(k, row[k]);
    }
    for (; c < columns; ++c) visit(c, row[c]);
}

}  // namespace

void NodeManager::BuildScreen(int s) {
    GridText walkText, markText;
    const std::string_view walk = LoadGridText(WALK_TEXT + std::to_string(s), walkText);
    const std::string_view marks = LoadGridText(OBJECT_TEXT + std::to_string(s), markText);
    float lowestY = std::numeric_limits<float>::max();
    float highestY = std::numeric_limits<float>::lowest();
    engine::Vector3 lowest, highest;
    // A screen is 26,250 nodes: the parents' chain, the pivot and the sizes are read once.
    const NodeFrame frame = GetNodeFrame();
    const engine::Vector3 base = GetBaseLocalPos();
    const int columns = width, rows = height, block = height * (mapCount - 1 - s);
    rowBoxesOf_ = nullptr;  // the positions change; the boxes are whole again when the build ends
    rowBoxes_.resize(static_cast<size_t>(nodes.Rows()));
    // A node's local x depends on its column alone and its local y on its row; where the frame's sum splits
    // by axis, so do the world coordinates, and each is worked out once per column or per row.
    const bool unturned = engine::unturned::TurnsNothing(frame.rotation);
    GridScreenPlace place;
    place.frame = frame;
    place.columns.resize(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const float localX = NodeLocalPos(base, s, c, 0).x;
        const GridAxisPlace x = PlaceOnGridAxis(frame, unturned, localX, frame.position.x, frame.scale.x);
        place.columns[static_cast<size_t>(c)] = {localX, x.world, x.split};
    }
    place.z = PlaceOnGridAxis(frame, unturned, 0.0f, frame.position.z, frame.scale.z);
    const GridScreenPlace& screen = *nodes.AddScreen(std::move(place));
    const std::vector<GridScreenPlace::Column>& columnPlaces = screen.columns;
    const GridAxisPlace z = screen.z;
    // Where every column splits, a row that splits too has its nodes' x boxes from the columns alone.
    bool columnsSplit = true;
    float columnsLo[2] = {RowBox::kFar, RowBox::kFar}, columnsHi[2] = {-RowBox::kFar, -RowBox::kFar};  // world, local
    for (const GridScreenPlace::Column& column : columnPlaces) {
        columnsSplit = columnsSplit && column.split;
        columnsLo[0] = std::min(columnsLo[0], column.worldX), columnsHi[0] = std::max(columnsHi[0], column.worldX);
        columnsLo[1] = std::min(columnsLo[1], column.localX), columnsHi[1] = std::max(columnsHi[1], column.localX);
    }
    for (int r = 0; r < rows; ++r) {
        const int g = block + r;
        const char* walkRow = walk.data() + static_cast<size_t>(r) * columns;
        const char* markRow = marks.data() + static_cast<size_t>(r) * columns;
        const float localY = NodeLocalPos(base, s, 0, r).y;
        const GridAxisPlace y = PlaceOnGridAxis(frame, unturned, localY, frame.position.y, frame.scale.y);
        // The nodes' places follow from these; a node is written when first reached.
        nodes.PlaceRow(g, &screen, localY, y, walkRow);
        // The marked cells' positions, in the order of their columns, once the row is placed.
        auto addMarks = [&](auto worldAt) {
            ForEachMark(markRow, columns, [&](int c, char mark) {
                const engine::Vector3 world = worldAt(c);
                switch (mark) {
                    case OBJECT_CELL: AddObjectPos(s, world); break;
                    case DUNGEON_CELL: AddDungeonPos(world); break;
                    default: AddNPCPos(world); break;
                }
            });
        };
        if (columnsSplit && y.split && z.split && columns > 0) {
            addMarks([&](int c) { return engine::Vector3{columnPlaces[static_cast<size_t>(c)].worldX, y.world, z.world}; });
            // One height across the row: only its column 0 can be lower or higher than the rows before, and
            // a run of mins or maxes of one value ends where its first step does.
            const engine::Vector3 first{columnPlaces[0].worldX, y.world, z.world};
            if (first.y < lowestY) lowestY = first.y, lowest = first;
            if (first.y > highestY) highestY = first.y, highest = first;
            rowBoxes_[static_cast<size_t>(g)] =
                RowBox{{columnsLo[0], std::min(RowBox::kFar, y.world)}, {columnsHi[0], std::max(-RowBox::kFar, y.world)},
                       {columnsLo[1], std::min(RowBox::kFar, localY)}, {columnsHi[1], std::max(-RowBox::kFar, localY)}};
            continue;
        }
        auto worldAt = [&](int c) {
            const GridScreenPlace::Column& column = columnPlaces[static_cast<size_t>(c)];
            return y.split && z.split && column.split ? engine::Vector3{column.worldX, y.world, z.world}
                                                      : frame.Apply({column.localX, localY, 0});
        };
        float wlx = RowBox::kFar, wly = RowBox::kFar, whx = -RowBox::kFar, why = -RowBox::kFar;
        float llx = RowBox::kFar, lly = RowBox::kFar, lhx = -RowBox::kFar, lhy = -RowBox::kFar;
        for (int c = 0; c < columns; ++c) {
            const GridScreenPlace::Column& column = columnPlaces[static_cast<size_t>(c)];
            const engine::Vector3 local{column.localX, localY, 0};
            const engine::Vector3 world = worldAt(c);
            // Equal heights keep the earlier cell: column 0 of a row wins.
            if (world.y < lowestY) {
                lowestY = world.y;
                lowest = world;
            }
            if (world.y > highestY) {
                highestY = world.y;
                highest = world;
            }
            wlx = std::min(wlx, world.x), wly = std::min(wly, world.y), whx = std::max(whx, world.x), why = std::max(why, world.y);
            llx = std::min(llx, local.x), lly = std::min(lly, local.y), lhx = std::max(lhx, local.x), lhy = std::max(lhy, local.y);
        }
        rowBoxes_[static_cast<size_t>(g)] = RowBox{{wlx, wly}, {whx, why}, {llx, lly}, {lhx, lhy}};
        addMarks(worldAt);
    }
    if (s == mapCount - 1) baseCampPosList.push_back(highest);
    baseCampPosList.push_back(lowest);
}

engine::Vector3 NodeManager::GetBaseLocalPos() const {
    const engine::GameObject* pivot = pivotObject.get();
    return pivot ? pivot->transform().localPosition() : engine::Vector3{};
}

engine::Vector3 NodeManager::GetNodeLocalPos(int mapIndex, int x, int y) const {
    return NodeLocalPos(GetBaseLocalPos(), mapIndex, x, y);
}

engine::Vector3 NodeManager::NodeLocalPos(engine::Vector3 base, int mapIndex, int x, int y) const {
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
        const engine::Quaternion& q = frame.rotation;
        frame.moveOnly = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && frame.scale == engine::Vector3::one();
    }
    return frame;
}

engine::Vector3 NodeFrame::Apply(engine::Vector3 local) const {
    if (!parent) return local;
    // An unrotated, unscaled frame leaves every coordinate of a node's local position as it is (a node's
    // coordinates are never -0), so the rotation's arithmetic is skipped with the same result; an unrotated
    // scaled one skips the rotation's where its bits cannot change.
    if (moveOnly) return position + local;
    return position + engine::unturned::Turn(rotation, engine::Vector3::Scale(scale, local));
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

// The least squared distance (in double) from q to a box of node positions in x and y.
double BoxGapSquared(const float* q, const float* lo, const float* hi) {
    double sum = 0;
    for (int k = 0; k < 2; ++k) {
        const double gap = std::max({0.0, static_cast<double>(lo[k]) - q[k], static_cast<double>(q[k]) - hi[k]});
        sum += gap * gap;
    }
    return sum;
}

// Whether a row whose box lies gapSquared away can hold a node as near as a node at the squared distance
// `bound` (as the float sum of the node's squares) or nearer, with the float roundings of both on its side.
bool RowCanHold(double gapSquared, double bound) { return gapSquared * (1.0 - 1e-5) <= bound * (1.0 + 1e-5); }

// The first walkable node, in scan order, nearer than 9999: `offset(n)` is the difference whose length is the
// distance. The root is taken only where it can win: a squared length not below the best distance squared
// (exact in double) cannot have a smaller root, so the result is the one a root per node gives.
//
// Rows whose box of positions (`gap(row)`) lies farther than a known walkable node are passed over: they hold
// no node as near as that one, so none of theirs is the nearest nor the first of the nearest.
template <class Offset, class Gap>
Node* Nearest(NodeGrid& grid, int firstRow, int rows, Offset offset, Gap gap) {
    const int columns = grid.Columns();
    if (rows <= 0 || columns <= 0) return nullptr;
    auto squaredOf = [&offset](size_t i) {
        const engine::Vector3 v = offset(i);
        return v.x * v.x + v.y * v.y + v.z * v.z;
    };
    auto rowBegin = [&](int r) { return static_cast<size_t>(firstRow + r) * static_cast<size_t>(columns); };
    // A bound from the row whose box lies nearest.
    std::vector<double> gaps(static_cast<size_t>(rows));
    int closest = 0;
    for (int r = 0; r < rows; ++r) {
        gaps[static_cast<size_t>(r)] = gap(r);
        if (gaps[static_cast<size_t>(r)] < gaps[static_cast<size_t>(closest)]) closest = r;
    }
    double bound = static_cast<double>(NodeManager::NO_NODE_DISTANCE) * NodeManager::NO_NODE_DISTANCE;
    grid.ForEachWalkable(rowBegin(closest), rowBegin(closest) + columns,
                         [&](size_t i) { bound = std::min(bound, static_cast<double>(squaredOf(i))); });

    size_t best = grid.Size();
    float bestDistance = NodeManager::NO_NODE_DISTANCE;
    double bestSquared = static_cast<double>(bestDistance) * bestDistance;
    for (int r = 0; r < rows; ++r) {
        if (!RowCanHold(gaps[static_cast<size_t>(r)], bound)) continue;
        grid.ForEachWalkable(rowBegin(r), rowBegin(r) + columns, [&](size_t i) {
            const float squared = squaredOf(i);
            if (static_cast<double>(squared) >= bestSquared) return;
            const float d = std::sqrt(squared);
            if (d < bestDistance) {
                bestDistance = d;
                bestSquared = static_cast<double>(d) * d;
                best = i;
            }
        });
    }
    return best < grid.Size() ? &grid.AtIndex(best) : nullptr;
}

}  // namespace

const std::vector<NodeManager::RowBox>& NodeManager::RowBoxes() {
    const size_t rows = static_cast<size_t>(nodes.Rows()), columns = static_cast<size_t>(nodes.Columns());
    if (rowBoxesOf_ == nodes.Data() && rowBoxes_.size() == rows && rowBoxesColumns_ == columns) return rowBoxes_;
    rowBoxes_.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
        // The heights (z) are left out: a box in x and y alone still bounds the distance from below.
        float wlx = RowBox::kFar, wly = RowBox::kFar, whx = -RowBox::kFar, why = -RowBox::kFar;
        float llx = RowBox::kFar, lly = RowBox::kFar, lhx = -RowBox::kFar, lhy = -RowBox::kFar;
        for (size_t i = r * columns, end = i + columns; i != end; ++i) {
            const engine::Vector3 stored = nodes.StoredWorldPos(i), l = nodes.LocalPos(i);
            const engine::Vector3 w{stored.x, stored.y + 0.0f, stored.z};  // as at no scroll
            wlx = std::min(wlx, w.x), wly = std::min(wly, w.y), whx = std::max(whx, w.x), why = std::max(why, w.y);
            llx = std::min(llx, l.x), lly = std::min(lly, l.y), lhx = std::max(lhx, l.x), lhy = std::max(lhy, l.y);
        }
        rowBoxes_[r] = RowBox{{wlx, wly}, {whx, why}, {llx, lly}, {lhx, lhy}};
    }
    rowBoxesOf_ = nodes.Data();
    rowBoxesColumns_ = columns;
    return rowBoxes_;
}

namespace {

// A row's box of scrolled positions: the scroll is added to each node's height in float, which keeps the order,
// so the box's own heights with the scroll added bound them.
double ScrolledGap(const NodeManager::RowBox& box, const float* q, float offsetY) {
    const float lo[2] = {box.worldLo[0], box.worldLo[1] + offsetY};
    const float hi[2] = {box.worldHi[0], box.worldHi[1] + offsetY};
    return BoxGapSquared(q, lo, hi);
}

}  // namespace

Node* NodeManager::GetNearestNode(engine::Vector3 worldPos) {
    const std::vector<RowBox>& boxes = RowBoxes();
    const float offsetY = WorldMap::GetMapOffsetY();
    const float q[2] = {worldPos.x, worldPos.y};
    const NodeGrid& grid = nodes;
    return Nearest(
        nodes, 0, nodes.Rows(),
        [&grid, worldPos, offsetY](size_t i) {
            const engine::Vector3 p = grid.StoredWorldPos(i);
            return worldPos - engine::Vector3{p.x, p.y + offsetY, p.z};
        },
        [&](int r) { return ScrolledGap(boxes[static_cast<size_t>(r)], q, offsetY); });
}

Node* NodeManager::GetNearestNodeInLocal(engine::Vector3 localPos) {
    const std::vector<RowBox>& boxes = RowBoxes();
    const float q[2] = {localPos.x, localPos.y};
    const NodeGrid& grid = nodes;
    return Nearest(
        nodes, 0, nodes.Rows(), [&grid, localPos](size_t i) { return localPos - grid.LocalPos(i); },
        [&](int r) { return BoxGapSquared(q, boxes[static_cast<size_t>(r)].localLo, boxes[static_cast<size_t>(r)].localHi); });
}

Node* NodeManager::GetNearestNode(int mapIndex, engine::Vector3 worldPos) {
    if (mapIndex < 0 || mapIndex >= mapCount || nodes.Rows() == 0) return nullptr;
    const std::vector<RowBox>& boxes = RowBoxes();
    const int firstRow = mapIndex * height;
    const int rows = std::min(height, nodes.Rows() - firstRow);
    if (rows <= 0) return nullptr;
    const float offsetY = WorldMap::GetMapOffsetY();
    const float q[2] = {worldPos.x, worldPos.y};
    const NodeGrid& grid = nodes;
    return Nearest(
        nodes, firstRow, rows,
        [&grid, worldPos, offsetY](size_t i) {
            const engine::Vector3 p = grid.StoredWorldPos(i);
            return engine::Vector3(worldPos.x - p.x, worldPos.y - (p.y + offsetY), 0.0f);  // in x and y only
        },
        [&](int r) { return ScrolledGap(boxes[static_cast<size_t>(firstRow + r)], q, offsetY); });
}

void NodeManager::NodesReset() {
    if (searchedIn_ == nodes.Data() && searchedSize_ == nodes.Size()) {
        for (size_t i : searched_) nodes.AtIndex(i).Reset();  // a search marks a few thousand of 157,500 nodes
    } else {
        // A node not yet written carries no marks.
        for (size_t i = 0; i < nodes.Size(); ++i)
            if (nodes.IsFilled(i)) nodes.AtIndex(i).Reset();
    }
    searched_.clear();
    searchedIn_ = nodes.Data();
    searchedSize_ = nodes.Size();
}

void NodeManager::UpdateUnit() {
    std::reverse(dungeonPosList.begin(), dungeonPosList.end());
    std::reverse(npcPosList.begin(), npcPosList.end());
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (size_t k = 0; k < dungeonPosList.size(); ++k) user->worldMapDungeonData.SetPos(static_cast<int>(k), dungeonPosList[k]);
    for (size_t k = 0; k < npcPosList.size(); ++k) user->worldMapNPCData.SetPos(static_cast<int>(k), npcPosList[k]);
}
