// Every command with hostile arguments, in a game that goes on being played and drawn. The sanitizers are
// the judges, with the frame limit for screens that cannot be left. `--gtest_random_seed=N` sweeps afresh.

#include <random>

#include "command_test.h"
#include "commands/dispatch.h"
#include "engine/input/keyboard.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gameloop/game_start.h"
#include "gameloop/tick.h"
#include "script/instances.h"
#include "world/game_reset.h"

namespace mirabolt {
namespace {

// The ends of int, where adding, subtracting or negating overflows, and the first values that do
// not fit in 16 signed bits, -32769 and 32768.
constexpr std::array extremes{int_min, int_min + 1, -32769, -1, 0, 1, 32768, int_max - 1, int_max};

// On either side of the sizes of the arrays that commands reach.
constexpr std::array borders{-301, -300, -2,  15,  16,  19,  20,  31,  32,   40,   41,   99,   100,  127,
                             128,  255,  256, 299, 300, 599, 600, 999, 2047, 2048, 4095, 4096, 16384};

// Scripts under test go through perform, which leaves none of them running. The game itself
// carries over from one perform to the next, so a command meets whatever state the earlier ones
// left, until start_over builds a new game.
class SweepTest : public CommandTest {
protected:
    // The definitions must be in place before the game starts. The key hook draws on random_,
    // which is ready although it is declared last, because members are initialized before this
    // body runs.
    SweepTest() {
        furnish_game();
        start_game();
        backend.on_frame_end = [this] { mash_keys(); };
        start_over();
    }

    // Gives 0 to limit - 1. The limit must be above 0: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number.
    int below(int limit) { return static_cast<int>(random_() % limit); }
    int one_of(std::span<const int> values) { return values[below(size_of(values))]; }

    // Mostly small, or a command would hardly ever get past its first check.
    int any_argument() {
        // Of eight equally likely outcomes, two give an extreme, one a border, one any 32-bit
        // number, and four a number from 0 to 5.
        switch (below(8)) {
        case 0:
        case 1: return one_of(extremes);
        case 2: return one_of(borders);
        case 3: return wrap32(random_());
        default: return below(6);
        }
    }

    Expr any_call(int id) {
        Block arguments;
        // Three calls in four get six arguments, the rest 0 to 5. The count is drawn once, when
        // the loop starts.
        for (int count = below(4) > 0 ? 6 : below(6); count > 0; --count) arguments.push_back(any_argument());
        return Expr(Kind::Command, id, arguments);
    }

    // A script that is left waiting has its wait tested and its queued action served, and is then stopped.
    void perform(const Block& body, int ticks = 0) {
        // mash_keys measures its patience in these frames, so without the reset one script would
        // pay for the screens of the scripts before it.
        backend.frames = 0;
        try {
            run(body);
            // A waiting script gets at least one tick even when the caller asked for none.
            if (any_script_running()) ticks = max_int(ticks, 1);
            for (; ticks > 0; --ticks) {
                // When play_tick answers false, play is over, and the remaining ticks would run in
                // a finished game.
                if (!play_tick()) return start_over();
            }
            stop_all_scripts();
        } catch (const ProgramExit&) {
            // A command may end the program. Here that is an ordinary outcome, and the sweep goes
            // on in a new game.
            start_over();
        }
    }

    // Something of every kind is there to be named by a small number.
    void start_over() {
        // A window closed or a quit key pressed in the last game would otherwise end the new one
        // at once.
        backend.frames = 0;
        backend.close_requested = false;
        clear_key(Key::Quit);
        clear_interpreter();
        reset_game_state();
        prepare_game();
        begin_new_game();
        // Text 1 names its own register, so a command that expands it meets a reference to itself.
        // Nested commands run first and hand their answers on, as the new rectangle does to set
        // parent.
        run({
            cmd("add hero", 1),
            cmd("get item", 1, 5),
            set_string(1, "Some ${S1} text"),
            cmd("set string bit", 1, 0, 1),
            cmd("load walkabout sprite", 0, -1),
            cmd("set parent", 1, cmd("create rect", 50, 50, 1)),
            cmd("set slice text", cmd("create text"), 1),
            cmd("set wrap", 3, 1),
            cmd("next sibling", cmd("sprite layer")),
        });
    }

    // Whatever reads the general data of the game or of the map.
    static Block tour() {
        return {
            do_({cmd("show text box", 1), cmd("wait", 1), cmd("advance text box")}),
            do_({cmd("save in slot", 1), cmd("load from slot", 1)}),
            do_({cmd("get item", 1, 200), cmd("items menu")}),
            do_({cmd("add hero", 1), cmd("give experience", 0, 999), cmd("show team menu")}),
            do_({cmd("reset palette"), cmd("show backdrop", 0)}),
            cmd("use NPC", 2),
            cmd("use door", 0),
            cmd("teleport to map", 0, 1, 1),
            cmd("fight formation", 0),
            cmd("use shop", 0),
            cmd("main menu"),
            cmd("save menu"),
            cmd("show mini map"),
            cmd("show status screen", 0),
            cmd("show equip menu", 0),
            cmd("show spells menu", 0),
        };
    }

private:
    void furnish_game() {
        game.heroes[1].name = "Second";
        game.items[1].name = "Herb";
        game.songs[0] = {};
        game.sounds[0] = {};
        // This is the box that the tour shows. It has codes to expand and a choice to make.
        game.text_boxes[1] = {.text = "${H0} ${S1}", .choices = {{"Yes", 2}, {"No", 3}}};
        const int script = game.add_script({cmd("wait", 1)}, 2);
        game.maps[0].add_npc(6, 5, {.movement = gb::Movement::Wander, .text_box = 1, .script = script});
        game.maps[0].add_npc(2, 2, {.movement = gb::Movement::Chase, .activation = gb::Activation::Touch});
        game.maps[0].add_npc(5, 6, {.vehicle = 0});
        game.maps[0].walls.at(5, 5) = gb::wall::harm;
        game.maps[1].edge = gb::Edge::Wrap;
        game.add_door({0, 4, 5}, {1, 0, 0});
    }

