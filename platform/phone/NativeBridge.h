#pragma once
// Calls into the phone's own code, as a stand-in: static int fields read by class and field name, and
// messages the native side sends to a receiver by object and method name (delivered on the main thread
// through engine::MainThread::Post). Main thread only.
#include <functional>
#include <optional>
#include <string>

namespace phone {

using NativeReceiver = std::function<void(const std::string& method, const std::string& message)>;

class NativeBridge {
public:
    // The value of a static int field; nullopt when the class or field is unknown.
    // Known from the start: "android.os.Build$VERSION" "SDK_INT" = 33.
    static std::optional<int> GetStaticInt(const std::string& className, const std::string& field);

    static void SetReceiver(const std::string& objectName, NativeReceiver receiver);  // replaces any earlier one
    static void RemoveReceiver(const std::string& objectName);

    // Set by tests and the headless run: what the native side holds and sends.
    static void SetStaticInt(const std::string& className, const std::string& field, int value);
    static void SendFromNative(const std::string& objectName, const std::string& method, const std::string& message);
    static void Reset();
};

}  // namespace phone
