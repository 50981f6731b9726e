#include "core/MessageSink.h"

#include <cstdio>

namespace {

class StandardErrorSink : public MessageSink {
public:
    void show(Kind kind, const std::string &text) override
    {
        const char *prefix = kind == Kind::Error ? "Error: " : kind == Kind::Warning ? "Warning: " : "";
        std::string lines = text;
        for (char &c : lines)
            if (c == '\r')
                c = '\n';
        std::fprintf(stderr, "%s%s\n", prefix, lines.c_str());
    }
    // Nobody is there to answer: nothing is discarded.
    Answer askSaveDiscardCancel(const std::string &text) override
    {
        show(Kind::Warning, text);
        return Answer::Cancel;
    }
};

} // namespace

MessageSink &MessageSink::platformDefault()
{
    static StandardErrorSink standardError;
    return standardError;
}

void InfoOKDialog(const std::string &text) { MessageSink::current().show(MessageSink::Kind::Information, text); }
void InfoErrorDialog(const std::string &text) { MessageSink::current().show(MessageSink::Kind::Error, text); }
void InfoWarningDialog(const std::string &text) { MessageSink::current().show(MessageSink::Kind::Warning, text); }
MessageSink::Answer SaveDiscardCancelDialog(const std::string &text)
{
    return MessageSink::current().askSaveDiscardCancel(text);
}
