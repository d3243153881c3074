// A script's code, checked once when it loads so that running it needs no checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/records.h"
#include "script/statements.h"

namespace mirabolt {

// What evaluating the statement at a position takes.
enum class Shape : std::uint8_t {
    Unreached,  // no path from the root leads here
    Number,
    Global,
    Local,
    Compound,
    Damaged,
};

enum class Damage : std::uint8_t {
    None,
    IllegalKind,
    IllegalGlobal,
    IllegalLocal,
    CutShort,
    ArgumentCount,
    ArgumentPosition,
    ContainsItself,
    Overlaps,
};

struct StatementNote {
    Shape shape = Shape::Unreached;
    Damage damage = Damage::None;
    bool lazy = false;    // decides after each argument whether to evaluate the next
    bool shared = false;  // an argument in more than one place
};

constexpr int root_position = 0;

// Damage is only noted here, and reported if the script gets that far: a game may well work without ever
// reaching it. Whatever is reached through undamaged statements lies within the code, and is finite.
class ScriptCode {
public:
    ScriptCode(Words words, int vars);

    WordView words() const { return words_; }
    int size() const { return size_of(words_); }
    int vars() const { return vars_; }

    // For any position: words outside the code read as 0.
    ScriptStatement statement_or_noop(int pos) const;
    bool is_runnable(int pos) const {
        return is_index_of(notes_, pos) && notes_[pos].shape == Shape::Compound;
    }
    std::string describe_damage(int pos, int script_id) const;

    // For positions that have been reached.
    const StatementNote& note(int pos) const { return notes_[pos]; }
    int value(int pos) const { return words_[pos + 1]; }

    // For compound statements.
    ScriptStatement statement(int pos) const {
        return {static_cast<StatementKind>(words_[pos]), words_[pos + 1], words_[pos + 2]};
    }
    int argument(int pos, int number) const { return words_[pos + statement_head_words + number]; }
    WordView arguments(int pos) const { return words().subspan(pos + statement_head_words, words_[pos + 2]); }

    // Each comes after the statement that it was first reached from.
    const std::vector<int>& compound_statements() const { return compound_statements_; }

    // No run of the script puts more cells on the value stack.
    int stack_need() const { return stack_need_; }

private:
    void walk_from_root();
    void inspect(int pos);
    Damage find_damage(int pos) const;

    Words words_;
    int vars_;
    std::vector<StatementNote> notes_;
    std::vector<int> compound_statements_;
    int argument_total_ = 0;
    int stack_need_ = 0;
};

}  // namespace mirabolt
