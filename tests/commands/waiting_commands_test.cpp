/*
 * Starts commands that hold up a script and checks when they let it go and with what answer. Some
 * tests count ticks until the script ends, others feed keys one tick at a time and look at the
 * late answer, and one calls test_wait directly on a prepared state. The last test checks the bits
 * that the suspend and resume commands share in the general data.
 */
#include "command_test.h"
#include "commands/waits.h"
#include "gamedata/general.h"
#include "script/instances.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

class WaitingCommandsTest : public CommandTest {
protected:
    // The NPC and the box must be defined before the game starts; the tests then reach them as
    // npcl[0] and text box 1.
    WaitingCommandsTest() {
        game.maps[0].add_npc(8, 8);
        game.text_boxes.add({.text = "Hello"});
        start_game();
    }

    // The command starts at once in run, and the ticks are counted from there, so a wait of 3
    // gives 3.
    std::optional<int> ticks_spent_on(const Expr& command) {
        run({command});
        return ticks_until_scripts_end();
    }
};

TEST_F(WaitingCommandsTest, SomeWaitsNeverBegin) {
    // A hero or NPC number out of range answers 0 at once instead of holding the script forever.
    expect_answers({
        {cmd("wait", 0), 0},
        {cmd("wait", -3), 0},
        {cmd("wait"), 0},
        {cmd("waitforhero", 4), 0},
        {cmd("waitfornpc", 100), 0},
        {cmd("waitfornpc", -301), 0},
        {cmd("suspend box advance")},
        {cmd("waitfortextbox"), 0},
        {cmd("noop"), 0},
    });
    // The bad numbers above leave no script error; the noop accounts for the single one.
    EXPECT_EQ(script_errors(), std::vector<std::string>{"encountered clean noop"});
}

TEST_F(WaitingCommandsTest, WaitsForTimeAndWalkers) {
    EXPECT_EQ(ticks_spent_on(cmd("wait", 3)), 3);
    // A wait on something that already stands still takes one tick, since it has begun before it
    // is tested.
    EXPECT_EQ(ticks_spent_on(cmd("waitfornpc", 50)), 1);

    // The wait on hero 1 lets a tick pass in which hero 0 walks on, so the 5 ticks after it cover
    // the rest of the step.
    hero_walk_x[0] = -tile_size;
    EXPECT_EQ(ticks_spent_on(cmd("waitforhero", 1)), 1);
    EXPECT_EQ(ticks_spent_on(cmd("waitforhero", 0)), 5);

    npc_defs[0].speed = 2;
    npcl[0].walk_y = tile_size;
    EXPECT_EQ(ticks_spent_on(cmd("waitforall")), 1) << "NPCs count only while suspended";
    // The reference -1 means npcl[0]. One tick of its step went by in the wait above, which leaves
    // 10; the full step below takes 11. That one also shows that a step already begun is finished
    // while NPCs are suspended.
    EXPECT_EQ(ticks_spent_on(cmd("waitfornpc", -1)), 10);
    npcl[0].walk_y = tile_size;
    EXPECT_EQ(ticks_spent_on(do_({cmd("suspend NPCs"), cmd("waitforall")})), 11);
}

TEST_F(WaitingCommandsTest, WaitsForKeys) {
    answer(cmd("waitforkey", to_int(Control::Use)));
    tick_with(Key::A);
    EXPECT_EQ(late_answer(), std::nullopt);
    tick_with(Key::Enter);
    EXPECT_EQ(late_answer(), 0);

    // With 99 the wait takes any key and answers its scancode, where the wait for a control
    // answered 0. Z and A are down in the same tick, and Z is reported.
    answer(cmd("waitforkey", 99));
    backend.press(Key::Z);
    tick_with(Key::A);
    EXPECT_EQ(late_answer(), to_int(Key::Z));

    answer(cmd("waitscancode", to_int(Key::B)));
    tick_with(Key::C);
    EXPECT_EQ(late_answer(), std::nullopt);
    tick_with(Key::B);
    EXPECT_EQ(late_answer(), 0);

    expect_answers({{cmd("waitscancode", int_max), 0}, {cmd("waitscancode", 0), 0}});
    expect_log({"waitscancode: invalid scancode 2147483647", "waitscancode: invalid scancode 0"});
}

TEST_F(WaitingCommandsTest, WaitsForTheStateOfTheGame) {
    int waitarg = 99;
    // An empty result means that the wait goes on; a number means that it is over, with that
    // answer.
    const auto test = [&](WaitCommand command) { return test_wait(command, waitarg); };

    set_camera_mode(CameraMode::Focus);
    show_textbox(1);
    for (const WaitCommand command : {WaitCommand::Camera, WaitCommand::All, WaitCommand::TextBox,
                                      WaitCommand::Key, WaitCommand::GameOver, WaitCommand::LoadMenu}) {
        EXPECT_EQ(test(command), std::nullopt) << to_int(command);
    }

    set_camera_mode(CameraMode::Fixed);
    close_text_box();
    current_map.last_battle_won = true;
    // No key is down here, yet the wait for a key must end. It answers Esc in place of the menu
    // control.
    control_states[Control::Menu] = {KeyState::pressed_bit};  // as the joystick does
    EXPECT_EQ(test(WaitCommand::Camera), 0);
    EXPECT_EQ(test(WaitCommand::TextBox), 0);
    EXPECT_EQ(test(WaitCommand::Battle), 1);
    EXPECT_EQ(test(WaitCommand::Key), to_int(Key::Esc));

    // A wait that makes no sense ends with 0 and an error, so the script is not stuck.
    EXPECT_EQ(test(WaitCommand::Hero), 0);
    EXPECT_EQ(test(WaitCommand{7}), 0);
    EXPECT_EQ(script_errors(),
              (std::vector<std::string>{"waiting for nonexistant hero 99", "illegal wait substate 7"}));
}

TEST_F(WaitingCommandsTest, EachSuspensionHasItsOwnBit) {
    struct Switch {
        int bit, suspend, resume;
    };
    // The numbers are command ids. Naming the type in the first row lets the compiler deduce the
    // list from bare braces in the others. Two pairs share bit 5. Resuming must bring the whole
    // word back to 0, which also clears the way for the next row.
    for (const auto [bit, suspend, resume] : {Switch{0, 5, 7},
                                              {1, 6, 8},
                                              {2, 47, 48},
                                              {3, 49, 51},
                                              {4, 50, 95},
                                              {5, 57, 58},
                                              {5, 118, 119},
                                              {7, 84, 85},
                                              {8, 27, 65},
                                              {9, 256, 257}}) {
        run({cmd(suspend)});
        EXPECT_EQ(gen[Gen::SuspendBits], 1 << bit) << suspend;
        run({cmd(resume)});
        EXPECT_EQ(gen[Gen::SuspendBits], 0) << resume;
    }
    // Both ids set bit 6, value 64. They have no partner in this loop, so the word is cleared by
    // hand.
    for (const int id : {62, 168}) {
        gen[Gen::SuspendBits] = 0;
        run({cmd(id)});
        EXPECT_EQ(gen[Gen::SuspendBits], 1 << 6) << id;
    }

    // The trail is bent by a whole tile at one point. Resuming fills in the points between, and
    // the first lies 5 from the leader.
    trail_x[trail_spacing] = trail_x[0] + tile_size;
    run({cmd("resume caterpillar")});
    EXPECT_EQ(trail_x[1], trail_x[0] + 5);
}

}  // namespace
}  // namespace mirabolt
