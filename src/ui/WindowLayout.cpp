/*
 * Arranges a window's shared controls by looking them up by name under its body and placing those
 * that exist. A window without a body is left untouched.
 */
#include "ui/WindowLayout.h"

#include <vector>

#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"

namespace WindowLayout {

namespace {
engine::GameObject* First(engine::GameObject* parent, std::initializer_list<const char*> names) {
    // The order of the names is their priority, and a child without a Button is passed over.
    for (const char* name : names)
        if (engine::GameObject* go = parent->FindChild(name); go && go->GetComponent<widgets::Button>()) return go;
    return nullptr;
}
}  // namespace

void LayOutFrame(engine::GameObject* window) {
    engine::GameObject* body = WindowAssets::Body(window);
    if (!body) return;
    if (engine::GameObject* close = First(body, {"ButtonClose", "Close", "CloseButton", "ButtonExit"}))
        widgets::Layout::Place(close, {300, 560}, {80, 80});

    std::vector<engine::GameObject*> answers;
    // One name per call, so every match joins the row, in this order from left to right.
    for (const char* name : {"ButtonOK", "OK", "ButtonConfirm", "Confirm", "ButtonCancel", "Cancel"})
        if (engine::GameObject* b = First(body, {name})) answers.push_back(b);
    for (engine::GameObject* b : answers) widgets::Layout::Size(b, {200, 72});
    // With no answers, size() - 1 would wrap round to a huge unsigned value.
    if (!answers.empty()) {
        const float step = 220;
        // Centres the row on x = 0: two answers start at -110, three at -220.
        widgets::Layout::Row(answers, {-step * static_cast<float>(answers.size() - 1) / 2, -540}, step);
    }

    if (engine::GameObject* top = body->FindChild("TopMenu")) {
        widgets::Layout::Place(top, {0, 470});
        std::vector<engine::GameObject*> row;
        for (engine::GameObject* child : top->children())
            if (child->GetComponent<widgets::Button>()) row.push_back(child);
        for (engine::GameObject* b : row) widgets::Layout::Size(b, {110, 60});
        widgets::Layout::Row(row, {-300, 0}, 120);
    }
}

}  // namespace WindowLayout
