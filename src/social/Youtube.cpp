/*
 * Shows a short list of tutorial videos and opens the address of the one tapped. RegisterTemplate
 * makes the row and window templates known; Show then fills itemList once, clears the old rows and
 * asks for AddItems a moment later, which makes a row for each entry. Each row keeps its own copy
 * of the entry, and a tap reads the address from there.
 */
#include "social/Youtube.h"

#include "core/DeploymentConfig.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "phone/Links.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void YoutubeItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A path already registered is left alone, so this may be called again.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<YoutubeItem>();
        engine::Ref<YoutubeItem> self(row);
        widgets::Button* b = P::Button(go, "Photo", [self] {
            if (YoutubeItem* r = self.get()) r->OnClick_Item();
        });
        row->photo = b->gameObject()->GetComponent<widgets::Sprite>();
        // Init needs a sprite on the button to show the picture, so one is added when the button
        // came without it.
        if (!row->photo) row->photo = b->gameObject()->AddComponent<widgets::Sprite>();
        row->title = P::Label(go, "Title");
        return go;
    });
}

void YoutubeItem::Init(const YouTubeItemInfo& info) {
    item = info;
    if (widgets::Sprite* s = photo.get()) s->SetSpriteName(item.photo);
    P::SetText(title, item.title);
}

void YoutubeItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    phone::Links::Open(item.url);
}

void Youtube::RegisterTemplate() {
    YoutubeItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Youtube";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Youtube");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Youtube>();
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void Youtube::Show() {
    list.SetDepthAbove(gameObject());
    // itemList outlives the rows: without `inited` each opening would add both videos again,
    // giving 4 rows at the second and 6 at the third.
    if (!inited) {
        inited = true;
        const DeploymentConfig& config = DeploymentConfig::Get();
        itemList.push_back({"youtube1", "Bem-vindo a " + Locale::Text("세이블랜턴") + "!\r\nTutorial  #1",
                            config.tutorialVideoUrl1});
        itemList.push_back({"youtube2", "Guia de Fortalecimento #2", config.tutorialVideoUrl2});
    }
    list.Clear();
    // Drops an AddItems still waiting from an earlier Show; with two of them pending, the rows
    // would come twice.
    CancelInvoke();
    engine::Ref<Youtube> self(this);
    Invoke("Youtube.AddItems", ROWS_DELAY, [self] {
        if (Youtube* w = self.get()) w->AddItems();
    });
}

void Youtube::AddItems() {
    for (const YouTubeItemInfo& info : itemList) {
        engine::GameObject* go = P::MakeRow(list, YoutubeItem::TEMPLATE_NAME);
        YoutubeItem* row = go ? go->GetComponent<YoutubeItem>() : nullptr;
        if (!row) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        row->Init(info);
    }
    list.ResetView({0, 0, 0}, {0, 0});
}

// Reads the rows from the grid's children rather than from a list of its own, leaving out the
// inactive ones.
std::vector<YoutubeItem*> Youtube::Rows() const {
    std::vector<YoutubeItem*> rows;
    if (engine::GameObject* g = list.GridObject())
        for (engine::GameObject* child : g->children())
            if (YoutubeItem* r = child->activeSelf() ? child->GetComponent<YoutubeItem>() : nullptr) rows.push_back(r);
    return rows;
}
