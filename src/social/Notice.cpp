/*
 * Shows a web page inside a window of the stack and tracks its closing. Show prepares the web view
 * and loads the page after SHOW_DELAY. The closing paths set isClosedWebView, which Close needs
 * before it hides the page and schedules SetClosed. The static isOpened therefore outlasts the
 * window by RELEASE_DELAY, unless a new Show cancels the pending call.
 */
#include "social/Notice.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void Notice::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Notice";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Notice");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Notice>();
        engine::Ref<Notice> self(w);
        w->title = P::Label(body, "Title");
        w->webViewContainer = engine::Ref<engine::GameObject>(P::Object(body, "WebViewContainer"));
        w->pivotTransform = engine::Ref<engine::GameObject>(P::Object(body, "Pivot"));
        P::Button(body, "ButtonClose", [self] {
            if (Notice* n = self.get()) n->OnClick_Close();
        });
        existing = self;
        Notice::Instance();  // adopted while active: later look-ups find it
        return go;
    });
}

Notice* Notice::Existing() { return existing.get(); }

void Notice::Init() {
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
}

void Notice::Show(const std::string& address) {
    // Also cancels a SetClosed left from the last closing: on a reopening within 3 s it would
    // clear isOpened while the notice is up.
    CancelInvoke();
    engine::Ref<Notice> self(this);
    // Made once and kept. The handlers hold a Ref and test it, as an event may arrive when the
    // window is gone.
    if (!webView) {
        webView = std::make_unique<phone::WebView>();
        webView->SetFrame(0, 0, engine::Screen::width(), engine::Screen::height());
        webView->SetBackgroundColor(54, 41, 25);
        webView->SetToolbarShown(false);
        phone::WebViewEvents events;
        // The back key of a page without history closes the window; with history the page goes back.
        events.onBackKey = [self] {
            Notice* n = self.get();
            if (!n) return;
            // Only the flag is set here; hiding the page is left to Close, which returns early
            // without it.
            n->isClosedWebView = true;
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
        };
        events.onMessage = [self](const std::string& message) {
            Notice* n = self.get();
            // Messages other than "Close" are ignored. This path hides the page and does not ask
            // the stack to close the window.
            if (!n || message != "Close") return;
            SoundManager::PlayButtonClick();
            n->CloseWebView();
        };
        webView->SetEvents(std::move(events));
    }
    P::SetText(title, Locale::Text("공지 사항"));
    isOpened = true;
    url = address;
    isShow = true;
    isClosedWebView = false;
    Invoke("Notice.ShowPage", SHOW_DELAY, [self] {
        Notice* n = self.get();
        // A Hide or a closing during the delay clears isShow, and the page must then not appear.
        if (!n || !n->webView || !n->isShow) return;
        n->webView->Show(FADE);
        n->webView->Load(n->url);
    });
}

void Notice::CloseWebView() {
    if (isClosedWebView || !webView) return;
    isClosedWebView = true;
    HideWebView();
}

void Notice::HideWebView() {
    if (webView) webView->Hide(FADE);
    isShow = false;
}

void Notice::OnClick_Close() {
    SoundManager::PlayButtonClick();
    engine::Ref<Notice> self(this);
    Invoke("Notice.SetClosed", RELEASE_DELAY, [self] {
        if (Notice* n = self.get()) n->SetClosed();
    });
    // Sets isClosedWebView before the stack is asked to close, so Close passes its check if the
    // stack runs it. A second SetClosed from there does no harm, as it only clears the flag again.
    CloseWebView();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

void Notice::Hide() {
    // Cancelled by name, so that a pending SetClosed still runs.
    CancelInvoke("Notice.ShowPage");
    HideWebView();
}

void Notice::Close() {
    // Uses Existing so that closing some other window never creates a notice.
    Notice* n = Existing();
    if (!n || !n->isClosedWebView || !n->webView) return;
    n->HideWebView();
    engine::Ref<Notice> self(n);
    n->Invoke("Notice.SetClosed", RELEASE_DELAY, [self] {
        if (Notice* s = self.get()) s->SetClosed();
    });
}
