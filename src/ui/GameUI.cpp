#include "ui/GameUI.h"

#include <functional>
#include <utility>

#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "core/eLayerType.h"
#include "engine/Camera.h"
#include "itemui/MageHand.h"
#include "ui/AlramIcon.h"
#include "ui/AlramManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/MyAssetList.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/NotEnoughAssetConfirm.h"
#include "ui/NotEnoughItemConfirm.h"
#include "ui/ScreenFrames.h"
#include "ui/SelectUIItem.h"
#include "ui/SimpleConfirm.h"
#include "ui/SimpleOK.h"
#include "ui/SyncToServer.h"
#include "ui/SystemMessage.h"
#include "ui/SystemPopup.h"
#include "ui/TipMassageManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Anchor.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/UIRoot.h"

namespace GameUI {

namespace {

void SetLayerBelow(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (engine::GameObject* child : go->children()) SetLayerBelow(child, layer);
}

engine::GameObject* Child(engine::GameObject* parent, const char* name) { return engine::GameObject::Create(name, parent); }

// The top menu's layout, in units from the screen's top edge (the top menu's anchor) and its centre line:
// one row of icons across the top and, below it, the right menu that slides down from under that row.
constexpr float TOP_ROW_Y = -50;
constexpr int ICON_SIZE = 80;
constexpr float RIGHT_MENU_BUTTON_Y = -63;  // in the right menu: -130 on screen once it is open
constexpr int RIGHT_MENU_BUTTON_WIDTH = 70;
constexpr int RIGHT_MENU_BUTTON_HEIGHT = 60;
constexpr float RIGHT_MENU_STEP = 78;  // nine buttons from the right edge: 702 units

// A touchable icon of `width` x `height` at (x, y) of its parent that runs `onClick`.
widgets::Button* Icon(engine::GameObject* parent, const char* name, float x, float y, int width, int height,
                      std::function<void()> onClick) {
    widgets::Button* button = WindowAssets::MakeButton(parent, name, std::move(onClick));
    widgets::Layout::Place(button->gameObject(), {x, y}, {static_cast<float>(width), static_cast<float>(height)});
    return button;
}

// A tap that reaches the overlay's handler while the overlay lives.
std::function<void()> OnOverlay(UIManager* ui, void (UIManager::*handler)()) {
    engine::Ref<UIManager> self(ui);
    return [self, handler] {
        if (UIManager* u = self.get()) (u->*handler)();
    };
}

void BuildTopMenu(UIManager* ui, engine::GameObject* topMenu) {
    // The top row, left to right: the player's profile, the save button, the mail and achievement icons with
    // their "new" marks, the chat, the settings and the toggle of the right menu.
    Icon(topMenu, "UserInfo", -300, TOP_ROW_Y, 100, ICON_SIZE, OnOverlay(ui, &UIManager::OnClick_UserInfo));
    widgets::Button* save = Icon(topMenu, "SaveIcon", -190, TOP_ROW_Y, ICON_SIZE, ICON_SIZE, OnOverlay(ui, &UIManager::OnClick_Save));
    auto* saveIcon = save->GetComponent<widgets::Sprite>();
    saveIcon->type = widgets::Sprite::Type::Filled;
    ui->saveIcon = saveIcon;

    AlramManager* alarms = Child(topMenu, "AlramManager")->AddComponent<AlramManager>();
    float x = -40;
    for (eAlramType kind : {eAlramType::Mail, eAlramType::Archivement}) {
        widgets::Button* button = Icon(topMenu, kind == eAlramType::Mail ? "MailIcon" : "ArchivementIcon", x, TOP_ROW_Y,
                                       ICON_SIZE, ICON_SIZE, nullptr);
        engine::GameObject* iconObject = button->gameObject();
        auto* icon = iconObject->AddComponent<AlramIcon>();
        icon->alramType = kind;
        button->onClick = {[self = engine::Ref<AlramIcon>(icon)] {
            if (AlramIcon* i = self.get()) i->OnClick_Icon();
        }};
        engine::GameObject* mark = Child(iconObject, "New");
        mark->transform().SetLocalPosition({30, 30, 0});
        mark->SetActive(false);
        icon->newObject = mark;
        alarms->alramList.push_back(icon);
        x += 90;
    }
    widgets::Button* chat = Icon(topMenu, "ChatIcon", 140, TOP_ROW_Y, ICON_SIZE, ICON_SIZE, OnOverlay(ui, &UIManager::OnClick_Community));
    ui->chatIcon = chat->gameObject();
    engine::GameObject* newMessage = Child(chat->gameObject(), "NewMessageIcon");
    newMessage->transform().SetLocalPosition({30, 30, 0});
    newMessage->SetActive(false);
    ui->newMessageIcon = newMessage;
    Icon(topMenu, "SettingIcon", 230, TOP_ROW_Y, ICON_SIZE, ICON_SIZE, OnOverlay(ui, &UIManager::OnClick_Setting));
    ui->showMoreIcon = Icon(topMenu, "ShowMoreIcon", 320, TOP_ROW_Y, ICON_SIZE, ICON_SIZE, OnOverlay(ui, &UIManager::OnClick_MoreInfo))->gameObject();

    // The right menu slides between -2.7 (closed: its row lies under the top row, outside the clip, and
    // takes no touch) and -67.18 (open: the row from 100 to 160 units below the top edge).
    engine::GameObject* clip = Child(topMenu, "RightMenuPanel");
    auto* panel = clip->AddComponent<widgets::Panel>();
    panel->clipping = widgets::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, -135, 720, 70};
    engine::GameObject* rightMenu = Child(clip, "RightMenu");
    rightMenu->transform().SetLocalPosition({0, ui->rightMenuHideYPos, 0});
    ui->rightMenu = rightMenu;
    const std::pair<const char*, void (UIManager::*)()> rightButtons[] = {
        {"Ranking", &UIManager::OnClick_ShowRanking},       {"GuildRanking", &UIManager::OnClick_GuildRanking},
        {"AllHero", &UIManager::OnClick_ShowAllHero},       {"AllEquipment", &UIManager::OnClick_ShowAllEquipment},
        {"Mail", &UIManager::OnClick_Mail},                 {"Archivement", &UIManager::OnClick_Archivement},
        {"Guide", &UIManager::OnClick_Guide},               {"PowerSaving", &UIManager::OnClick_PowerSaving},
        {"ServerTransfer", &UIManager::OnClick_ServerTransfer},
    };
    x = 321;
    for (const auto& [name, handler] : rightButtons) {
        Icon(rightMenu, name, x, RIGHT_MENU_BUTTON_Y, RIGHT_MENU_BUTTON_WIDTH, RIGHT_MENU_BUTTON_HEIGHT, OnOverlay(ui, handler));
        x -= RIGHT_MENU_STEP;
    }
}

}  // namespace

