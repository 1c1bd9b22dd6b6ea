#pragma once
// Runs a list of handlers. The list is copied first: a handler may add or remove handlers, or destroy the
// object that holds the list.
#include <functional>
#include <type_traits>
#include <vector>

namespace widgets {

template <class... Args>
void CallHandlers(const std::vector<std::function<void(Args...)>>& handlers, std::type_identity_t<Args>... args) {
    auto copy = handlers;
    for (auto& fn : copy)
        if (fn) fn(args...);
}

// The same, with the class's `current` pointing at the sender while they run.
template <class T>
void CallHandlersAs(T*& current, std::type_identity_t<T>* sender, const std::vector<std::function<void()>>& handlers) {
    T* previous = current;
    current = sender;
    CallHandlers(handlers);
    current = previous;
}

}  // namespace widgets
