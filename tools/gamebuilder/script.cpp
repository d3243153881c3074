/*
 * Builds script trees: operators and statement functions return a node that holds copies of its
 * operands, and nothing is calculated here. The flow and math helpers turn an enumerator into the
 * node's value. A variable that is read becomes a Global or Local node, while one that is assigned
 * to or counts a loop goes in as its bare id. A node takes effect only once it is placed in a
 * block that ends up in a script.
 */
#include "gamebuilder/script.h"

#include "gamebuilder/record.h"

namespace gamebuilder::script {
namespace {

// clang-format off
enum class Flow { Do, Return = 3, If, Then, Else, For, While = 10, Break, Continue, Exit, ExitReturn, Switch };
// The position is the number stored in the script, so the order must stay. Random is 0, and Set,
// Increase and Decrease are 16 to 18, which the assembler tests for by number.
enum class Math {
    Random, Exponent, Mod, Divide, Multiply, Subtract, Add, Xor, Or, And, Equal, NotEqual, Less, Greater,
    AtMost, AtLeast, Set, Increase, Decrease, Not, LogicalAnd, LogicalOr, LogicalXor,
};
// clang-format on

Expr flow(Flow id, const Block& arguments) {
    return {Kind::Flow, number(id), arguments};
}

Expr math(Math id, const Block& operands) {
    return {Kind::Math, number(id), operands};
}

}  // namespace

Expr::Expr(int number) : kind(Kind::Number), value(number) {}
Expr::Expr(Kind of_kind, int of_value, std::vector<Expr> of_arguments)
    : kind(of_kind), value(of_value), arguments(std::move(of_arguments)) {}
// Declaring the copies rules out implicit moves, so handing an Expr on copies its whole subtree.
Expr::Expr(const Expr& other) = default;
Expr& Expr::operator=(const Expr& other) = default;
Expr::~Expr() = default;

// Ids from 0 up are globals. Id -3 is local 2, as -1 - (-3) = 2.
Variable::operator Expr() const {
    return id_ >= 0 ? Expr(Kind::Global, id_) : Expr(Kind::Local, -1 - id_);
}

// clang-format off
Expr Variable::operator=(const Expr& value) const { return math(Math::Set, {id_, value}); }
// Needed beside the Expr overload: otherwise, on a Variable that is not const, C++ would pick its
// own copy assignment and change which variable the object names.
Expr Variable::operator=(const Variable& other) const { return math(Math::Set, {id_, other}); }
// The target is passed as a number, not as a Global or Local node, which would read it.
Expr Variable::operator+=(const Expr& value) const { return math(Math::Increase, {id_, value}); }
Expr Variable::operator-=(const Expr& value) const { return math(Math::Decrease, {id_, value}); }

Variable global(int number) { return Variable(number); }
// Local 0 becomes -1, so that it differs from global 0.
Variable local(int number) { return Variable(-1 - number); }

// One operand must already be an Expr or a Variable. Between two plain ints C++ does the sum
// itself, and the result enters the tree as a number.
Expr operator+(const Expr& a, const Expr& b) { return math(Math::Add, {a, b}); }
Expr operator-(const Expr& a, const Expr& b) { return math(Math::Subtract, {a, b}); }
Expr operator*(const Expr& a, const Expr& b) { return math(Math::Multiply, {a, b}); }
Expr operator/(const Expr& a, const Expr& b) { return math(Math::Divide, {a, b}); }
Expr operator%(const Expr& a, const Expr& b) { return math(Math::Mod, {a, b}); }
Expr operator&(const Expr& a, const Expr& b) { return math(Math::And, {a, b}); }
Expr operator|(const Expr& a, const Expr& b) { return math(Math::Or, {a, b}); }
Expr operator^(const Expr& a, const Expr& b) { return math(Math::Xor, {a, b}); }
Expr operator==(const Expr& a, const Expr& b) { return math(Math::Equal, {a, b}); }
Expr operator!=(const Expr& a, const Expr& b) { return math(Math::NotEqual, {a, b}); }
Expr operator<(const Expr& a, const Expr& b) { return math(Math::Less, {a, b}); }
Expr operator>(const Expr& a, const Expr& b) { return math(Math::Greater, {a, b}); }
Expr operator<=(const Expr& a, const Expr& b) { return math(Math::AtMost, {a, b}); }
Expr operator>=(const Expr& a, const Expr& b) { return math(Math::AtLeast, {a, b}); }
// Overloaded, so C++ does not short-circuit: both sides are built into the tree.
Expr operator&&(const Expr& a, const Expr& b) { return math(Math::LogicalAnd, {a, b}); }
Expr operator||(const Expr& a, const Expr& b) { return math(Math::LogicalOr, {a, b}); }
Expr operator!(const Expr& a) { return math(Math::Not, {a}); }
// There is no operation for negation, so -x is stored as 0 - x.
Expr operator-(const Expr& a) { return 0 - a; }
Expr logical_xor(const Expr& a, const Expr& b) { return math(Math::LogicalXor, {a, b}); }
Expr power(const Expr& base, const Expr& exponent) { return math(Math::Exponent, {base, exponent}); }
Expr random_between(const Expr& low, const Expr& high) { return math(Math::Random, {low, high}); }

Expr do_(const Block& body) { return flow(Flow::Do, body); }
// The body is wrapped in a Do, so a loop has two arguments however long its body is.
Expr while_(const Expr& condition, const Block& body) { return flow(Flow::While, {condition, do_(body)}); }
Expr break_(const Expr& blocks) { return flow(Flow::Break, {blocks}); }
Expr continue_(const Expr& blocks) { return flow(Flow::Continue, {blocks}); }
Expr return_(const Expr& value) { return flow(Flow::Return, {value}); }
Expr exit_() { return flow(Flow::Exit, {}); }
Expr exit_returning(const Expr& value) { return flow(Flow::ExitReturn, {value}); }
// clang-format on

Expr if_(const Expr& condition, const Block& then, const Block& otherwise) {
    // There are three arguments even without an `otherwise`: the Else is then an empty block.
    return flow(Flow::If, {condition, flow(Flow::Then, then), flow(Flow::Else, otherwise)});
}

Expr for_(const Variable& counter, const Expr& first, const Expr& last, const Block& body) {
    return for_(counter, first, last, 1, body);
}

Expr for_(const Variable& counter, const Expr& first, const Expr& last, const Expr& step, const Block& body) {
    // The counter is passed by id, so local 0 goes in as the number -1.
    return flow(Flow::For, {counter.id(), first, last, step, do_(body)});
}

// The last block runs when nothing matches, so there always is one.
Expr switch_(const Expr& value, const std::vector<Case>& cases, const Block& otherwise) {
    // The arguments lie flat: the value, then for each case its values and one Do, then the last
    // Do. Cases {1, 2} with body A and {3} with body B give: value, 1, 2, A, 3, B, otherwise.
    Block arguments = {value};
    for (const Case& one : cases) {
        arguments.insert(arguments.end(), one.values.begin(), one.values.end());
        arguments.push_back(do_(one.body));
    }
    arguments.push_back(do_(otherwise));
    return flow(Flow::Switch, arguments);
}

Expr table_text(std::string_view text) {
    // The 0 only holds the place; the assembler writes the text's real place when it meets the
    // node.
    Expr place = 0;
    place.text = text;
    return place;
}

Expr set_string(const Expr& string, std::string_view text) {
    // The name is looked up while the tree is being built, so an unknown one throws here and not
    // in encode.
    return cmd("set string from table", string, table_text(text));
}

Expr append_string(const Expr& string, std::string_view text) {
    return cmd("append string from table", string, table_text(text));
}

}  // namespace gamebuilder::script
