/*
 * Builds the daily quest panel in code and keeps it showing the live quest. Make creates the parts
 * and wires the touches, and Show must follow, since it binds the player's quest data and fills
 * the fixed texts. After that Update redraws at intervals, so counts made elsewhere and the time
 * left appear without a notification. A claim goes out as mail and advances the quest, and the
 * toggle stores the player's wish and applies it to the side notice at once.
 */
#include "quests/DailyQuestUI.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/DailyQuestAlramUI.h"
#include "social/MailInfo.h"
#include "ui/ToolTip.h"
#include "ui/ePosDirection.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace P = ItemWindowParts;

namespace {

// Points into the player's own data, so a claim through it changes the quest that is saved.
DailyQuestInfo* Quest(DailyQuestData* data) { return data ? &data->dailyQuestInfo : nullptr; }

}  // namespace

DailyQuestUI* DailyQuestUI::Make(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "DailyQuestUI");
    auto* panel = go->AddComponent<DailyQuestUI>();
    engine::Ref<DailyQuestUI> self(panel);
    // Turns a member function into a touch callback. The callback holds a Ref and tests it, so a
    // touch that arrives after the panel is gone does nothing.
    auto tap = [self](void (DailyQuestUI::*handler)()) {
        return [self, handler] {
            if (DailyQuestUI* p = self.get()) (p->*handler)();
        };
    };
    panel->title = P::Label(go, "Title");
    panel->infoTitle = P::Label(go, "InfoTitle");
    panel->info = P::Label(go, "Info");
    panel->progress = P::Sprite(go, "Progress");
    // The Filled type lets UpdateInfo draw the progress by fill amount instead of resizing the
    // sprite.
    panel->progress->type = widgets::Sprite::Type::Filled;
    panel->progressLabel = P::Label(go, "ProgressLabel");
    // In a 720 x 200 panel: the reward icon at the left, the claim button and the alarm toggle at the right.
    panel->getButton = P::Button(go, "ButtonGet", tap(&DailyQuestUI::OnClick_Get));
    panel->getButton->GetComponent<widgets::Sprite>()->SetDimensions(160, 70);
    panel->getButton->transform().SetLocalPosition({250, 20, 0});
    panel->getLabel = P::Label(panel->getButton->gameObject(), "Label");
    // The icon is made as a button so that it can be touched for the tooltip; the sprite on the
    // same object is kept, as that is what UpdateInfo changes.
    panel->rewardIcon = P::Button(go, "RewardIcon", tap(&DailyQuestUI::OnClick_RewardInfo))->gameObject()->GetComponent<widgets::Sprite>();
    panel->rewardIcon->SetDimensions(90, 90);
    panel->rewardIcon->transform().SetLocalPosition({-280, 0, 0});
    panel->rewardLabel = P::Label(go, "RewardLabel");
    panel->alramToggle = P::Toggle(go, "AlramToggle", tap(&DailyQuestUI::OnClick_Toggle));
    panel->alramToggle->GetComponent<widgets::Sprite>()->SetDimensions(60, 60);
    panel->alramToggle->transform().SetLocalPosition({250, -60, 0});
    panel->alramLabel = P::Label(go, "AlramLabel");
    engine::GameObject* cover = P::Object(go, "Disable");
    // Stays off until UpdateInfo finds the quest completed.
    cover->SetActive(false);
    panel->disableObject = cover;
    // A band 700 x 160: the quest's texts and progress at the left, its reward in the middle, the collect
    // button and the notice toggle at the right.
    namespace L = widgets::Layout;
    // Positions count from the middle of the band, so x runs from -350 to 350. The texts take -340
    // to 40, the reward icon 80 to 160 and the claim button 210 to 340; a wider column has to keep
    // clear of its neighbour.
    L::Place(panel->title->gameObject(), {-150, 60}, {380, 36});
    L::Place(panel->infoTitle->gameObject(), {-150, 22}, {380, 30});
    L::Place(panel->info->gameObject(), {-150, -14}, {380, 30});
    L::Place(panel->progress->gameObject(), {-150, -55}, {380, 26});
    // Same place and size as the bar, so the count is written across it.
    L::Place(panel->progressLabel->gameObject(), {-150, -55}, {380, 26});
    L::Place(panel->rewardIcon->gameObject(), {120, 15}, {80, 80});
    L::Place(panel->rewardLabel->gameObject(), {120, -50}, {120, 30});
    L::Place(panel->getButton->gameObject(), {275, 25}, {130, 72});
    L::Place(panel->alramToggle->gameObject(), {255, -50}, {70, 50});
    L::Place(panel->alramLabel->gameObject(), {315, -50}, {60, 30});
    L::Place(cover, {0, 0}, {700, 160});
    return panel;
}

