#pragma once
// The review prompt. Only what the main screen and the system message ask of it so far; whether it is
// shown is answered by the side-notice registry, where the prompt registers itself once it is built.
#include "ui/SideNotices.h"

class ReviewUI {
public:
    static bool IsShow() { return SideNotices::IsShow(eSideNotice::Review); }
    static void Hide() {}  // the prompt and its wish to be shown go once it is built
    static void ShowShowContent(bool /*show*/) {}
};
