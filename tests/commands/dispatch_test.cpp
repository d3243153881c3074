/*
 * Checks how a command id finds its owner and how arguments are judged. Each id may have at most
 * one owner, a dispatcher ignores ids that are not its own, and the shared checks either return
 * something usable or write a log line that begins with the name of the call.
 */
#include "commands/dispatch.h"

#include <map>

#include "command_test.h"
#include "commands/arguments.h"
#include "gamedata/general.h"

namespace mirabolt {
namespace {

using DispatchTest = CommandTest;

TEST_F(DispatchTest, EveryIdButFourHasExactlyOneOwner) {
    std::map<int, int> owners;
    for (const Command& command : all_commands()) ++owners[command.id];

    // Comparing whole maps catches a missing id, a doubled one and one outside the range alike.
    std::map<int, int> expected;
    for (int id = 0; id <= 432; ++id) expected[id] = 1;
    for (const int id : {14, 36, 149, 156}) expected.erase(id);
    EXPECT_EQ(owners, expected);
}

TEST_F(DispatchTest, IdsWithoutAnOwnerDoNothing) {
    start_game();
    const std::string log = debug_log_text();
    for (const int id : {14, 36, 149, 156, 433, -1, int_min, int_max})
        EXPECT_EQ(answer(cmd(id, Expr(1) + 1)), 0);
    EXPECT_EQ(debug_log_text(), log);
}

TEST_F(DispatchTest, ADispatcherPassesOverTheCommandsOfTheOthers) {
    const std::vector ticks = {5};
    EXPECT_TRUE(builtin_commands(to_int(WaitCommand::Ticks), ticks).waits);
    for (const auto other : {npc_commands, world_commands, hero_commands}) {
        EXPECT_FALSE(other(to_int(WaitCommand::Ticks), ticks).waits);
    }
}

TEST_F(DispatchTest, TheSharedChecksLogWhatIsOutOfRange) {
    gen[Gen::LastItem] = 8;
    const int arguments[] = {-1, 0, 8, 32, 41};
    const Call call("try", arguments);

    // The second parameter is a position in `arguments`, not a value: position 2 holds 8, which is
    // just allowed as the last item.
    EXPECT_EQ(check_item_arg(call, 2), 8);
    EXPECT_EQ(check_party_slot_arg(call, 0, -1), -1);
    EXPECT_EQ(check_string_arg(call, 2), &string_registers[8]);
    EXPECT_EQ(check_formation_arg(call, 20), 0) << "a missing argument is 0";

    // The log below needs all five lines, so each check has to fail: one that passed would end the
    // || chain and skip the rest.
    EXPECT_FALSE(check_item_arg(call, 3) || check_party_slot_arg(call, 4) || check_string_arg(call, 3) ||
                 check_formation_slot_args(call, 0) || check_formation_slot_args(call, 1));
    EXPECT_EQ(debug_log_text(),
              "try: invalid item ID 32\r\n"
              "try: invalid hero party slot 41\r\n"
              "try: invalid string ID 32\r\n"
              "try: invalid formation ID -1\r\n"
              "try: invalid formation slot 8\r\n");
}

}  // namespace
}  // namespace mirabolt
