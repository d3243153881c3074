/*
 * Finds a command by its id, runs its handler on a fresh Call and hands back the outcome the
 * handler left there. On first use the families are flattened into one table indexed by id, in
 * which each row also carries its family's dispatcher. The main entry point runs any row, and the
 * other four run just the rows tagged as their own. For anything else they return a blank outcome,
 * as for a command that did nothing.
 */
#include "commands/dispatch.h"

#include <array>

#include "commands/families.h"

namespace mirabolt {
namespace {

enum class Dispatcher { Main, Npc, Builtin, World, Hero };

struct Family {
    // A reference, because the tables are defined in other files: their addresses are constant
    // here but their contents are not, and the array below is constexpr.
    const CommandTable& commands;
    Dispatcher dispatcher;
};

constexpr Family families[] = {
    {event_commands, Dispatcher::Main},         {tile_commands, Dispatcher::Main},
    {screen_commands, Dispatcher::Main},        {menu_commands, Dispatcher::Main},
    {menu_item_commands, Dispatcher::Main},     {equipment_commands, Dispatcher::Main},
    {casting_commands, Dispatcher::Main},       {equipment_query_commands, Dispatcher::Builtin},
    {spell_commands, Dispatcher::Builtin},      {party_query_commands, Dispatcher::Builtin},
    {item_commands, Dispatcher::Builtin},       {formation_commands, Dispatcher::Builtin},
    {variable_commands, Dispatcher::Builtin},   {time_commands, Dispatcher::Builtin},
    {party_commands, Dispatcher::Hero},         {hero_stat_commands, Dispatcher::Hero},
    {hero_screen_commands, Dispatcher::Hero},   {waiting_commands, Dispatcher::Builtin},
    {string_commands, Dispatcher::Builtin},     {sprite_commands, Dispatcher::Builtin},
    {slice_commands, Dispatcher::Builtin},      {rect_and_text_commands, Dispatcher::Builtin},
    {sound_commands, Dispatcher::Builtin},      {palette_commands, Dispatcher::Builtin},
    {input_commands, Dispatcher::Builtin},      {walkabout_commands, Dispatcher::Npc},
    {npc_instance_commands, Dispatcher::Npc},   {camera_commands, Dispatcher::World},
    {general_data_commands, Dispatcher::World},
};

struct Route {
    // Stays null for an id that no family has.
    const Command* command = nullptr;
    Dispatcher dispatcher = Dispatcher::Main;
};

using Routes = std::array<Route, last_command_id + 1>;

Routes gather_routes() {
    Routes routes;
    for (const Family& family : families) {
        // The id is used as an index without a test, so every row's id must lie in 0 to
        // last_command_id; a command with a higher one needs that constant raised first. Ids must
        // also be unique, as a later family would replace the row of an earlier one.
        for (const Command& command : family.commands) routes[command.id] = {&command, family.dispatcher};
    }
    return routes;
}

Route route_of(int id) {
    // Built on the first call and then kept. Its pointers stay good because the rows they point at
    // are constants that last as long as the program.
    static const Routes routes = gather_routes();
    // The empty route is tagged Main like a real one, so it is the null command, not the tag, that
    // marks an unknown id.
    return is_index_of(routes, id) ? routes[id] : Route{};
}

CommandOutcome run_command(const Command* command, std::span<const int> arguments) {
    if (command == nullptr) return {};
    Call call(command->name, arguments);
    command->handler(call);
    return call.outcome();
}

CommandOutcome run_command_of(Dispatcher dispatcher, int id, std::span<const int> arguments) {
    const Route route = route_of(id);
    // Id 38 is in the camera family, tagged World: world_commands runs it, while npc_commands
    // passes a null command on and gets a blank outcome.
    return run_command(route.dispatcher == dispatcher ? route.command : nullptr, arguments);
}

}  // namespace

CommandOutcome script_commands_main(int id, std::span<const int> arguments) {
    return run_command(route_of(id).command, arguments);
}

CommandOutcome npc_commands(int id, std::span<const int> arguments) {
    return run_command_of(Dispatcher::Npc, id, arguments);
}

CommandOutcome builtin_commands(int id, std::span<const int> arguments) {
    return run_command_of(Dispatcher::Builtin, id, arguments);
}

CommandOutcome world_commands(int id, std::span<const int> arguments) {
    return run_command_of(Dispatcher::World, id, arguments);
}

CommandOutcome hero_commands(int id, std::span<const int> arguments) {
    return run_command_of(Dispatcher::Hero, id, arguments);
}

std::vector<Command> all_commands() {
    std::vector<Command> commands;
    for (const Family& family : families) {
        // Rows come in the order of the families above, not in that of their ids.
        commands.insert(commands.end(), family.commands.begin(), family.commands.end());
    }
    return commands;
}

}  // namespace mirabolt
