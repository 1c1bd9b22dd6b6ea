#pragma once
// The loop's safety net: an exception that escapes a behaviour's callback, a routine step, a delayed call or
// posted work is caught here, logged as one error line and the loop goes on. The same escape from the same
// place is logged once, not every frame. Outside input is checked where it enters; this only keeps a fault
// in one behaviour from taking the whole game down.
//
//   Escapes::Guard("Update", [&] { b->Update(); });
//   Escapes::Guard([&] { return "delayed call " + name; }, fn);   // a place named only when it threw
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Escapes {
public:
    template <class Where, class Fn>
    static void Guard(Where&& where, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Report(Name(where), e.what());
        } catch (...) {
            Report(Name(where), "an unknown error");
        }
    }

    static void Report(std::string_view where, std::string_view what);  // logs unless already logged
    static int Count();   // escapes caught since the last Reset (repeats included)
    static void Reset();  // forgets what was logged (Engine::Reset calls it)

private:
    template <class Where>
    static std::string Name(Where& where) {
        if constexpr (std::is_invocable_v<Where&>)
            return std::string(where());
        else
            return std::string(where);
    }
};

}  // namespace engine
