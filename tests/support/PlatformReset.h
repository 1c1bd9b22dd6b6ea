#pragma once
// One call that puts every stand-in platform service back to its start state, for test fixtures.
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Keyboard.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "net/Reachability.h"
#include "phone/ActivityIndicator.h"
#include "phone/Clipboard.h"
#include "phone/GamesService.h"
#include "phone/Links.h"
#include "phone/NativeBridge.h"
#include "phone/PlatformServices.h"
#include "phone/PlatformStore.h"
#include "phone/RewardedAds.h"
#include "phone/WebView.h"
#include "widgets/UICamera.h"

namespace testsupport {

// A fresh world, fresh input and screen, a connection, fresh phone services and an empty in-memory settings store.
inline void ResetPlatform() {
    engine::Engine::Reset();
    engine::Application::Reset();
    engine::Input::Reset();
    engine::Keyboard::Reset();
    engine::QualitySettings::Reset();
    engine::Screen::Reset();
    engine::SystemInfo::Reset();
    engine::Settings::OpenInMemory();
    net::Reachability::SetReachable(true);
    widgets::UICamera::Reset();
    phone::ActivityIndicator::Reset();
    phone::Clipboard::Reset();
    phone::GamesService::Reset();
    phone::Links::Reset();
    phone::NativeBridge::Reset();
    phone::PlatformServices::Reset();
    phone::PlatformStore::Reset();
    phone::RewardedAds::Reset();
    phone::WebView::Reset();
    engine::Debug::Clear();
}

}  // namespace testsupport
