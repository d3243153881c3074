/*
 * Writes animation ops onto the word stack as plain numbers, and turns over, pops or discards the
 * words above a mark. The `anim_` functions go through `emit`, which fixes the order in which the
 * player has to take the operands. Since a stack gives back its last word first, a finished
 * program must be reversed once, after its last op is written and before its first word is popped.
 */
#include "battle/anim_ops.h"

#include <vector>

#include "engine/base/stacks.h"

namespace mirabolt {
namespace {

// Depths and marks are counted in units of which one word takes two.
constexpr int word_size = 2;

// The fold pushes from left to right, with flags and enums turned into numbers: `anim_wait(5)`
// leaves 13, then 5 on top.
template <class... Operands>
void emit(AnimOp op, Operands... operands) {
    push_word(to_int(op));
    (push_word(static_cast<int>(operands)), ...);
}

bool has_word_above(int mark) {
    return word_stack_depth() - mark >= word_size;
}

}  // namespace

void anim_end() {
    emit(AnimOp::End);
}

void anim_wait(int ticks) {
    emit(AnimOp::Wait, ticks);
}

void anim_wait_moves() {
    emit(AnimOp::WaitMoves);
}

void anim_sound(int effect) {
    emit(AnimOp::Sound, effect);
}

void anim_inflict(int target, int last_target_index) {
    emit(AnimOp::Inflict, target, last_target_index);
}

void anim_show(int slot) {
    emit(AnimOp::Show, slot);
}

void anim_hide(int slot) {
    emit(AnimOp::Hide, slot);
}

void anim_set_frame(int slot, int frame) {
    emit(AnimOp::SetFrame, slot, frame);
}

void anim_set_flip(int slot, bool flipped) {
    emit(AnimOp::SetFlip, slot, flipped);
}

void anim_toggle_walk(int slot) {
    emit(AnimOp::ToggleWalk, slot);
}

void anim_place(int slot, PixelOffset position, bool flipped) {
    emit(AnimOp::Place, slot, position.x, position.y, flipped);
}

void anim_set_z(int slot, int z) {
    emit(AnimOp::SetZ, slot, z);
}

void anim_centre_on(int slot, int reference, PixelOffset offset) {
    emit(AnimOp::CentreOn, slot, reference, offset.x, offset.y);
}

void anim_align(int slot, int reference, AnimEdge edge, int offset) {
    emit(AnimOp::Align, slot, reference, edge, offset);
}

void anim_attach(int slot, int reference, bool right, bool bottom, PixelOffset offset) {
    emit(AnimOp::Attach, slot, reference, right, bottom, offset.x, offset.y);
}

void anim_move_by(int slot, int steps_x, int steps_y, int speed_x, int speed_y) {
    emit(AnimOp::MoveBy, slot, steps_x, steps_y, speed_x, speed_y);
}

void anim_move_to(int slot, PixelOffset position, int ticks_x, int ticks_y) {
    emit(AnimOp::MoveTo, slot, position.x, position.y, ticks_x, ticks_y);
}

void anim_move_z(int slot, int steps, int speed) {
    emit(AnimOp::MoveZ, slot, steps, speed);
}

void anim_move_steps(int slot, int steps_x, int steps_y, int ticks_x, int ticks_y) {
    emit(AnimOp::MoveSteps, slot, steps_x, steps_y, ticks_x, ticks_y);
}

// The words come off top first and go back in that order. A program written as 13, 5, 0 is read
// off as 0, 5, 13, which leaves 13 on top. A second call would undo the first.
void reverse_anim_ops(int mark) {
    std::vector<int> words;
    while (has_word_above(mark)) words.push_back(pop_word());
    for (int word : words) push_word(word);
}

int pop_anim_word(int mark) {
    return has_word_above(mark) ? pop_word() : 0;
}

void discard_anim_ops(int mark) {
    while (has_word_above(mark)) pop_word();
}

}  // namespace mirabolt
