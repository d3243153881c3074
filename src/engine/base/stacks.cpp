/*
 * Keeps one shared stack of bytes, and grows and resets the stacks of ints that callers pass in.
 * Words and double words lie on the byte stack with no mark of their size, so pops must mirror the
 * pushes. Both kinds of stack ask for memory through `try_reserve`, which turns a failed
 * allocation into false and leaves the contents as they were.
 */
#include "engine/base/stacks.h"

#include <cstdint>
#include <new>

#include "engine/base/bytes.h"
#include "engine/base/debug_log.h"

namespace mirabolt {
namespace {

constexpr std::size_t word_stack_step = 32768;

constexpr int intstack_step = 512;
constexpr int intstack_headroom = 4;
constexpr int intstack_double_step_above = 2048;

using WordStack = Bytes;
WordStack word_stack;

template <class Vector>
bool try_reserve(Vector& vector, std::size_t size) {
    try {
        vector.reserve(size);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The lowest byte goes first: 0x1234 pushed as a word lies as 0x34, 0x12. Without memory the whole
// value is dropped.
void push_bytes(int value, std::size_t count) {
    const bool full = word_stack.capacity() - word_stack.size() < count;
    if (full && !try_reserve(word_stack, word_stack.capacity() + word_stack_step)) {
        debug("stack: out of memory");
        return;
    }
    for (std::size_t i = 0; i < count; ++i) word_stack.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

int pop_bytes(int count) {
    const int depth = word_stack_depth() - count;
    if (depth < 0) {
        debug("underflow");
        return 0;
    }
    const int value = dword_at(word_stack, depth);
    word_stack.resize(depth);
    return value;
}

}  // namespace

void word_stack_init() {
    word_stack.clear();
    if (!try_reserve(word_stack, word_stack_step)) debug("Not enough memory for stack");
}

void word_stack_free() {
    word_stack = WordStack();
}

void push_word(int value) {
    push_bytes(value, 2);
}

void push_dword(int value) {
    push_bytes(value, 4);
}

int pop_word() {
    return to_word(pop_bytes(2));
}

int pop_dword() {
    return pop_bytes(4);
}

int word_stack_depth() {
    return size_of(word_stack);
}

int word_stack_peek(int index) {
    // With 12 bytes on the stack, index -1 gives offset 8. The 64-bit sum keeps a far index from
    // overflowing.
    const std::int64_t offset = word_stack_depth() + std::int64_t{4} * index;
    return offset < 0 ? 0 : dword_at(word_stack, offset);
}

void intstack_create(IntStack& stack) {
    stack = {std::vector<int>(intstack_step), 0, intstack_step - intstack_headroom};
}

// Grows until `capacity` exceeds depth plus count: from 508, depth 500 and count 10 give 1020.
// Beyond 2048 a step counts double, so 2044 becomes 3068.
void intstack_reserve(IntStack& stack, int count) {
    std::int64_t capacity = stack.capacity;
    while (std::int64_t{count} + stack.depth >= capacity) {
        capacity += intstack_step;
        if (capacity > intstack_double_step_above) capacity += intstack_step;
    }
    if (capacity == stack.capacity || capacity > int_max) return;
    if (!try_reserve(stack.storage, capacity + intstack_headroom)) return;
    stack.storage.resize(capacity + intstack_headroom);
    // Set only once the storage has grown, so a failed reservation changes nothing.
    stack.capacity = static_cast<int>(capacity);
}

void intstack_destroy(IntStack& stack) {
    stack = {};
}

}  // namespace mirabolt
