/*
 * Drives the running game by key presses, choosing the next key from the game's globals and the
 * drawn picture. Every key goes through play_frame, which also adds the frame to the film.
 * play_until gets past interruptions: it hands battles to fight, presses Enter on a fully shown
 * text box and otherwise lets a frame pass. approach runs it before each step, so go_to and use
 * cope with battles and boxes on the way. Waits are counted, and one that runs out throws through
 * give_up.
 */
#include "sample/pilot.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gameloop/player.h"
#include "menus/menu_stack.h"
#include "sample/names.h"
#include "support/play_test.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

constexpr int patience = 4000;  // frames

struct Heading {
    Direction direction;
    Key key;
};
constexpr Heading headings[] = {{Direction::Up, Key::Up},
                                {Direction::Right, Key::Right},
                                {Direction::Down, Key::Down},
                                {Direction::Left, Key::Left}};

[[noreturn]] void give_up(std::string_view what) {
    throw std::runtime_error("gave up waiting for " + std::string(what));
}

// Hashes the object's own bytes, so it suits only arrays that hold their elements inside
// themselves; a std::vector would give a hash of its pointers.
template <class Array>
std::size_t hash_of(const Array& array) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&array), sizeof array});
}

// Counts steps along both axes and ignores walls: from (2, 3) to (5, 1) it is 3 + 2 = 5.
int tiles_between(MapPoint tile, Pilot::Place place) {
    return std::abs(tile.x - place.x) + std::abs(tile.y - place.y);
}

bool someone_is_on(MapPoint tile) {
    for (int i = 0; i < size_of(npcl); ++i) {
        NPCInstance& npc = npcl[i];
        if (!npc.is_visible() || is_ridden_vehicle(i) || !is_solid(definition_of(npc))) continue;
        if (step_destination(npc_walker(npc)) == tile) return true;
    }
    return false;
}

// The first step of a shortest way to within `distance` of the place. None while someone blocks it.
std::optional<Key> first_step(Pilot::Place place, int distance) {
    const VehiclePassMode barred = veh.riding ? veh.blocked_by : VehiclePassMode::None;
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<MapPoint, std::optional<Key>>> frontier = {{leader_tile(), std::nullopt}};
    // Tiles leave the queue in order of their step count, so the first match ends a shortest way.
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [tile, first] = frontier.front();
        // The starting tile carries no key, so a leader already at that distance also gives none;
        // approach checks for that beforehand.
        if (tiles_between(tile, place) == distance) return first;
        for (const auto [direction, key] : headings) {
            const MapPoint next = move_in_direction(tile, direction, 1);
            // A tile behind a wall is not marked as seen, since it may still be reached from
            // another side. One that somebody stands on is marked, as it is taken from all sides.
            if (wall_blocks(tile, direction, barred) || !seen.emplace(next.x, next.y).second) continue;
            if (!someone_is_on(next)) frontier.emplace_back(next, first.value_or(key));
        }
    }
    return std::nullopt;
}

// A battle keeps its state to itself, so the pilot goes by ear and eye.
bool in_battle() {
    return current_song == sample::song::battle || current_song == sample::song::crab;
}

bool battle_menu_is_open() {
    return shown_pixel(226, 10) == ui_colors[ui_box_fill(0)];
}

bool name_is_lit(int hero) {
    for (int x = 80; x < 128; ++x) {
        const int colour = shown_pixel(x, 10 * hero + 10);
        if (colour == ui_colors[Ui::Selected] || colour == ui_colors[Ui::SelectedBlink]) return true;
    }
    return false;
}

bool is_free() {
    return !is_suspended(Suspend::Player) && !textbox_state.showing && !leader_walker().is_walking() &&
           fade_in_pending == 0 && (!veh.riding || party_is_aboard()) && !in_battle();
}

// The space after each line lets a search match words across a line break: "fetch it" and "back?"
// become "fetch it back? ".
std::string box_text() {
    std::string text;
    for (const std::string& line : textbox_state.box.lines) text += line + " ";
    return text;
}

}  // namespace

// The program writes exit_code_ from inside play_, so exit_code_ has to be declared first: it is
// then initialised earlier and destroyed later.
Pilot::Pilot(const std::vector<std::string>& arguments)
    : play_([this, arguments] { exit_code_ = run_player(arguments); }) {}

