#pragma once
// One of the start screen's two account lists (server 0 normal, server 1 beginner): a row per account of
// that server, or the one row that creates a new account. The frame grows with the rows up to six.
#include <algorithm>
#include <vector>

#include "core/ServerAccountInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Grid;
class ScrollView;
class Sprite;
}  // namespace widgets
class ServerAccountItem;

class ServerAccountList : public engine::Behaviour {
public:
    static constexpr const char* ROW_TEMPLATE = "ServerAccountItem";

    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::ScrollView> scrollView;
    int server = 0;
    std::vector<ServerAccountInfo> serverAccountInfo;  // the entries shown
    std::vector<engine::Ref<ServerAccountItem>> accountList;  // the rows made

    void Init(int server);  // clears the rows and builds them 0.1 s later
    void AddItem();
    void SetShow(bool show);
    void Reposition();
    static int FrameHeight(int rows) { return std::min(std::max(rows - 1, 0), 5) * 45 + 75; }
};
