/*
 * Runs the timed ad bubble: a countdown, then an offer, then a reward sent by mail. The server's
 * last request date drives the countdown and also seeds the draw. A click on a ready bubble goes
 * through two server calls, a connection check and then the date update, before the reward is
 * drawn and the offer window opens. When the ad has been watched, OnWatchedAD leads to DoReward,
 * which logs the ad, and the mail goes out only after that log succeeds. The replies arrive in
 * OnResult, where each case starts the next step.
 */
#include "store/RandomADManager.h"

#include "core/Format.h"
#include "core/LoadingIndicatorManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilRandom.h"
#include "core/UtilReward.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "server/AccountRecords.h"
#include "server/WWWManager.h"
#include "store/ADMobManager.h"
#include "store/EventGift.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

AssetInfoClass Reward(eAssetType type, int64_t amount) {
    AssetInfoClass a;
    a.assetType = type;
    a.amount = amount;
    return a;
}

AssetInfoClass ItemReward(eItemID id, eItemQuality quality) {
    AssetInfoClass a = Reward(eAssetType::Item, 1);
    a.itemID = id;
    a.itemQuility = quality;
    return a;
}

void Busy(bool show) { LoadingIndicatorManager::Instance()->ShowLoadingIndicator(show); }

void SetButton(const engine::Ref<widgets::Button>& button, bool enabled) {
    if (widgets::Button* b = button.get()) b->SetIsEnabled(enabled);
}

}  // namespace

RandomADManager* RandomADManager::Build(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("RandomADManager", parent);
    auto* manager = holder->AddComponent<RandomADManager>();
    // The bubble at the holder's place among the top menu's side notices, its countdown's fill over it and
    // its time under it.
    namespace L = widgets::Layout;
    // The container, progress and label are read straight after AddComponent, so MakeMissingParts
    // must have run by then.
    engine::GameObject* bubble = manager->container.get();
    bubble->AddComponent<widgets::Sprite>();
    L::Place(bubble, {0, 0}, {90, 90});
    L::Place(manager->progress->gameObject(), {0, 0}, {90, 90});
    L::Place(manager->leftTime->gameObject(), {0, -60}, {120, 30});
    return manager;
}

void RandomADManager::MakeMissingParts() {
    // An existing container means the parts are already there, so a repeated call adds no second
    // bubble.
    if (container) return;
    engine::GameObject* bubble = engine::GameObject::Create("Container", gameObject());
    container = bubble;
    bubble->AddComponent<widgets::TouchBox>();
    button = bubble->AddComponent<widgets::Button>();
    engine::Ref<RandomADManager> self(this);
    button->onClick.push_back([self] {
        if (RandomADManager* m = self.get()) m->OnClick_ShowAD();
    });
    progress = engine::GameObject::Create("Progress", bubble)->AddComponent<widgets::Sprite>();
    progress->SetFillAmount(1);
    leftTime = engine::GameObject::Create("LeftTime", bubble)->AddComponent<widgets::Label>();
}

void RandomADManager::Init() {
    const bool small = DataManager::settedMainServer == 29 || DataManager::settedMainServer == 30;
    // Servers 29 and 30 offer 10 jewels, the others 50. The order of the list matters, because
    // DrawReward picks by index: moving an entry changes which reward a given date yields.
    assetList = {Reward(eAssetType::Jewel, small ? 10 : 50),
                 Reward(eAssetType::Gold, 20000),
                 Reward(eAssetType::HonorPoint, 20),
                 Reward(eAssetType::DungeonTicket, 1),
                 ItemReward(eItemID::DragonHeart, eItemQuality::S),
                 ItemReward(eItemID::AncientStone, eItemQuality::S),
                 ItemReward(eItemID::SpritDead, eItemQuality::S),
                 ItemReward(eItemID::BlessingJewel, eItemQuality::A)};
    ADMobManager::bubbleReward = &RandomADManager::OnWatchedAD;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetADLastRequestDate);
}

void RandomADManager::OnWatchedAD() {
    RandomADManager* self = Instance();
    // The flag has to be set before DoReward, which returns at once without it.
    self->SetFinishedShowAD(true);
    self->DoReward();
}

void RandomADManager::SetLeftPos() {
    // The place of the event gift, which these servers hide: one side notice to the left and down.
    engine::GameObject* c = container.get();
    engine::GameObject* gift = EventGift::Instance()->main.get();
    if (!c || !gift || gift->parent() != gameObject()->parent()) return;
    // The bubble is a child of this object while the gift is its sibling, so the gift's position
    // is made relative to this object. With the gift at (-300, 100) and this object at (-200,
    // 150), the bubble goes to (-100, -50). The parent check above keeps both positions in the
    // same space.
    c->transform().SetLocalPosition(gift->transform().localPosition() - gameObject()->transform().localPosition());
}

int64_t RandomADManager::Elapsed() const { return Util::GetDiffSec(Util::Now(), lastRequestDate); }

