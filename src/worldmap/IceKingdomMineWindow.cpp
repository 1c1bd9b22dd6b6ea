/*
 * Builds the mine window in code, fills it from one mine's data and handles its buttons. Show
 * stores the mine pointer, and UpdateInfo reads the numbers from that mine again on each call, so
 * the window holds no copy of them. Collecting takes two steps: the tap sends a connection check,
 * and its OK answer takes the items out of the mine and opens a result box. Adding a miner
 * likewise waits until another box is confirmed. FixedUpdate repeats UpdateInfo from time to time,
 * which also decides again whether the two buttons can be pressed.
 */
#include "worldmap/IceKingdomMineWindow.h"

#include <string>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "worldmap/AddIceKingdomMiner.h"
#include "worldmap/GetIceKingdomMine.h"
#include "worldmap/IceKindomMiningItem.h"
#include "worldmap/IceKingdomMineInfo.h"

namespace P = ItemWindowParts;

namespace {

engine::GameObject* Build(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "IceKingdomMineWindow");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<IceKingdomMineWindow>();
    engine::Ref<IceKingdomMineWindow> self(w);
    // Wraps a member function as a button callback. The callback holds a weak reference and looks
    // the window up at each tap, so a tap that arrives after the window is gone does nothing.
    auto tap = [self](void (IceKingdomMineWindow::*handler)()) {
        return [self, handler] {
            if (IceKingdomMineWindow* s = self.get()) (s->*handler)();
        };
    };
    w->title = P::Label(body, "Title");
    void (IceKingdomMineWindow::*tabs[2])() = {&IceKingdomMineWindow::OnClick_ShowTab1, &IceKingdomMineWindow::OnClick_ShowTab2};
    // Index i here is the tab index ShowTab uses: i = 0 makes Tab1 and TabMenu1, i = 1 makes Tab2
    // and TabMenu2. Border, label and menu must stay in the same order.
    for (int i = 0; i < 2; ++i) {
        widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), tap(tabs[i]));
        w->tabBorder.emplace_back(tab->GetComponent<widgets::Sprite>());
        w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
        w->tabMenu[i] = P::Object(body, "TabMenu" + std::to_string(i + 1));
    }
    // Open and Close share the first tab's menu as parent, so switching tabs hides whichever of
    // them Show has chosen.
    engine::GameObject* infoTab = w->tabMenu[0].get();
    w->open = P::Object(infoTab, "Open");
    w->close = P::Object(infoTab, "Close");
    w->closeInfo = P::Label(w->close.get(), "CloseInfo");
    engine::GameObject* open = w->open.get();
    w->level = P::Label(open, "Level");
    w->miner = P::Label(open, "Miner");
    w->speed = P::Label(open, "Speed");
    w->store = P::Label(open, "Store");
    w->getButton = P::Button(open, "Get", tap(&IceKingdomMineWindow::OnClick_GetMine));
    w->getButtonLabel = P::Label(w->getButton->gameObject(), "Label");
    w->addButton = P::Button(open, "Add", tap(&IceKingdomMineWindow::OnClick_AddMiner));
    w->addButtonLabel = P::Label(w->addButton->gameObject(), "Label");
    w->info = P::Label(w->tabMenu[1].get(), "Info");
    w->list = P::MakeList(w->tabMenu[1].get(), "Scroll", 1);
    P::Button(body, "Help", tap(&IceKingdomMineWindow::OnClick_Help));
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    // The help and close buttons beside the title, the two tabs under it. The information tab: the four
    // lines, the collect and add buttons under them (the closed mine's text in their place). The items
    // tab: its line, the materials listed under it.
    P::PlaceAll(body, {{"Title", {0, 560}}, {"Help", {-300, 560}, {80, 80}}, {"Close", {300, 560}, {80, 80}},
                       {"Tab1", {-90, 470}, {170, 70}}, {"Tab2", {90, 470}, {170, 70}}});
    // The names repeat those given when the parts were made above, so a part renamed there has to
    // be renamed here too.
    P::PlaceAll(open, {{"Level", {0, 360}}, {"Miner", {0, 300}}, {"Speed", {0, 240}}, {"Store", {0, 180}},
                       {"Get", {-120, 40}, {200, 80}}, {"Add", {120, 40}, {200, 80}}});
    P::PlaceAll(w->close.get(), {{"CloseInfo", {0, 270}}});
    P::PlaceAll(w->tabMenu[1].get(), {{"Info", {0, 380}}});
    // The offsets 0 and 212.2 are passed again to ResetView in AddMiningItemList, so change them
    // together.
    w->list.LayOut(0, 212.2f, 330, -540, {640, 110});
    return go;
}

}  // namespace

// The row template is registered as well, because AddMiningItemList makes its rows from that
// template's name. The Exists check lets this be called more than once.
void IceKingdomMineWindow::RegisterTemplate() {
    IceKindomMiningItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "IceKingdomMineWindow";
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, Build);
}

