#pragma once
// The heartbeat's hand-over of the server's mails, exactly once whatever fails between granting and
// deleting: the save, the delete or the process itself.
//
//   1. Mails arrive: they are added to the local mail list and the state becomes Granted, with the local
//      mails as added (their time stamps make them recognisable in a stored record).
//   2. A save taken after that is stored: Saved. From here the record holds them for good.
//   3. DeleteMail, repeated until the server confirms it: None again.
//
// While Granted or Saved the heartbeat asks for no mails, so the server cannot hand the same ones out
// twice; the server deletes only mails it handed out, so one sent meanwhile waits for the next hand-over.
// The state lives in the settings store per account: a launch that finds Granted looks for the mails in
// the record it loaded (there: Saved; absent: the grant was lost with its process, and the server still
// holds them, so None and they come again).
#include <string>
#include <vector>

#include "server/eMailHandoverState.h"
#include "social/MailList.h"

class MailHandover {
public:
    // Loads the state of this account once per run (again after a change of account) and settles a
    // Granted left by an earlier launch against the loaded mail list.
    // Asked at every fixed step: the account already loaded returns here, without a call.
    void Resume(int userNo, const MailList& loadedMails) {
        if (userNo != 0 && resumedFor_ != userNo) Load(userNo, loadedMails);
    }
    bool IsResumedFor(int userNo) const { return resumedFor_ == userNo; }

    eMailHandoverState state() const { return state_; }
    bool CanTakeMails() const { return resumedFor_ != 0 && state_ == eMailHandoverState::None; }

    void SetGranted(const std::vector<MailInfo>& grantedMails);
    void SetSaved();
    void SetDeleted();

    void Forget();  // a new run: nothing loaded yet

    static std::string Key(int userNo);  // the settings key of an account's state

private:
    void Load(int userNo, const MailList& loadedMails);
    void Store() const;

    int resumedFor_ = 0;
    eMailHandoverState state_ = eMailHandoverState::None;
    std::vector<std::string> granted_;  // the granted local mails as record texts (Granted only)
};
