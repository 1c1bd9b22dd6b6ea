#include "ui/SideNotices.h"

#include <array>

namespace {

std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(eSideNotice::Max)>& Mains() {
    static std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(eSideNotice::Max)> mains;
    return mains;
}

bool InRange(eSideNotice notice) { return static_cast<int>(notice) >= 0 && notice < eSideNotice::Max; }

}  // namespace

void SideNotices::Register(eSideNotice notice, engine::GameObject* main) {
    if (InRange(notice)) Mains()[static_cast<size_t>(notice)] = main;
}

bool SideNotices::IsShow(eSideNotice notice) {
    if (!InRange(notice)) return false;
    const engine::GameObject* main = Mains()[static_cast<size_t>(notice)].get();
    return main && main->activeSelf();
}

int SideNotices::CountShown(std::initializer_list<eSideNotice> notices) {
    int n = 0;
    for (eSideNotice notice : notices) n += IsShow(notice) ? 1 : 0;
    return n;
}
