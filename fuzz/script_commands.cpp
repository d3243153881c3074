// Well-formed scripts call any commands with any arguments, while the game is played. The first step chooses
// the keys; each of the others is a call.

#include "commands/dispatch.h"
#include "gamebuilder/record.h"
#include "harness/playing.h"
#include "harness/rich_game.h"
#include "harness/target.h"

namespace mirabolt::fuzz {
namespace {

using namespace gb::script;

constexpr int frames = 100;

// The calls are dealt out to many scripts, and every key starts the next of them. So frames are drawn between
// the calls, and one that waits for ever holds up only a few others.
constexpr int calls_per_script = 6;
constexpr int first_script = 1000;
constexpr int script_count = 64;

// The answers are kept in globals, to serve as handles.
constexpr int first_answer = 100;
constexpr int answer_count = 16;

// The ranges of an argument's byte. Below the first, it stands for itself.
constexpr int negatives = 128;
constexpr int answers = 136;
constexpr int awkward = answers + answer_count;

constexpr int id_bits = 9;

Expr argument_of(int byte) {
    if (byte < negatives) return byte;
    if (byte < answers) return negatives - 1 - byte;
    if (byte < awkward) return global(first_answer + byte - answers);
    return awkward_int(3 * (byte - awkward));
}

Expr call_of(const Step& step) {
    const int id = unsigned_word_at(step, 0) % (1 << id_bits);
    const int manner = unsigned_word_at(step, 0) >> id_bits;
    Block arguments;
    for (const int byte : std::span(step).subspan(2, manner < 6 ? manner : 6))
        arguments.push_back(argument_of(byte));

    const Expr call = global(first_answer + id % answer_count) = Expr(Kind::Command, id, arguments);
    // Often enough for what doubles to fill the memory.
    return manner >= 124 ? for_(local(0), 1, 40, {call}) : call;
}

gb::Lumps make_game() {
    gb::Game game = rich_game();
    const Variable next = global(first_answer - 1);
    const int on_key = game.add_script({
        next += 1,
        if_(next <= script_count, {cmd("run script by id", first_script + next - 1)}),
    });
    for (int map = 0; map < game.maps.size(); ++map) game.maps[map].on_key_script = on_key;
    game.general.new_game_script = game.add_script({
        call_script(outfit_script),
        cmd("open menu", 1),
        cmd("suspend player"),
    });
    game.menus[1].bits.set(gb::MenuBit::NoControl);
    game.menus[0].bits.set(gb::MenuBit::AllowsGameplay);
    game.general.bits.set(gb::GameBit::ScriptsInterruptThemselves);
    return game.lumps();
}

}  // namespace

void try_input(ByteView input) {
    const std::vector<Step> steps = steps_of(input);
    gb::Lumps scripts;
    for (int script = 0, step = 1; script < script_count; ++script) {
        Block body;
        while (size_of(body) < calls_per_script && step < size_of(steps))
            body.push_back(call_of(steps[step++]));
        scripts[std::to_string(first_script + script) + ".vxz"] = encode(gb::Script{.body = body});
    }

    static const gb::Lumps game = make_game();
    gb::Lumps lumps = game;
    gb::append(lumps["game.vxp"], gb::archive_of(scripts));

    Scratch scratch;
    play(scratch, scratch.place("games/quest.rpg", gb::archive_of(lumps)), steps.front(), frames);
}

// Most arguments are valid, or the others would never be looked at.
Step likely_step(Dice& dice) {
    Step step = any_step(dice);
    put_word(step, 0, dice.below(last_command_id + 1) | dice.below(128) << id_bits);
    for (std::uint8_t& byte : std::span(step).subspan(2)) {
        if (const int kind = dice.below(10); kind < 6) byte = dice.below(kind < 5 ? 4 : 20);
    }
    return step;
}

std::vector<Bytes> seeds() {
    Dice dice(1);
    std::vector<Bytes> inputs;
    for (int seed = 0; seed < 16; ++seed) {
        std::vector<Step> steps(200);
        for (Step& step : steps) step = likely_step(dice);
        inputs.push_back(input_of(steps));
    }
    return inputs;
}

}  // namespace mirabolt::fuzz
