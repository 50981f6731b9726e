#pragma once

#include "core/ReplaceableService.h"

#include <string>

// Where every message of the program goes: the program shows modal boxes, the headless runner prints them,
// a test records them. One sink is installed per process; until one is, messages go to standard error.
class MessageSink : public ReplaceableService<MessageSink> {
public:
    enum class Kind { Information, Error, Warning };
    enum class Answer { Save, Discard, Cancel };

    virtual ~MessageSink() = default;
    // A "\r" in the text starts a new line. Returns when the user has closed the message.
    virtual void show(Kind kind, const std::string &text) = 0;
    // A question with the buttons Save, Discard and Cancel. Returns the user's answer; a question closed
    // without one is Cancel.
    virtual Answer askSaveDiscardCancel(const std::string &text) = 0;
    // The standard-error sink used while no other is installed.
    static MessageSink &platformDefault();
};

void InfoOKDialog(const std::string &text);
void InfoErrorDialog(const std::string &text);
void InfoWarningDialog(const std::string &text);
MessageSink::Answer SaveDiscardCancelDialog(const std::string &text);
