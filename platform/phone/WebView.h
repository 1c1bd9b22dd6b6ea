#pragma once
// An embedded web view, as a stand-in: it keeps what the game set (address, frame, colour, shown) and
// hands page messages, the back key and page loads back through engine::MainThread::Post.
// Main thread only. Events stop when the view is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "phone/Outcome.h"

namespace phone {

struct WebViewEvents {
    std::function<void(const std::string& message)> onMessage;  // the page sent a message
    std::function<void()> onBackKey;                            // the back key, while the page cannot go back
    std::function<void(const std::string& url)> onPageFinished;
    std::function<void(const std::string& url, const std::string& error)> onPageError;
};

class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void SetEvents(WebViewEvents events);
    void SetFrame(int x, int y, int width, int height);  // screen rectangle it covers
    void SetBackgroundColor(int r, int g, int b);
    void SetToolbarShown(bool shown);
    void Load(const std::string& url);  // answers with onPageFinished or onPageError (the load outcome)
    void Show(float fadeSeconds);
    void Hide(float fadeSeconds);
    bool CanGoBack() const { return history_.size() > 1; }
    void GoBack();

    bool isShown() const { return shown_; }
    const std::string& url() const { return url_; }
    int frameX() const { return x_; }
    int frameY() const { return y_; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    int backgroundR() const { return r_; }
    int backgroundG() const { return g_; }
    int backgroundB() const { return b_; }
    bool toolbarShown() const { return toolbar_; }
    float lastFadeSeconds() const { return fade_; }

    // Set by tests and the headless run: the page and the device.
    void ReceivePageMessage(const std::string& message);  // as if the page had sent it
    void PressBackKey();                                  // goes back in the page when it can
    static void SetLoadOutcome(Outcome outcome);          // for every view's later loads
    static WebView* Last();                               // the newest view that still exists
    static void Reset();                                  // default outcome

private:
    void Emit(std::function<void(WebViewEvents&)> fn, const Outcome& when);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    WebViewEvents events_;
    std::vector<std::string> history_;
    std::string url_;
    bool shown_ = false;
    bool toolbar_ = true;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    int r_ = 255, g_ = 255, b_ = 255;
    float fade_ = 0;
};

}  // namespace phone