void RegisterTemplates() {
    SystemPopup::RegisterTemplate();
    SimpleConfirm::RegisterTemplate();
    SimpleOK::RegisterTemplate();
    SyncToServer::RegisterTemplate();
    SelectUIItem::RegisterTemplate();
    MyAssetList::RegisterTemplate();
    NeedAssetQuestion::RegisterTemplate();
    NotEnoughAssetConfirm::RegisterTemplate();
    NotEnoughItemConfirm::RegisterTemplate();
}

engine::GameObject* Build() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    auto* uiRoot = root->AddComponent<widgets::UIRoot>();
    engine::GameObject* cameraObject = Child(root, "Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -500});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1);
    auto* dispatcher = cameraObject->AddComponent<widgets::UICamera>();

    UIManager* ui = root->AddComponent<UIManager>();
    ui->uiRoot = uiRoot;
    ui->uiCamera = camera;
    ui->messageBoxCamera = camera;  // one camera draws the windows too (its event mask takes their layer)
    ui->uiCamera2 = dispatcher;
    ui->animationOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    ui->animationCloseCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    ui->showMoreCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // The main screen: top menu, content frame, bottom menu, stage view.
    engine::GameObject* main = Child(root, "Main");
    engine::GameObject* topMenu = Child(main, "TopMenu");
    auto* topAnchor = topMenu->AddComponent<widgets::Anchor>();
    topAnchor->side = widgets::Anchor::Side::Top;
    ui->uiTopMenu = topAnchor;
    engine::GameObject* bottom = Child(main, "BottomUI");
    auto* bottomAnchor = bottom->AddComponent<widgets::Anchor>();
    bottomAnchor->side = widgets::Anchor::Side::Bottom;
    ui->bottomUIAnchor = bottomAnchor;
    ui->stageContainer = Child(main, "StageContainer");

    const ScreenFrames::Frame& content = ScreenFrames::COMMON_CONTENT_FRAME;
    auto* frame = Child(main, "CommonContentFrame")->AddComponent<widgets::Sprite>();
    frame->SetAnchor(root, 0, static_cast<float>(content.bottom), 0, -static_cast<float>(content.top));
    ui->commonContentFrame = frame;

    BuildTopMenu(ui, topMenu);
    // The tip ticker's bar, at the battle view's foot above the tabs' lists.
    engine::GameObject* ticker = Child(main, "TipMassageManager");
    ticker->transform().SetLocalPosition({0, 60, 0});
    ticker->AddComponent<TipMassageManager>();
    // The artifact hand pops up over the battle view's chest, in the UI's units.
    Child(main, "MageHand")->AddComponent<MageHand>();
    // The battle result screens, over the main screen in its units so their confirms sit on the screen.
    Child(root, "DungeonInfoUI")->AddComponent<DungeonInfoUI>();
    Child(root, "PvPInfoUI")->AddComponent<PvPInfoUI>();

    SetLayerBelow(root, static_cast<int>(eLayerType::UI));

    // Overlays: the window stack (its windows are made when it wakes), toasts and the system message.
    engine::GameObject* stack = Child(root, "MessageBoxManager");
    SetLayerBelow(stack, static_cast<int>(eLayerType::MessageBox));
    stack->AddComponent<MessageBoxManager>();
    Child(root, "Toast")->AddComponent<Toast>();
    // The banner stands below the top menu's two rows at the left; lowered, it makes room for another notice.
    auto* banner = Child(root, "SystemMessage")->AddComponent<SystemMessage>();
    banner->mainPos = {engine::Vector3{-230, 380, 0}, engine::Vector3{-230, 300, 0}};

    ui->SetUICameraEventMask(eLayerType::UI);
    frame->UpdateAnchors();
    return root;
}

}  // namespace GameUI
