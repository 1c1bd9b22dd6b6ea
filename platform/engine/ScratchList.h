#pragma once
// A list borrowed for one walk from this thread's spare lists of its kind, handed back (emptied, its room
// kept) when the walk ends. Walks that copy what they go over run every frame and may nest (a callback
// starts another walk of the same kind): each borrows a list of its own, and none allocates once the
// spares have grown.
//
//   engine::ScratchList<engine::Ref<Npc>> walk;
//   walk->assign(npcs.begin(), npcs.end());
//   for (const auto& ref : *walk) ...
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ScratchList {
public:
    ScratchList() {
        if (!Spare().empty()) {
            list_ = std::move(Spare().back());
            Spare().pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        Spare().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> list_;
};

}  // namespace engine
