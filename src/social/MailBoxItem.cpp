/*
 * Shows one mail as a row and pays out its rewards. Init ties the row to a shared mail object, and
 * UpdateInfo redraws the reward widgets from the entries that mail still holds. OnClick_Get grants
 * entries and erases them from the same object, so a partly collected mail shows and later pays
 * just the rest. Only a fully granted mail is deleted and its row hidden, after which the window
 * is told to rearrange.
 */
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
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

// The title's width by the number of rewards beside it; 0 keeps the template's width.
int TitleWidth(size_t rewards) {
    // Counted from the row's left at -330, 365 reaches x 35, where the 72-wide place of a single
    // reward begins (71 - 36). Each further reward takes another 72: 293, then 221.
    if (rewards <= 1) return 365;
    if (rewards == 2) return 293;
    if (rewards == 3) return 221;
    return 0;
}

// A row 680 x 140: the title and the remaining time at the left, the rewards (72 apart, the last ending at
// x 107, so that the title's width by their count keeps clear of them), the collect button at the right.
constexpr float kRowLeft = -330, kRewardStep = 72, kLastRewardMiddle = 71;

void LayOut(MailBoxItem& row) {
    namespace L = widgets::Layout;
    L::Place(row.title->gameObject(), {kRowLeft + 182.5f, 30}, {365, 40});
    L::Place(row.remainTime->gameObject(), {kRowLeft + 182.5f, -35}, {365, 36});
    for (const auto& ref : row.itemList)
        if (MailBoxAssetItem* item = ref.get()) L::Size(item->icon->gameObject(), {64, 64});
    // The field holds the button's label, so its parent is the button that gets placed.
    L::Place(row.button->gameObject()->parent(), {250, 0}, {120, 72});
}

}  // namespace

void MailBoxItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<MailBoxItem>();
        engine::Ref<MailBoxItem> self(row);
        row->title = P::Label(go, "Title");
        row->remainTime = P::Label(go, "RemainTime");
        for (int i = 0; i < REWARD_WIDGETS; ++i) row->itemList[i] = MailBoxAssetItem::Make(go, "Asset" + std::to_string(i));
        widgets::Button* get = P::Button(go, "ButtonGet", [self] {
            if (MailBoxItem* r = self.get()) r->OnClick_Get();
        });
        row->button = P::Label(get->gameObject(), "Label");
        LayOut(*row);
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
        // An empty title is not looked up, and a look-up that gives no text falls back to the
        // mail's own title.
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
    // Entries beyond the REWARD_WIDGETS widgets are not drawn, but a collect still grants them.
    const size_t n = std::min(mail->assetList.size(), itemList.size());
    // Rewards are aligned to the right: three start at 71 - 144 = -73 and stand at -73, -1 and 71.
    // The test for 0 keeps the unsigned n - 1 from wrapping.
    const float first = kLastRewardMiddle - kRewardStep * static_cast<float>(n == 0 ? 0 : n - 1);
    for (size_t i = 0; i < n; ++i) {
        MailBoxAssetItem* item = itemList[i].get();
        if (!item) continue;
        item->SetActive(true);
        widgets::Layout::Place(item->gameObject(), {first + kRewardStep * static_cast<float>(i), 0});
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
    // Going backwards keeps the indexes still to come valid after an erase. With three entries
    // where the middle one fails, 2 and 0 are erased, 1 stays, and the row remains for another
    // try.
    for (size_t i = entries.size(); i-- > 0;) {
        if (Util::AddItem(entries[i]))
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        else
            allGranted = false;
    }
    UpdateInfo();
    // Set before the early return, so that a partial collect leads to a forced save too.
    MailBox::needToForceSave = true;
    touch = false;
    if (!allGranted) return;
    if (UserData* user = DataManager::Instance()->userData.get()) user->DeleteMail(*mail);
    // Hide first: the window's UpdateInfo counts active rows and closes the gaps between them.
    gameObject()->SetActive(false);
    if (MailBox* window = mailBoxUI.get()) window->UpdateInfo();
}