void RandomADManager::UpdateProgress() {
    const int64_t elapsed = Elapsed();
    widgets::Label* label = leftTime.get();
    widgets::Sprite* fill = progress.get();
    if (elapsed < AD_DELAY) {
        if (label)
            label->SetText(Format::Str("{0}\r\n{1}", Util::GetRemainTimeInfoTextType3(AD_DELAY - elapsed),
                                       Locale::Text("남음")));
        // The fill shrinks as time passes: 1 at the start, 0.75 after a quarter of AD_DELAY, 0
        // once the offer is ready.
        if (fill) fill->SetFillAmount(1.0f - static_cast<float>(elapsed) / static_cast<float>(AD_DELAY));
    } else {
        if (label) label->SetText("");
        if (fill) fill->SetFillAmount(0);
    }
}

// An empty date means the first server reply has not been handled yet, so there is no offer.
// Exactly AD_DELAY seconds counts as ready, matching the branch in UpdateProgress.
bool RandomADManager::CanShowAD() const { return !lastRequestDate.empty() && Elapsed() >= AD_DELAY; }

void RandomADManager::Update() {
    // The text and fill are refreshed on every 60th frame only, and not before the start date is
    // known or while the bubble is hidden.
    const engine::GameObject* c = container.get();
    if (!c || !c->activeInHierarchy() || !inited || lastRequestDate.empty() || engine::Time::frameCount() % 60 != 0)
        return;
    UpdateProgress();
}

void RandomADManager::OnClick_ShowAD() {
    SoundManager::PlayButtonClick();
    if (!CanShowAD()) return;
    // Clears any earlier watched state, so that only an ad finished after this click can pass
    // DoReward. The button stays disabled until the check fails or the offer window reports its
    // result.
    finisehdShowAD = false;
    SetButton(button, false);
    Busy(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

AssetInfoClass RandomADManager::DrawReward(const std::string& date) const {
    if (assetList.empty()) return {};
    // The date's hash is the seed, so the draw depends on the date text and the list rather than
    // on the moment of the call.
    const int index = Util::GetRandom(Locale::GetHashCode(date), 0, static_cast<int>(assetList.size()));
    return assetList[static_cast<size_t>(index)];
}

void RandomADManager::Draw() {
    asset = DrawReward(lastRequestDate);
    drawn = true;
}

void RandomADManager::DoReward() {
    if (!finisehdShowAD) return;
    // Cleared before the call, so one watched ad sends one log and therefore at most one mail.
    finisehdShowAD = false;
    ADLogInfoClass log;
    log.adType = eStoreItemID::RandomADReward;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::AdLog, log.ToJson());
}

void RandomADManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    switch (apiType) {
        case eServerAPIType::GetADLastRequestDate:
            if (result == eServerResult::OK)
                if (const auto* reply = WWWRecord<RandomADInfoClass>(data)) lastRequestDate = reply->date;
            // No earlier offer (or no answer): the first one is ready a minute from now.
            if (lastRequestDate.empty()) lastRequestDate = Util::GetAddSecTime(Util::Now(), -(AD_DELAY - 60));
            // Runs after the date is filled in, because Elapsed reads it; inited then lets Update
            // take over the refresh.
            UpdateProgress();
            inited = true;
            break;
        case eServerAPIType::JustCheckConnect:
            if (result != eServerResult::OK || WWWText(data) != "OK") {
                SetButton(button, true);
                Busy(false);
                return;
            }
            // The countdown restarts here, before the ad is played, so closing the offer without
            // watching still uses it up. This local time also stands in when the next reply brings
            // no date.
            lastRequestDate = Util::Now();
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::UpdateADLastRequestDate);
            break;
        case eServerAPIType::UpdateADLastRequestDate:
            if (result == eServerResult::OK)
                if (const auto* reply = WWWRecord<RandomADInfoClass>(data); reply && !reply->date.empty())
                    lastRequestDate = reply->date;
            // The draw must follow the date update, since the final date is its seed, and come
            // before Show, which displays the drawn asset.
            Draw();
            UpdateProgress();
            Busy(false);
            MessageBoxManager::Instance()->Show(this, eMessageBoxType::RandomAD, asset);
            break;
        case eServerAPIType::AdLog:
            if (result == eServerResult::OK) {
                // The mail carries the asset shown in the window; a new draw is made only when
                // none is waiting.
                if (!drawn) Draw();
                Util::SendMail(Locale::Text("광고 보상"), asset);
                drawn = false;  // mailed: the next offer draws its own
                Toast::Show(eToastType::NormalMessage, eToastMessage::SentItemToMail, 2.3f);
            } else {
                Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
            }
            Busy(false);
            break;
        default:
            break;
    }
}

void RandomADManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // Any result of the offer window enables the bubble again, whether confirmed or dismissed;
    // CanShowAD still holds back clicks until the delay has passed.
    if (messageBoxType == eMessageBoxType::RandomAD) SetButton(button, true);
}