// The pointer is stored before the null check, so a null mine replaces an earlier one. UpdateInfo,
// AddMiningItemList and GetMine then return early instead of using old data.
void IceKingdomMineWindow::Show(IceKingdomMineInfo* mine) {
    list.SetDepthAbove(gameObject());
    iceKingdomMineInfo = mine;
    if (!mine) return;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(mine->GetMineTitle());
    }
    if (tabLabel.size() == 2) {
        P::SetText(tabLabel[0], Locale::Text("정보"));
        P::SetText(tabLabel[1], Locale::Text("채광 아이템"));
    }
    P::SetText(getButtonLabel, Locale::Text("수거"));
    P::SetText(addButtonLabel, Locale::Text("추가"));
    P::SetText(info, Locale::Text("채광 시 마다 다음 아이템 중 한 개를 획득합니다."));
    P::SetActive(tabMenu[0], true);
    P::SetActive(tabMenu[1], false);
    // The two conditions are opposites, so exactly one of the two views is switched on.
    P::SetActive(open, mine->IsOpenMine());
    P::SetActive(close, !mine->IsOpenMine());
    // The value serves as the mine's number here: 2 names mine 1 as the one to raise, 3 names mine
    // 2. For other values the text is left as it was.
    const int region = mine->GetCurrentMineLevel();
    if (region == 2 || region == 3)
        P::SetText(closeInfo, Format::Str(Locale::Text("광산 {0}의 레벨이 5 레벨 이상일때 이용할 수 있습니다."), region - 1));
    UpdateInfo();
    ShowTab(0);
}

void IceKingdomMineWindow::UpdateInfo() {
    const IceKingdomMineInfo* mine = iceKingdomMineInfo;
    if (!mine) return;
    P::SetText(level, Format::Str("{0}: {1} ({2}/{3})", Locale::Text("레벨"), mine->GetLevel(), mine->GetCurrentExp(),
                                  mine->GetNextLevelUpExp()));
    P::SetText(miner, Format::Str("{0}: {1}/2{2}", Locale::Text("광부"), mine->GetAllocatedMinerCount(), Locale::Text("명")));
    P::SetText(speed, Format::Str("{0}: {1}/{2}{3} ({4}%)", Locale::Text("채광 속도"), mine->GetCurrentMiningMin(),
                                  mine->GetMiningMin(), Locale::Text("분"), mine->GetCurrentMiningPercentage()));
    P::SetText(store, Format::Str("{0}: {1}/{2}", Locale::Text("최대 보관량"), mine->CanGetMiningItemCount(),
                                  mine->GetCurrentMaximumStoreCount()));
    P::SetEnabled(getButton, mine->CanGetMiningItemCount() > 0);
    // The limit of 2 miners is also written into the miner label above, so both places have to
    // change together.
    P::SetEnabled(addButton, mine->GetAllocatedMinerCount() < 2);
}

// An index other than 0 or 1 changes nothing. With two tabs, 1 - tabIndex is the other one: 0
// gives 1, and 1 gives 0.
void IceKingdomMineWindow::ShowTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex > 1) return;
    currentTabIndex = tabIndex;
    P::SetActive(tabMenu[tabIndex], true);
    P::SetActive(tabMenu[1 - tabIndex], false);
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    if (tabIndex != 1) return;
    // Old rows go first, because AddMiningItemList appends and would otherwise repeat the
    // materials on a second visit to the tab.
    list.Clear();
    engine::Ref<IceKingdomMineWindow> self(this);
    // The rows are made 0.1 s later. The window may have been closed by then, hence the weak
    // reference.
    Invoke("IceKingdomMineWindow.AddMiningItemList", ROWS_DELAY, [self] {
        if (IceKingdomMineWindow* w = self.get()) w->AddMiningItemList();
    });
}

void IceKingdomMineWindow::AddMiningItemList() {
    if (!iceKingdomMineInfo) return;
    for (const MiningItemInfo& entry : iceKingdomMineInfo->GetItemList()) {
        engine::GameObject* go = P::MakeRow(list, IceKindomMiningItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<IceKindomMiningItem>() : nullptr) row->Init(entry);
    }
    // The view is reset after the loop, once all rows are in the list.
    list.ResetView({0, 0, 0}, {0, 212.2f});
}

void IceKingdomMineWindow::OnClick_ShowTab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void IceKingdomMineWindow::OnClick_ShowTab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

void IceKingdomMineWindow::OnClick_Help() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Format::Str("- {0}\r\n- {1}\r\n- {2}",
                                                    Locale::Text("광산에 배치된 광부의 수에 따라 채광량이 증가합니다."),
                                                    Locale::Text("채광된 아이템을 수거할때마다 광산의 경험치가 증가합니다."),
                                                    Locale::Text("오프라인일때도 최대 보관량만큼 채광할 수 있습니다.")));
}

// Nothing is added here. The box receives the mine and reports back to the message box OnResult
// below, which adds the miner on Confirm.
void IceKingdomMineWindow::OnClick_AddMiner() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::AddIceKingdomMiner, iceKingdomMineInfo);
}

// The mine is not touched yet: its items are taken out when OnResult receives OK for this
// connection check.
void IceKingdomMineWindow::OnClick_GetMine() {
    SoundManager::PlayButtonClick();
    P::SetEnabled(getButton, false);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

// On failure the mine keeps its items, and the button is enabled again for another try. After OK
// the button is left to the next UpdateInfo, which enables it if something is still in store.
void IceKingdomMineWindow::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result == eServerResult::OK) {
        GetMine();
        return;
    }
    Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
    P::SetEnabled(getButton, true);
}

// An empty result from GetMiningItem opens no box.
void IceKingdomMineWindow::GetMine() {
    if (!iceKingdomMineInfo) return;
    if (auto collected = iceKingdomMineInfo->GetMiningItem(true))
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GetIceKingdomMine, *collected);
}

void IceKingdomMineWindow::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::AddIceKingdomMiner || result != eMessageBoxResult::Confirm || !iceKingdomMineInfo) return;
    iceKingdomMineInfo->AddMiner();
    // Refreshed at once, so the new miner count shows and the add button locks at two miners
    // without waiting for the periodic refresh.
    UpdateInfo();
}

void IceKingdomMineWindow::FixedUpdate() {
    // The test holds on frames such as 60, 120 and 180, so between them the labels can lag behind
    // the mine's data.
    if (engine::Time::frameCount() % 60 == 0) UpdateInfo();
}
