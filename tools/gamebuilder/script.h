// A script assembler. Expressions are built, not evaluated, so that a script reads like one:
//
//     using namespace gamebuilder::script;
//     const Variable i = local(0), sum = global(1);
//     game.general.new_game_script = game.add_script({
//         for_(i, 1, 10, {sum += i * 3}),
//         if_(sum > 100 && !cmd("check tag", 5), {cmd("show text box", 1), cmd("wait for text box")}),
//     });
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {
namespace script {

enum class Kind { Noop, Number, Flow, Global, Local, Math, Command, Call };

// Any tree at all can be made of these, also one that no compiler would write.
struct [[nodiscard]] Expr {
    Expr(int number);
    Expr(Kind of_kind, int of_value, std::vector<Expr> of_arguments = {});
    Expr(const Expr& other);
    Expr& operator=(const Expr& other);
    ~Expr();

    Kind kind;
    int value;
    std::vector<Expr> arguments;
    std::optional<std::string> text;  // the value is this text's place in the string table
};

using Block = std::vector<Expr>;

// Assigning to one gives the statement that does it.
class Variable {
public:
    explicit Variable(int id) : id_(id) {}
    Variable(const Variable&) = default;

    operator Expr() const;
    Expr operator=(const Expr& value) const;
    Expr operator=(const Variable& other) const;
    Expr operator+=(const Expr& value) const;
    Expr operator-=(const Expr& value) const;

    // A global's number, or -1 for local 0, -2 for local 1...
    int id() const { return id_; }

private:
    int id_;
};

Variable global(int number);
// A script's arguments are its first locals.
Variable local(int number);

Expr operator+(const Expr& a, const Expr& b);
Expr operator-(const Expr& a, const Expr& b);
Expr operator*(const Expr& a, const Expr& b);
Expr operator/(const Expr& a, const Expr& b);
Expr operator%(const Expr& a, const Expr& b);
Expr operator&(const Expr& a, const Expr& b);
Expr operator|(const Expr& a, const Expr& b);
Expr operator^(const Expr& a, const Expr& b);
Expr operator==(const Expr& a, const Expr& b);
Expr operator!=(const Expr& a, const Expr& b);
Expr operator<(const Expr& a, const Expr& b);
Expr operator>(const Expr& a, const Expr& b);
Expr operator<=(const Expr& a, const Expr& b);
Expr operator>=(const Expr& a, const Expr& b);
Expr operator&&(const Expr& a, const Expr& b);
Expr operator||(const Expr& a, const Expr& b);
Expr operator!(const Expr& a);
Expr operator-(const Expr& a);
Expr logical_xor(const Expr& a, const Expr& b);
Expr power(const Expr& base, const Expr& exponent);
Expr random_between(const Expr& low, const Expr& high);

struct Case {
    Block values;
    Block body;
};

Expr do_(const Block& body);
Expr if_(const Expr& condition, const Block& then, const Block& otherwise = {});
Expr while_(const Expr& condition, const Block& body);
Expr for_(const Variable& counter, const Expr& first, const Expr& last, const Block& body);
Expr for_(const Variable& counter, const Expr& first, const Expr& last, const Expr& step, const Block& body);
Expr switch_(const Expr& value, const std::vector<Case>& cases, const Block& otherwise = {});
Expr break_(const Expr& blocks = 1);
Expr continue_(const Expr& blocks = 1);
// Sets the script's result; unlike the two after it, it does not end the script.
Expr return_(const Expr& value);
Expr exit_();
Expr exit_returning(const Expr& value);

// Case and blanks in the name do not matter. An unknown name throws.
int command_id(std::string_view name);

template <class... Arguments>
Expr cmd(int id, const Arguments&... arguments) {
    return Expr(Kind::Command, id, Block{Expr(arguments)...});
}

template <class... Arguments>
Expr cmd(std::string_view name, const Arguments&... arguments) {
    return cmd(command_id(name), arguments...);
}

template <class... Arguments>
Expr call_script(int id, const Arguments&... arguments) {
    return Expr(Kind::Call, id, Block{Expr(arguments)...});
}

// Puts the text into the script's string table and stands for its place there.
Expr table_text(std::string_view text);
Expr set_string(const Expr& string, std::string_view text);
Expr append_string(const Expr& string, std::string_view text);

}  // namespace script

struct Script {
    std::string name;
    int arguments = 0;
    script::Block body;
    std::optional<int> locals;  // unset: as many as the body uses
    int format = 1;             // 0 has 16-bit words, and no string table
    std::optional<Bytes> file;  // written in place of all the above
};

// The compiled file.
Bytes encode(const Script& script);

// Records name a trigger by `trigger_id` of its number, in place of a script.
struct Trigger {
    std::string name;
    int script = 0;
};

constexpr int trigger_id(int number) {
    return 16384 + number;
}

// Also the form of a record of the list of script names.
Bytes encode(const Trigger& trigger);

}  // namespace gamebuilder
