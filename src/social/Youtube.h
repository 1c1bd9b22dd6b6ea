#pragma once
// The tutorial-video window: two videos, each row opening its address in the browser. No control of the
// game opens it by its window type; the list is built on its first opening and kept for the run.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

struct YouTubeItemInfo {
    std::string photo;  // sprite name
    std::string title;
    std::string url;
};

class YoutubeItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "YoutubeItem";

    engine::Ref<widgets::Sprite> photo;
    engine::Ref<widgets::Label> title;
    YouTubeItemInfo item;

    void Init(const YouTubeItemInfo& info);
    void OnClick_Item();

    static void RegisterTemplate();
};

class Youtube : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    bool inited = false;
    std::vector<YouTubeItemInfo> itemList;

    void Show() override;
    std::vector<YoutubeItem*> Rows() const;

    static void RegisterTemplate();

private:
    void AddItems();
};
