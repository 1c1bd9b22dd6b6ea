#pragma once
// A headless interface: a 720 x 1280 screen, a UI root and its UI camera (orthographic size 1), with the
// platform reset around each test.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "support/PlatformReset.h"
#include "widgets/UICamera.h"
#include "widgets/UIRoot.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        root = engine::GameObject::Create("UI Root");
        root->SetLayer(5);
        uiRoot = root->AddComponent<widgets::UIRoot>();
        auto* camObj = engine::GameObject::Create("Camera", root);
        camObj->transform().SetLocalPosition({0, 0, -500});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(1);
        camObj->AddComponent<widgets::UICamera>();
    }
    void TearDown() override { testsupport::ResetPlatform(); }

    // A child of the root (or of `parent`) on the UI layer at a local position.
    engine::GameObject* Make(const char* name, engine::Vector3 pos = {}, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : root);
        go->SetLayer(parent ? parent->layer() : 5);
        go->transform().SetLocalPosition(pos);
        return go;
    }
    // Screen pixel of a point in root units (the 720 x 1280 screen maps one unit to one pixel).
    static engine::Vector2 ScreenOf(float x, float y) { return {360 + x, 640 + y}; }

    engine::GameObject* root = nullptr;
    widgets::UIRoot* uiRoot = nullptr;
    engine::Camera* camera = nullptr;
};
