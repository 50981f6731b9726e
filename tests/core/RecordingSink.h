#pragma once

#include "core/MessageSink.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// A message sink for tests: records every message and installs itself for its lifetime. A question takes
// the next answer the test gave; a question nobody expected fails the test and is cancelled.
class RecordingSink : public MessageSink {
public:
    struct Message {
        Kind kind;
        std::string text;
    };

    RecordingSink() { MessageSink::install(this); }
    ~RecordingSink() override { MessageSink::install(nullptr); }
    RecordingSink(const RecordingSink &) = delete;
    RecordingSink &operator=(const RecordingSink &) = delete;

    void show(Kind kind, const std::string &text) override { messages.push_back({kind, text}); }
    Answer askSaveDiscardCancel(const std::string &text) override
    {
        questions.push_back(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return Answer::Cancel;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The only message's text, or a description of what was recorded instead.
    std::string only() const
    {
        if (messages.size() == 1)
            return messages.front().text;
        return "<" + std::to_string(messages.size()) + " messages>";
    }

    std::vector<Message> messages;
    std::vector<std::string> questions;
    std::deque<Answer> answers;
};