void Pilot::play_frame(std::optional<Key> key) {
    if (key) {
        play_.press(*key);
    } else {
        play_.wait();
    }
    // The palette counts too, since a fade changes the colours while the pixels stay as they are.
    film.push_back({key, hash_of(backend.picture) ^ hash_of(backend.palette)});
}

void Pilot::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) play_frame();
}

void Pilot::press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        play_frame(key);
        play_frame();
    }
}

void Pilot::press(std::initializer_list<Key> keys) {
    for (const Key key : keys) press(key);
}

void Pilot::wait_until(std::string_view what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == patience) give_up(what);
        play_frame();
    }
}

void Pilot::play_until(std::string_view what, const std::function<bool()>& condition) {
    // Counts actions, not frames: a whole battle is one turn.
    for (int turn = 0; !condition(); ++turn) {
        if (turn == patience) give_up(what);
        if (in_battle()) {
            fight();
        } else if (textbox_state.fully_shown) {
            press(Key::Enter);
        } else {
            play_frame();
        }
    }
}

void Pilot::play_until_free() {
    play_until("the party to be free", is_free);
}

void Pilot::read_until(std::string_view words) {
    // Stops with the matching box still open, because the condition is tested before Enter is
    // pressed. The caller can then pick an answer.
    play_until(words, [&] { return textbox_state.fully_shown && box_text().find(words) != words.npos; });
}

void Pilot::dismiss_box() {
    wait_until("a text box", [] { return textbox_state.fully_shown; });
    press(Key::Enter);
}

// Each hero casts the first spell on the list while the MP last, and then strikes.
void Pilot::fight() {
    constexpr int dearest_spell = 4;
    // Whole casts only: 11 MP give 11 / 4 = 2.
    std::array casts_left = {heroes[0].stats.current[Stat::Mp] / dearest_spell,
                             heroes[1].stats.current[Stat::Mp] / dearest_spell};
    for (int turn = 0;; ++turn) {
        wait_until("a turn", [] { return !in_battle() || battle_menu_is_open(); });
        if (!in_battle()) break;
        if (turn == 100) give_up("the end of a battle");
        if (turn == 0 && on_battle) on_battle();
        // The lit name picks the counter, 0 or 1. With casts left, Down and Enter open the spells
        // and the two Enters below take the first spell and its target; otherwise those two choose
        // the attack and its target. The counter may fall below zero without harm.
        if (casts_left[name_is_lit(1)]-- > 0) press({Key::Down, Key::Enter});
        press(Key::Enter, 2);
    }
    if (current_song != sample::song::victory) throw std::runtime_error("the party fell");
    for (int page = 0; current_song == sample::song::victory; ++page) {
        if (page == 100) give_up("the end of the spoils");
        press(Key::Enter);
    }
    ++battles_won;
}

void Pilot::approach(Place place, int distance) {
    for (int turn = 0; turn < patience; ++turn) {
        play_until_free();
        if (tiles_between(leader_tile(), place) == distance) return;
        const std::optional<Key> key = first_step(place, distance);
        if (!key) {
            play_frame();
            continue;
        }
        press(*key);
        // The last step may lead through a door, after which the same coordinates mean a tile on
        // another map. So a change of map counts as arrival.
        if (distance == 0 && tiles_between(step_destination(leader_walker()), place) == 0) {
            const int map = current_map.map;
            return wait_until("the last step", [&] {
                return current_map.map != map || tiles_between(leader_tile(), place) == 0;
            });
        }
    }
    give_up("a way through");
}

void Pilot::go_to(Place place) {
    approach(place, 0);
    wait_until("a halt", [] { return !leader_walker().is_walking(); });
}

void Pilot::use(Place place) {
    approach(place, 1);
    for (const auto [direction, key] : headings) {
        if (tiles_between(move_in_direction(leader_tile(), direction, 1), place) == 0) press(key);
    }
    press(Key::Enter);
}

void Pilot::choose_from_menu(std::string_view caption) {
    press(Key::Esc);
    if (open_menus.empty()) give_up("the menu");
    const std::optional<int> slot = find_item_by_caption(top_menu(), caption, 0, true);
    // The slot is the number of Downs from the first item, and a caption that is not found throws
    // here.
    press(Key::Down, slot.value());
    press(Key::Enter);
}

int Pilot::close_window() {
    backend.close_requested = true;
    if (!play_.wait_until_finished()) give_up("the program's end");
    // Taken back so that the next program started does not close at once.
    backend.close_requested = false;
    return exit_code_.value();
}

}  // namespace mirabolt
