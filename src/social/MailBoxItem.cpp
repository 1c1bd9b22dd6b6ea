#include "social/MailBoxItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilReward.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/MailBox.h"
#include "social/MailBoxAssetItem.h"
#include "social/MailInfo.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

namespace {

// The title's width by the number of rewards beside it; 0 keeps the template's width.
int TitleWidth(size_t rewards) {
    if (rewards <= 1) return 365;
    if (rewards == 2) return 293;
    if (rewards == 3) return 221;
    return 0;
}

}  // namespace

void MailBoxItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<MailBoxItem>();
        engine::Ref<MailBoxItem> self(row);
        // Within a 660 x 140 row: the rewards from the left, title and time beside them, the button at the right.
        row->title = P::Label(go, "Title");
        row->title->transform().SetLocalPosition({40, 35, 0});
        row->remainTime = P::Label(go, "RemainTime");
        row->remainTime->transform().SetLocalPosition({40, -35, 0});
        for (int i = 0; i < REWARD_WIDGETS; ++i) {
            row->itemList[i] = MailBoxAssetItem::Make(go, "Asset" + std::to_string(i));
            row->itemList[i]->transform().SetLocalPosition({-290.0f + 80.0f * static_cast<float>(i), 0, 0});
            if (widgets::Sprite* icon = row->itemList[i]->icon.get()) icon->SetDimensions(70, 70);
        }
        widgets::Button* get = P::Button(go, "ButtonGet", [self] {
            if (MailBoxItem* r = self.get()) r->OnClick_Get();
        });
        get->GetComponent<widgets::Sprite>()->SetDimensions(140, 80);
        get->transform().SetLocalPosition({250, 0, 0});
        row->button = P::Label(get->gameObject(), "Label");
        return go;
    });
}

void MailBoxItem::Init(MailBox* window, std::shared_ptr<MailInfo> stored) {
    touch = false;
    mailBoxUI = window;
    mail = std::move(stored);
    if (!mail) return;
    if (widgets::Label* l = title.get()) {
        if (const int width = TitleWidth(mail->assetList.size()); width > 0) l->SetWidth(width);
        const std::string text = mail->title.empty() ? "" : Locale::Text(mail->title);
        l->SetText(text.empty() ? mail->title : text);
    }
    P::SetText(remainTime, Format::Str("{0}: {1}", Locale::Text("남은 시간"), mail->GetRemainTime()));
    P::SetText(button, Locale::Text("받기"));
    UpdateInfo();
}

void MailBoxItem::UpdateInfo() {
    for (const auto& w : itemList)
        if (MailBoxAssetItem* item = w.get()) item->SetActive(false);
    if (!mail) return;
    const size_t n = std::min(mail->assetList.size(), itemList.size());
    for (size_t i = 0; i < n; ++i) {
        MailBoxAssetItem* item = itemList[i].get();
        if (!item) continue;
        item->SetActive(true);
        item->Init(mail->assetList[i], nullptr);
    }
}

void MailBoxItem::OnClick_Get() {
    if (touch) return;
    touch = true;
    if (!mail) return;
    SoundManager::PlayButtonClick();
    // From the last entry to the first; a granted entry leaves the stored mail at once, so a later collect
    // never pays it again.
    bool allGranted = true;
    auto& entries = mail->assetList;
    for (size_t i = entries.size(); i-- > 0;) {
        if (Util::AddItem(entries[i]))
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        else
            allGranted = false;
    }
    UpdateInfo();
    MailBox::needToForceSave = true;
    touch = false;
    if (!allGranted) return;
    if (UserData* user = DataManager::Instance()->userData.get()) user->DeleteMail(*mail);
    gameObject()->SetActive(false);
    if (MailBox* window = mailBoxUI.get()) window->UpdateInfo();
}
