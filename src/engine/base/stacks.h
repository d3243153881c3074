// Two growable stacks: the word stack that holds a battle's animation steps, and the stack of ints on
// which the interpreter evaluates.
#pragma once

#include <span>
#include <vector>

namespace mirabolt {

// The word stack. Popping more than it holds is logged and gives 0.
void word_stack_init();
void word_stack_free();
void push_word(int value);
void push_dword(int value);
int pop_word();
int pop_dword();

// In bytes.
int word_stack_depth();

// A 32-bit value counted from the top, -1 being the topmost; 0 outside the stack.
int word_stack_peek(int index);

// `push` does not grow the stack: make room first with `intstack_reserve`.
struct IntStack {
    std::vector<int> storage;
    int depth = 0;
    int capacity = -1;  // -1 until created

    void push(int value) { storage[depth++] = value; }
    int pop() { return storage[--depth]; }
    std::span<const int> values() const { return std::span(storage).first(depth); }
};

void intstack_create(IntStack& stack);
void intstack_reserve(IntStack& stack, int count);
void intstack_destroy(IntStack& stack);

}  // namespace mirabolt
