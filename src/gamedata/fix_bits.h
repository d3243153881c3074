// One-time repairs that have no format version of their own. "fixbits.bin" records which were made.
#pragma once

namespace mirabolt {

enum class Fix {
    AttackItemCosts = 0,
    HeroHandPoints = 1,
    StunCancelsAttack = 2,
    DefaultDissolve = 3,
    EnemyDissolves = 4,
    PushedNpcs = 5,
    LastItem = 6,
    BlankDoorLinks = 7,
    MenuSounds = 8,
    MoreNpcDefinitions = 9,
    HeroPortraits = 10,
    TextBoxPortraits = 11,
};

bool fixbit_done(Fix fix);
bool mark_fixbit(Fix fix, bool done);

// Makes those that the opened game lacks, in order. Stops, and gives false, when a lump cannot be written.
bool apply_missing_fixes();

}  // namespace mirabolt
