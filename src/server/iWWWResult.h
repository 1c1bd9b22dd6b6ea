#pragma once
// The receiver of a server reply. OnResult runs once per request on the main thread with the request
// type, the outcome and the data: the decoded reply record (typed reply, OK) or the reply text.
//
//   void OnResult(eServerAPIType api, eServerResult r, const std::any& data) override {
//       if (auto* rec = WWWRecord<CheckConnectClass>(data)) { ... }
//       std::string text = WWWText(data);
//   }
//
// A receiver destroyed while its request is in flight is never called: the request layer holds it
// through the life token below, never through a bare pointer.
#include <any>
#include <memory>
#include <string>

#include "server/eServerAPIType.h"
#include "server/eServerResult.h"

class iWWWResult {
public:
    iWWWResult() : life_(std::make_shared<char>(0)) {}
    iWWWResult(const iWWWResult&) : life_(std::make_shared<char>(0)) {}
    iWWWResult& operator=(const iWWWResult&) { return *this; }
    virtual ~iWWWResult() = default;

    virtual void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) = 0;

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;  // expires with the receiver
};

// The record of a typed reply, or nullptr when data holds something else.
template <class T>
const T* WWWRecord(const std::any& data) {
    return std::any_cast<T>(&data);
}

// The text of a text reply or an error; "" when data holds a record or nothing.
inline std::string WWWText(const std::any& data) {
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    return {};
}
