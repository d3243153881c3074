// The input is a compiled script, which a small game starts with.

#include "gamebuilder/record.h"
#include "harness/playing.h"
#include "harness/rich_game.h"
#include "harness/target.h"

namespace mirabolt::fuzz {
namespace {

using namespace gb::script;

constexpr int frames = 6;
constexpr int tried_script = 1;
constexpr int sum_script = 2;

// Leaves the tried script out; try_input adds it for each input. New games and key presses both
// start it, so it can run more than once.
gb::Lumps make_game() {
    gb::Game game;
    game.general.bits = {gb::GameBit::SkipTitle, gb::GameBit::SkipLoadMenu};
    game.general.new_game_script = game.maps[0].on_key_script = tried_script;
    // Waits one tick or none, by the second argument: the nested call in the seeds gets 2 + 3 = 5,
    // then 1 + 5 = 6, and waits 1 both times.
    game.scripts[sum_script] = {.arguments = 2,
                                .body = {cmd("wait", local(1) % 2), return_(local(0) + local(1))}};
    return game.lumps();
}

// In the second script do_ counts as a loop, so continue_(2) and break_(2) act on the while_
// around it: n goes 4, 3, 2, 1 and the loop ends. The sixth calls itself until the sum is 3.
std::vector<Block> sound_scripts() {
    const Variable i = local(0), n = local(1), sum = global(7);
    return {
        {for_(i, 1, 9, 2, {sum += i * 3, if_(sum > 20 && !n, {break_()}, {continue_()})}), return_(sum)},
        {n = 5, while_(n > 0, {n -= 1, do_({if_(n == 3, {continue_(2)}), if_(n < 2, {break_(2)})})})},
        {switch_(random_between(1, 4), {{{1, 2}, {sum = 1}}, {{3}, {exit_()}}}, {exit_returning(9)})},
        {n = power(2, 9) / 3 % 5, sum = (n & 6) | (n ^ 3), i = logical_xor(n <= 1, n >= 2) || n != sum},
        {sum = call_script(sum_script, 1, call_script(sum_script, 2, 3)),
         cmd("run script by id", sum_script, 4, 5)},
        {if_(sum < 3, {sum += 1, call_script(tried_script, sum)}), cmd("wait for key", 4), cmd("wait", 1)},
        {cmd("set timer", 0, 1, 1, tried_script), cmd("show text box", 1), cmd("walk hero", 0, 1, 1)},
    };
}

}  // namespace

void try_input(ByteView input) {
    static const gb::Lumps game = make_game();
    // A copy, because appending would otherwise pile up scripts in the shared game.
    gb::Lumps lumps = game;
    gb::append(lumps["game.vxp"],
               gb::archive_of({{std::to_string(tried_script) + ".vxz", Bytes(input.begin(), input.end())}}));

    // The script's own size chooses the keys, so that some runs are watched in the debugger.
    Step keys{};
    put_dword(keys, 4, size_of(input));
    Scratch scratch;
    play(scratch, scratch.place("games/quest.rpg", gb::archive_of(lumps)), keys, frames);
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    for (const Block& body : sound_scripts()) {
        // Each script is encoded in both formats, which makes 14 seeds, and the strings below add
        // one.
        for (const int format : {0, 1}) inputs.push_back(encode(gb::Script{.body = body, .format = format}));
    }
    inputs.push_back(
        encode(gb::Script{.body = {set_string(1, "One"), append_string(1, "Two"), cmd("show string", 1)}}));
    return inputs;
}

}  // namespace mirabolt::fuzz
