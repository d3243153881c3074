// The little language that attacks are animated in. A program lies on the word stack, above the battle's
// mark: each op is its code, then its operands. Every `anim_` function writes one op.
#pragma once

#include "gamedata/game_types.h"

namespace mirabolt {

enum class AnimOp {
    End = 0,
    MoveBy = 2,
    Place = 3,
    Show = 5,
    Hide = 6,
    SetFrame = 7,
    MoveTo = 8,
    WaitMoves = 9,
    Inflict = 10,
    SetZ = 11,
    Wait = 13,
    ToggleWalk = 14,
    MoveZ = 15,
    Sound = 16,
    Align = 17,
    CentreOn = 18,
    Attach = 19,
    MoveSteps = 20,
    SetFlip = 21,
};

enum class AnimEdge { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// Sends everyone home.
void anim_end();

void anim_wait(int ticks);
void anim_wait_moves();
void anim_sound(int effect);
void anim_inflict(int target, int last_target_index);

void anim_show(int slot);
void anim_hide(int slot);
void anim_set_frame(int slot, int frame);
void anim_set_flip(int slot, bool flipped);
void anim_toggle_walk(int slot);

// These take effect at once.
void anim_place(int slot, PixelOffset position, bool flipped);
void anim_set_z(int slot, int z);
void anim_centre_on(int slot, int reference, PixelOffset offset);
// Lines one edge up with the same edge of the reference.
void anim_align(int slot, int reference, AnimEdge edge, int offset);
// The same for a corner: the top left one, unless told otherwise.
void anim_attach(int slot, int reference, bool right, bool bottom, PixelOffset offset);

// These start a move, which goes on while later ops are played.
void anim_move_by(int slot, int steps_x, int steps_y, int speed_x, int speed_y);
void anim_move_to(int slot, PixelOffset position, int ticks_x, int ticks_y);
void anim_move_z(int slot, int steps, int speed);
// Without `steps_y` the slot keeps the horizontal speed of its last move, and the jump depends on that.
void anim_move_steps(int slot, int steps_x, int steps_y, int ticks_x, int ticks_y);

inline void anim_move_to(int slot, PixelOffset position, int ticks) {
    anim_move_to(slot, position, ticks, ticks);
}

// Turns the program over, so that it pops in the order it was written.
void reverse_anim_ops(int mark);

// Never pops below the mark: there every word is 0, which is `AnimOp::End`.
int pop_anim_word(int mark);
void discard_anim_ops(int mark);

}  // namespace mirabolt