    // The player soon tires of a screen, and in the end closes the window.
    void mash_keys() {
        constexpr int curiosity = 10;
        constexpr int patience = 80;
        // Keys are released on the frame after a press, and a new one goes down only when none was
        // held, so presses alternate with releases and count as fresh.
        const bool was_pressing = std::exchange(backend.keys, {}).any();
        // Up to frame 10 the keys are ordinary ones; after that about half of the presses are Esc.
        // From frame 81 the window is asked to close, which gets out of a screen that ignores Esc.
        if (!was_pressing) backend.press(backend.frames > curiosity && below(2) == 0 ? Key::Esc : any_key());
        backend.close_requested = backend.frames > patience;
    }

    Key any_key() {
        constexpr std::array usual{Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Enter};
        // One press in sixteen is a debug key, F1 plus 0 to 9, so those ten keys must have
        // consecutive numbers. Enter stands twice in the usual list and comes up twice as often as
        // an arrow.
        const auto debug_key = static_cast<Key>(to_int(Key::F1) + below(10));
        return below(16) == 0 ? debug_key : usual[below(size_of(usual))];
    }

    // A fixture is made for each test, so each begins its sequence from the seed again and does
    // not depend on which tests ran before it.
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(SweepTest, EachCommandTakesExtremeArgumentsAndAnyNumberOfThem) {
    for (const Command& command : all_commands()) {
        SCOPED_TRACE(command.name);
        // An open menu with an item gives the menu commands something to work on.
        perform({cmd("add menu item", cmd("open menu", 0))});
        perform({cmd(command.id)});
        // Round brackets make 32 arguments of value 1; braces would make two arguments, 32 and 1.
        perform({Expr(Kind::Command, command.id, Block(32, 1))});
        for (const int value : {int_min, int_max}) {
            // Leading ones let a command pass the checks on its first arguments and meet the
            // extreme in a later one. With two of them and int_max, the arguments are 1, 1 and
            // four times int_max.
            for (const int sound_arguments : {0, 1, 2}) {
                Block arguments(6, value);
                std::fill_n(arguments.begin(), sound_arguments, 1);
                perform({Expr(Kind::Command, command.id, arguments)});
            }
        }
        // The calls above may have run without a tick, so an empty script plays one on the state
        // they left.
        perform({}, 1);
        start_over();
    }
}

TEST_F(SweepTest, CommandsFollowEachOtherInAnyOrder) {
    for (int round = 0; round < 6; ++round) {
        for (const Expr& visit : tour()) {
            // Ids run from 1 to last_command_id inclusive. A round makes 16 visits with 50 random
            // calls before each, 800 calls in the same game unless it ends early.
            for (int call = 0; call < 50; ++call) perform({any_call(1 + below(last_command_id))});
            perform({visit}, 4);
        }
        start_over();
    }
}

// Commands that follow each other at random seldom meet on the same thing; those of one kind do.
TEST_F(SweepTest, NeighbouringCommandsMeetOnTheSameThings) {
    const std::vector<Command> commands = all_commands();
    constexpr int neighbourhood = 40;
    // Windows of 40 start 20 apart, so neighbours on either side of one window's edge still meet
    // in the next.
    for (int first = 0; first < size_of(commands); first += neighbourhood / 2) {
        const Block visits = tour();
        for (int round = 0; round < 4; ++round) {
            for (int call = 0; call < 60; ++call) {
                // The remainder wraps the last windows round to the first commands: with 100
                // commands, 80 + 30 gives index 10.
                perform({any_call(commands[(first + below(neighbourhood)) % size_of(commands)].id)});
            }
            perform({visits[below(size_of(visits))]}, 4);
        }
        start_over();
    }
}

TEST_F(SweepTest, TheMapCopesWithAnyValueInAnyWordOfTheGeneralData) {
    const std::pair<const char*, int> records[] = {{"write general", gen_script_word_count},
                                                   {"write map data", gmap_script_word_count}};
    for (const auto& [write, word_count] : records) {
        for (int word = 0; word < word_count; ++word) {
            for (const int value : {int_min, -1, 32768, int_max}) {
                // The write and the step share a script, so the hero sets off with the value
                // already in place.
                perform({cmd(write, word, value), cmd("walk hero", 0, 1, 1)}, 2);
            }
            // The word is put back before the next is tried, so a failure points to one word
            // rather than to a mixture.
            start_over();
        }
    }
}

TEST_F(SweepTest, EveryScreenCopesWithAnyValuesInTheGeneralData) {
    for (int round = 0; round < 8; ++round) {
        for (const Expr& visit : tour()) {
            Block writes;
            for (int word = 0; word < gen_script_word_count; ++word) {
                // About a third of the words are overwritten, a different selection for each
                // visit.
                if (below(3) == 0) writes.push_back(cmd("write general", word, one_of(extremes)));
                if (below(3) == 0) writes.push_back(cmd("write map data", word, one_of(extremes)));
            }
            // Writes and visit form one script, so no tick passes between them and the screen
            // opens on the altered data.
            perform({do_(writes), visit}, 4);
            start_over();
        }
    }
}

}  // namespace
}  // namespace mirabolt
