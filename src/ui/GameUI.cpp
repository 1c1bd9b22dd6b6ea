#include "ui/GameUI.h"

#include "core/eLayerType.h"
#include "engine/Camera.h"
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
#include "ui/Toast.h"
#include "ui/UIManager.h"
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
    camera->orthographicSize = 1;
    auto* dispatcher = cameraObject->AddComponent<widgets::UICamera>();

    UIManager* ui = root->AddComponent<UIManager>();
    ui->uiRoot = uiRoot;
    ui->uiCamera = camera;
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

    engine::GameObject* save = Child(topMenu, "SaveIcon");
    auto* saveIcon = save->AddComponent<widgets::Sprite>();
    saveIcon->type = widgets::Sprite::Type::Filled;
    ui->saveIcon = saveIcon;
    engine::GameObject* newMessage = Child(topMenu, "NewMessageIcon");
    newMessage->SetActive(false);
    ui->newMessageIcon = newMessage;
    ui->chatIcon = Child(topMenu, "ChatIcon");
    ui->rightMenu = Child(topMenu, "RightMenu");
    ui->showMoreIcon = Child(topMenu, "ShowMoreIcon");

    // Alarm icons of the mail box and the achievements.
    AlramManager* alarms = Child(topMenu, "AlramManager")->AddComponent<AlramManager>();
    for (eAlramType kind : {eAlramType::Archivement, eAlramType::Mail}) {
        engine::GameObject* iconObject = Child(topMenu, kind == eAlramType::Mail ? "MailIcon" : "ArchivementIcon");
        auto* icon = iconObject->AddComponent<AlramIcon>();
        icon->alramType = kind;
        engine::GameObject* mark = Child(iconObject, "New");
        mark->SetActive(false);
        icon->newObject = mark;
        alarms->alramList.push_back(icon);
    }

    SetLayerBelow(root, static_cast<int>(eLayerType::UI));

    // Overlays: the window stack (its windows are made when it wakes), toasts and the system message.
    engine::GameObject* stack = Child(root, "MessageBoxManager");
    SetLayerBelow(stack, static_cast<int>(eLayerType::MessageBox));
    stack->AddComponent<MessageBoxManager>();
    Child(root, "Toast")->AddComponent<Toast>();
    Child(root, "SystemMessage")->AddComponent<SystemMessage>();

    ui->SetUICameraEventMask(eLayerType::UI);
    frame->UpdateAnchors();
    return root;
}

}  // namespace GameUI
