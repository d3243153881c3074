// A script command is a row of a table: its id, its name and a handler, which is given the call.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/numbers.h"
#include "script/interpreter.h"

namespace mirabolt {

// Any argument may be any int, and there may be too few or too many of them. The answer is 0 until given.
class Call {
public:
    Call(std::string_view name, std::span<const int> arguments) : name_(name), arguments_(arguments) {}

    // For the debug log.
    std::string_view name() const { return name_; }

    int arg_count() const { return size_of(arguments_); }
    int arg(int n, int when_missing = 0) const { return n < arg_count() ? arguments_[n] : when_missing; }
    bool flag(int n) const { return arg(n) != 0; }

    // The argument if it lies in low..high. Given a word for what it is, one that does not is logged.
    std::optional<int> arg_in(int n, int low, int high) const;
    std::optional<int> arg_in(int n, int low, int high, std::string_view what) const;

    void answer(int value) { outcome_.result = value; }
    void answer_truth(bool truth) { answer(truth ? 1 : 0); }
    // Whatever is looked for and not found is -1 to a script.
    void answer_found(std::optional<int> found) { answer(found.value_or(-1)); }
    // Scripts compare exactly, and expect -1 for yes from a few commands.
    void answer_negative_truth(bool truth) { answer(truth ? -1 : 0); }

    // The script stops at this command until its test in waits.cpp passes, which also gives the answer.
    void enter_wait_state(int waitarg = 0) {
        outcome_.waits = true;
        outcome_.waitarg = waitarg;
    }

    const CommandOutcome& outcome() const { return outcome_; }

private:
    std::string_view name_;
    std::span<const int> arguments_;
    CommandOutcome outcome_;
};

struct Command {
    int id;
    std::string_view name;
    void (*handler)(Call& call);
};

using CommandTable = std::span<const Command>;

}  // namespace mirabolt