// Takes the quest data anew at each opening. Without a user the pointer is null, and UpdateInfo
// then leaves the quest's labels untouched.
void DailyQuestUI::Show() {
    UserData* user = DataManager::Instance()->userData.get();
    dailyQuestData = user ? &user->dailyQuestData : nullptr;
    P::SetText(getLabel, Locale::Text("받기"));
    // These two texts are kept as members because each redraw builds the title line from them
    // together with the time left.
    questTitle = Locale::Text("오늘의 퀘스트");
    remainTitle = Locale::Text("남은 시간");
    P::SetText(alramLabel, Locale::Text("알림"));
    if (widgets::Toggle* t = alramToggle.get()) t->Set(DailyQuestAlramUI::IsOptionOn(), false);
    UpdateInfo();
}

void DailyQuestUI::Update() {
    if (engine::Time::frameCount() % REDRAW_FRAMES == 0) UpdateInfo();
}

// Draws everything from the quest's current state, so it can be called at any time after Show. The
// claim button follows CanGetReward, which is also false for a completed quest.
void DailyQuestUI::UpdateInfo() {
    const DailyQuestInfo* quest = Quest(dailyQuestData);
    if (!quest) return;
    P::SetText(title, Format::Str("{0} [{1}: {2}]", questTitle, remainTitle, quest->GetRemainTime()));
    P::SetText(infoTitle, quest->GetTitle());
    P::SetText(info, quest->GetInfo());
    if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(quest->GetProgress());
    P::SetText(progressLabel, Format::Str("{0}/{1}", quest->questProgress, quest->GetMaxProcressCount()));
    P::SetEnabled(getButton, quest->CanGetReward());
    P::SetActive(disableObject, quest->IsCompleted());
    // A completed quest has no further reward to show, so the last one stays in place under the
    // cover.
    if (quest->IsCompleted()) return;
    const AssetInfoClass* reward = quest->GetAssetItem();
    if (!reward) return;
    if (widgets::Sprite* icon = rewardIcon.get()) {
        if (reward->assetType == eAssetType::Item) {
            const ItemInfo::Ptr item = ItemData::Instance()->GetItem(reward->itemID, reward->itemQuility);
            // An item the catalogue does not have leaves the icon without an atlas instead of
            // keeping the picture of the previous step.
            icon->atlas = item ? Util::GetAtlas(item->GetAtlas()) : nullptr;
            icon->SetSpriteName(item ? item->GetSprite() : "");
        } else {
            icon->atlas = Util::GetAtlas(Util::GetAssetAtlas(reward->assetType));
            icon->SetSpriteName(Util::GetAssetSprite(reward->assetType));
        }
    }
    P::SetText(rewardLabel, ExtensionMethods::ToNumberFormat(reward->amount));
}

// Tests CanGetReward again rather than relying on the button's state, so a second touch finds the
// new step's progress at 0 and ends here. With the Reborn quest at 2 of 2 below the top step and
// stage 500 or more, the first claim mails 10000 gold and the panel then shows 0/4.
void DailyQuestUI::OnClick_Get() {
    SoundManager::PlayButtonClick();
    DailyQuestInfo* quest = Quest(dailyQuestData);
    UserData* user = DataManager::Instance()->userData.get();
    if (!quest || !user || !quest->CanGetReward()) return;
    const AssetInfoClass* reward = quest->GetAssetItem();
    if (!reward) return;
    MailInfo mail;
    mail.title = Locale::Text("일일 퀘스트 보상");
    // The reward is copied into the mail before DoGetReward runs, because GetAssetItem follows the
    // step and would return the next reward afterwards.
    mail.assetList.push_back(*reward);
    user->AddMail(std::move(mail), 7);
    quest->DoGetReward();
    UpdateInfo();
}

void DailyQuestUI::OnClick_RewardInfo() {
    SoundManager::PlayButtonClick();
    const DailyQuestInfo* quest = Quest(dailyQuestData);
    const AssetInfoClass* reward = quest ? quest->GetAssetItem() : nullptr;
    if (reward) ToolTip::Show(*reward, rewardIcon.get(), ePosDirection::Auto);
}

void DailyQuestUI::OnClick_Toggle() {
    SoundManager::PlayButtonClick();
    const widgets::Toggle* t = alramToggle.get();
    const bool on = t && t->value();
    // The setting is stored first because DailyQuestAlramUI::Show reads it and would refuse to
    // open on the old value. Switching on is a wish, not a command: Show still keeps the notice
    // closed while its other conditions forbid it.
    engine::Settings::SetInt(Util::GetServerKey() + DailyQuestAlramUI::OPTION_KEY, on ? 1 : 0);
    if (on)
        DailyQuestAlramUI::Instance()->Show();
    else
        DailyQuestAlramUI::Instance()->Hide();
}
