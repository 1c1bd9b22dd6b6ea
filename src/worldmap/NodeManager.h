#pragma once
// The forest map's walk grid: width × height cells per screen, mapCount screens stacked from the bottom
// (screen 0) to the top, cells 4 units apart. Built once per run from two texts per screen
// ("WorldMap/map{s}" walk cells, "WorldMapObject/mapobject{s}" marks), one screen per frame, top screen
// first, while the loading bar follows GetProgress. It also records where the resource objects, the
// world-map dungeons, the NPC spots and the base camps stand, and answers nearest-node queries.
//
// In the node array the top screen comes first: grid row block b holds screen mapCount - 1 - b, and
// cell (column c, row r from the screen's top) of screen s is node [height × (mapCount - 1 - s) + r][c].
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "worldmap/NodeGrid.h"
#include "worldmap/WorldMapObjectPosInfo.h"

class NodeManager : public SingletonMono<NodeManager> {
public:
    static constexpr int CELL_SIZE = 4;                    // world units between two cells
    static constexpr float NO_NODE_DISTANCE = 9999.0f;     // a nearest node must be nearer than this
    static constexpr const char* WALK_TEXT = "WorldMap/map";              // + screen
    static constexpr const char* OBJECT_TEXT = "WorldMapObject/mapobject";  // + screen
    // Object-grid marks; every other character marks nothing.
    static constexpr char WALKABLE = '1';
    static constexpr char OBJECT_CELL = '2';
    static constexpr char DUNGEON_CELL = '3';
    static constexpr char NPC_CELL = '4';

    NodeGrid nodes;
    int width = 0;     // cells per row of one screen
    int height = 0;    // rows per screen
    int mapCount = 0;  // screens
    // Its local position is the grid's origin, in its parent's frame (the forest map); none: the origin.
    engine::Ref<engine::GameObject> pivotObject;
    bool inited = false;  // the build has finished
    float progress = 0;   // 0 .. mapCount / (mapCount + 1)
    std::vector<engine::Vector3> dungeonPosList;   // bottom-up once built
    std::vector<engine::Vector3> npcPosList;       // bottom-up once built
    std::vector<WorldMapObjectPosInfo> objectPosList;  // scan order: top screen first
    std::vector<engine::Vector3> baseCampPosList;  // bottom-left of screens 0..mapCount-1, then the top-left

    // Starts the build over the next frames. Once per run: a later call changes nothing, so the paths
    // already handed out keep pointing into a live grid.
    void Init(int width, int height, int mapCount, engine::GameObject* pivotObject);
    bool FinishInit() const { return inited; }
    float GetProgress() const { return progress * 0.1f; }  // the loading bar's share: 0 .. 0.1

    engine::Vector3 GetBaseCampPos(int index) const;  // 0 .. mapCount; any other index gives the origin

    // The nearest walkable node nearer than 9999 (on equal distance the first in scan order), or none.
    Node* GetNearestNode(engine::Vector3 worldPos);                // 3D, against the scrolled positions
    Node* GetNearestNodeInLocal(engine::Vector3 localPos);         // 3D, against the local positions
    Node* GetNearestNode(int mapIndex, engine::Vector3 worldPos);  // x and y, grid row block mapIndex only

    void NodesReset();  // every node's search marks, before each path search
    // A search marked this grid node; the next reset then clears only the nodes so noted, not the whole grid.
    void NoteSearched(const Node* node) {
        const Node* data = nodes.Data();
        if (node < data || node >= data + nodes.Size()) return;  // a copy: not the grid's
        searched_.push_back(static_cast<size_t>(node - data));
    }
    NodeGrid& GetNodes() { return nodes; }
    engine::Vector3 GetBaseLocalPos() const;
    engine::Vector3 GetNodeLocalPos(int mapIndex, int x, int y) const;  // column x, row y of screen mapIndex
    engine::Vector3 GetNodeWorldPos(int mapIndex, int x, int y) const;
    using NodeFrame = ::NodeFrame;
    NodeFrame GetNodeFrame() const;
    // Per grid row, the box in x and y of its nodes' positions (world at no scroll, and local); the
    // nearest-node queries pass over rows whose box lies too far.
    struct RowBox {
        float worldLo[2], worldHi[2], localLo[2], localHi[2];
        static constexpr float kFar = 3.0e38f;
    };

    void AddDungeonPos(engine::Vector3 pos) { dungeonPosList.push_back(pos); }
    void AddNPCPos(engine::Vector3 pos) { npcPosList.push_back(pos); }
    void AddObjectPos(int mapIndex, engine::Vector3 pos);
    // Hands the dungeon and NPC positions to the player's data, bottom of the map first.
    void UpdateUnit();

private:
    engine::Routine coCreateNewNodes();
    engine::Vector3 NodeLocalPos(engine::Vector3 base, int mapIndex, int x, int y) const;
    // Made from the nodes at the first query after the grid or its positions changed.
    const std::vector<RowBox>& RowBoxes();
    std::vector<RowBox> rowBoxes_;
    const Node* rowBoxesOf_ = nullptr;
    size_t rowBoxesColumns_ = 0;
    void BuildScreen(int screen);
    // The cells of one grid text, or a run of blocked cells when it is missing or short (logged once); the
    // text stays in `held`.
    struct GridText {
        engine::TextBytes bytes;
        std::string padded;
    };
    std::string_view LoadGridText(const std::string& path, GridText& held) const;
    bool started_ = false;
    // The nodes the latest search marked, by index, and the storage they index; a grid replaced since
    // (another build, a test's own) gets a whole reset.
    std::vector<size_t> searched_;
    const Node* searchedIn_ = nullptr;
    size_t searchedSize_ = 0;
};
