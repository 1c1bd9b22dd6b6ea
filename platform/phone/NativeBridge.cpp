/*
 * Keeps static ints and message receivers in one state object, and delivers native messages
 * through Later on the next frame start. Replacing the state also replaces its token, which
 * cancels messages still waiting.
 */
#include "phone/NativeBridge.h"

#include <map>
#include <memory>
#include <utility>

#include "phone/Later.h"

namespace phone {
namespace {

struct State {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::map<std::pair<std::string, std::string>, int> ints{{{"android.os.Build$VERSION", "SDK_INT"}, 33}};
    std::map<std::string, NativeReceiver> receivers;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::optional<int> NativeBridge::GetStaticInt(const std::string& className, const std::string& field) {
    // A find rather than operator[], so that asking for an unknown field does not add a zero entry
    // that later reads would report as known.
    auto it = S().ints.find({className, field});
    if (it == S().ints.end()) return std::nullopt;
    return it->second;
}

void NativeBridge::SetReceiver(const std::string& objectName, NativeReceiver receiver) {
    S().receivers[objectName] = std::move(receiver);
}

void NativeBridge::RemoveReceiver(const std::string& objectName) { S().receivers.erase(objectName); }

void NativeBridge::SetStaticInt(const std::string& className, const std::string& field, int value) {
    S().ints[{className, field}] = value;
}

void NativeBridge::SendFromNative(const std::string& objectName, const std::string& method, const std::string& message) {
    // The receiver is looked up on delivery: a message to an object that is gone by then is dropped.
    Later::Post(1, 0, S().alive, [objectName, method, message] {
        auto it = S().receivers.find(objectName);
        if (it == S().receivers.end()) return;
        NativeReceiver receiver = it->second;  // a copy: the receiver may remove itself
        receiver(method, message);
    });
}

// Messages queued before this expire with the old token; the receivers are gone and SDK_INT is 33
// again.
void NativeBridge::Reset() { S() = State{}; }

}  // namespace phone
