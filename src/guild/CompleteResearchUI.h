#pragma once
// The guild-research-completed notice. Only what the main screen, the system message and the research
// completion check ask of it so far: whether it is shown is answered by the side-notice registry, where
// the notice registers itself once it is built; until then a request to show it is only kept.
#include "ui/SideNotices.h"

class CompleteResearchUI {
public:
    static inline bool showRequested = false;  // the completion check asked for the notice
    static void Show() { showRequested = true; }
    static bool IsShow() { return SideNotices::IsShow(eSideNotice::CompleteResearch); }
    static void ShowShowContent(bool /*show*/) {}
};
