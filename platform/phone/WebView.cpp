/*
 * Stores what the game sets on a view and turns page loads, messages and the back key into events
 * delivered through Later. Each view owns a token that ends its waiting events when it is
 * destroyed. The load outcome and the list of living views are shared by all views.
 */
#include "phone/WebView.h"

#include <algorithm>

#include "phone/Later.h"

namespace phone {
namespace {
Outcome g_loadOutcome;
std::vector<WebView*> g_views;  // living views, oldest first
}  // namespace

WebView::WebView() { g_views.push_back(this); }

WebView::~WebView() { std::erase(g_views, this); }

void WebView::SetEvents(WebViewEvents events) { events_ = std::move(events); }

void WebView::SetFrame(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void WebView::SetBackgroundColor(int r, int g, int b) {
    r_ = r;
    g_ = g;
    b_ = b;
}

void WebView::SetToolbarShown(bool shown) { toolbar_ = shown; }

void WebView::Emit(std::function<void(WebViewEvents&)> fn, const Outcome& when) {
    // The delivery below captures a plain `this`; the token dies with the view, so Later drops the
    // work before that pointer is used.
    std::weak_ptr<void> alive = alive_;
    Later::Post(when, alive, [this, fn = std::move(fn)] {
        WebViewEvents events = events_;  // a copy: a handler may replace them or destroy the view
        fn(events);
    });
}

void WebView::Load(const std::string& url) {
    url_ = url;
    history_.push_back(url);
    // Taken now, so changing the shared outcome later does not affect a load already under way.
    Outcome outcome = g_loadOutcome;
    Emit(
        [url, outcome](WebViewEvents& e) {
            if (outcome.result == Result::Succeed) {
                if (e.onPageFinished) e.onPageFinished(url);
            } else if (e.onPageError) {
                e.onPageError(url, outcome.error.empty() ? "Page failed to load" : outcome.error);
            }
        },
        outcome);
}

void WebView::Show(float fadeSeconds) {
    shown_ = true;
    fade_ = fadeSeconds;
}

void WebView::Hide(float fadeSeconds) {
    shown_ = false;
    fade_ = fadeSeconds;
}

void WebView::GoBack() {
    if (!CanGoBack()) return;
    // The last entry is the current page: a, b becomes a. No load is started, so no page event
    // follows.
    history_.pop_back();
    url_ = history_.back();
}

void WebView::ReceivePageMessage(const std::string& message) {
    Emit(
        [message](WebViewEvents& e) {
            if (e.onMessage) e.onMessage(message);
        },
        Outcome{});
}

void WebView::PressBackKey() {
    // A key press used for going back in the page sends no event; onBackKey comes only when one
    // page or none is left.
    if (CanGoBack()) {
        GoBack();
        return;
    }
    Emit(
        [](WebViewEvents& e) {
            if (e.onBackKey) e.onBackKey();
        },
        Outcome{});
}

void WebView::SetLoadOutcome(Outcome outcome) { g_loadOutcome = std::move(outcome); }
WebView* WebView::Last() { return g_views.empty() ? nullptr : g_views.back(); }
// Living views, their handlers and their waiting events are left as they are.
void WebView::Reset() { g_loadOutcome = Outcome{}; }

}  // namespace phone
