#pragma once
// The window stack. Only what the server client needs so far: opening a window kind on top, asking which
// kind is on top, and closing the top one with a result for whoever opened it.
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "ui/iMessageBox.h"

class MessageBoxManager : public SingletonMono_Destroyable<MessageBoxManager> {
public:
    void Show(iMessageBox* caller, eMessageBoxType type);
    void CloseMessageBox(eMessageBoxResult result);

    bool IsShowMessageBox(eMessageBoxType type) const;  // the top window is of that kind
    bool IsActiveMessageBox() const { return !stack_.empty(); }
    eMessageBoxType currentMessageBoxType() const { return stack_.empty() ? eMessageBoxType::None : stack_.back().type; }

private:
    struct Entry {
        eMessageBoxType type;
        iMessageBox* caller;
    };
    std::vector<Entry> stack_;
};
