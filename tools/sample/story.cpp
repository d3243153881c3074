// Who stands where, what they say, and the three scenes.

#include "sample/art/colours.h"
#include "sample/parts.h"

namespace sample {
namespace {

using namespace gamebuilder::script;

constexpr int any_key = 99;

// An empty name marks the narrator, and a face of none gives a box without a portrait, as for Pim
// or Tilly.
struct Speaker {
    std::string_view name;
    int face = none;
};

constexpr Speaker narrator;
constexpr Speaker wren = {"WREN", portrait::wren};
constexpr Speaker odo = {"ODO", portrait::odo};
constexpr Speaker maud = {"KEEPER MAUD", portrait::maud};
constexpr Speaker skipper = {"SKIPPER BO", portrait::skipper};
constexpr Speaker crab = {"KING CLATTER", portrait::crab};

struct Speech {
    Speaker speaker;
    std::string words;  // three lines at most, or four for the narrator
};

// Turns spaces into line breaks, so the length never changes and start stays valid. Each pass
// looks back from start + 37 for the last space. "My flame! And still warm! Open the jar, dear. It
// knows the way." has 63 characters: the space at 34 becomes a break, start moves to 35, and the
// 28 characters left fit. No word may be longer than 37 characters, as the search would then find
// no space in the current line.
std::string wrapped(std::string words) {
    constexpr std::size_t columns = 37;
    for (std::size_t start = 0; words.size() - start > columns;) {
        start = words.rfind(' ', start + columns);
        words.replace(start, 1, "\n");
        ++start;
    }
    return words;
}

// Along the foot of the screen, with the speaker looking over its edge.
TextBox box_of(const Speech& speech) {
    const auto [name, face] = speech.speaker;
    // The name takes the first line of the box, which is why the narrator has room for one line
    // more. Wren's portrait is at 254 and the others' at 8, so in a talk with her the two faces
    // keep to opposite sides.
    return {.text = (name.empty() ? "" : std::string(name) + "\n") + wrapped(speech.words),
            .bits = {BoxBit::Opaque},
            .position = 37,
            .shrink = 11,
            .text_colour = name.empty() ? shade(Glow, 14) : 0,
            .style = speech_style,
            .portrait_kind = face == none ? Portrait::None : Portrait::Picture,
            .portrait = face,
            .portrait_offset = {face == portrait::wren ? 254 : 8, -52}};
}

// Gives the first of the boxes, each of which leads to the next.
int talk(Game& game, const std::vector<Speech>& speeches) {
    // The number the first box is about to get. With 10 boxes in the table, three speeches become
    // 10, 11 and 12, and 10 is returned. There must be at least one speech, or the number would
    // belong to no box yet.
    const int first = game.text_boxes.size();
    for (const Speech& speech : speeches) {
        const int box = game.text_boxes.add(box_of(speech));
        // Without the test, the last box of whatever conversation was made before would lead into
        // this one.
        if (box > first) game.text_boxes[box - 1].next_box = box;
    }
    return first;
}

// Means the box added most recently, so use it straight after the talk it belongs to, before
// another talk or say adds more.
TextBox& last_box(Game& game) {
    return game.text_boxes[game.text_boxes.last()];
}

// The boxes are made at once, while the game is being built, and only the two commands go into the
// script. The wait keeps the next command from running while the boxes are still up.
Expr say(Game& game, const std::vector<Speech>& speeches) {
    return do_({cmd("show text box", talk(game, speeches)), cmd("wait for text box")});
}

Expr play_sound(int sound) {
    return cmd("play sound", sound, false, true);
}

Expr face(Facing facing) {
    return cmd("set hero direction", 0, static_cast<int>(facing));
}

// Puts a slice where a map pixel is on the screen.
Expr place_on_map(const Expr& slice, const Expr& x, const Expr& y) {
    // The subtraction is part of the script, so the camera is read each time the command runs. A
    // slice that should keep its place on the map while the camera moves has to be placed again
    // each tick.
    return cmd("place sprite", slice, x - cmd("camera pixel x"), y - cmd("camera pixel y"));
}

// A banner slides in under the village, and Maud calls.
int opening_scene(Game& game) {
    // These stand for variables of the script, so an assignment to one of them below becomes a
    // step of the script and does nothing while the game is being built.
    const Variable banner = local(0), words = local(1), y = local(2);
    // The sign of step has to suit the direction: 204 to 168 takes -4, and the way back 4. Only
    // the banner is moved, as the words are its child.
    const auto slide = [&](int from, int to, int step) {
        return for_(y, from, to, step, {cmd("place sprite", banner, 52, y), cmd("wait", 1)});
    };
    return game.add_script(
        {
            cmd("suspend player"),
            banner = cmd("create rect", 216, 20, speech_style),
            words = cmd("create text"),
            set_string(0, "Gullhaven, towards dusk"),
            cmd("set slice text", words, 0),
            cmd("set text color", words, shade(Gold, 13)),
            cmd("set parent", words, banner),
            cmd("place sprite", words, 16, 6),
            slide(204, 168, -4),
            cmd("wait", 24),
            slide(168, 204, 4),
            cmd("free slice", banner),
            face(Facing::Right),
            say(game,
                {{maud, "Wren! Come here, quick! Something dreadful has happened to the lamp!"},
                 {narrator,
                  "Arrow keys walk. Enter talks and chooses. Esc opens the menu, where you can save."}}),
            cmd("resume player"),
        },
        0, "opening");
}

// The flame flies up to the lamp, and the boats come home.
int closing_scene(Game& game) {
    const Variable flame = local(0), step = local(1);
    // Places are in tiles of 20 pixels. The flame keeps this one x for the whole flight, so it
    // rises straight up.
    const int x = 20 * place::lamp.x - 5;
    const int lamp_y = 20 * place::lamp.y - 14;
    const int ground_y = 20 * place::maud.y - 30;
    constexpr int steps = 40;
    // The loop runs 20 steps past the 40 of the flight, so the flame goes on flickering at the
    // lamp after the chime. The height is multiplied before it is divided, because step / steps
    // alone would be 0 in whole numbers until step 40; at step 20 the flame is halfway. Each of
    // the three frames shows for two ticks. The flame is removed and the backdrop put up after the
    // fade out, and no resume player is needed, as the script ends in game over.
    return game.add_script(
        {
            cmd("suspend player"),
            say(game, {{maud, "My flame! And still warm! Open the jar, dear. It knows the way."}}),
            cmd("focus camera", place::lamp.x, place::lamp.y + 2, 3),
            cmd("wait for camera"),
            cmd("play song", song::title),
            flame = cmd("load attack sprite", effect::flame, default_palette),
            for_(step, 0, steps + 20,
                 {
                     if_(step <= steps,
                         {place_on_map(flame, x, ground_y + (lamp_y - ground_y) * step / steps)}),
                     if_(step == steps, {play_sound(sound::chime)}),
                     cmd("set sprite frame", flame, step / 2 % 3),
                     cmd("wait", 1),
                 }),
            cmd("set tag", tag::lamp_lit, true),
            cmd("fade screen out", 63, 60, 40),
            cmd("free slice", flame),
            cmd("show backdrop", backdrop::ending),
            cmd("wait", 1),
            cmd("fade screen in"),
            say(game, {{narrator, "One by one the boats came home, and not a herring was lost."},
                       {narrator,
                        "And every night since, the beam has lingered a moment on a certain small island, "
                        "where someone sleeps very well indeed."}}),
            cmd("wait", 10),
            cmd("wait for key", any_key),
            cmd("fade screen out", 0, 0, 0),
            cmd("game over"),
        },
        0, "closing");
}

// The crab scuttles in, has his say and his fight, and carries the party home.
int lair_scene(Game& game) {
    const Variable king = local(0), step = local(1);
    const int x = 20 * place::crab.x - 30;
    const int y = 20 * place::crab.y - 68;
    // What follows a won fight, handed to if_ further down. Its boxes are made before those that
    // open the scene, which does no harm, since each say holds its own box number. The king is
    // removed and the party changes maps between the two fades, out of sight.
    const Block peace = {
        say(game,
            {{crab,
              "Ow! I yield! I only borrowed it. It is so very DARK in here at night, and... things drip."},
             {wren,
              "You're afraid of the dark? Why not say so? We'll swing the beam past your door every night."},
             {crab, "Every night? You promise? Then take it, and hop on. I shall carry you home myself."}}),
        cmd("get item", item::flame, 1),
        play_sound(sound::chime),
        say(game, {{narrator, "Wren got the Flame, in a jam jar."}}),
        cmd("fade screen out", 0, 0, 0),
        cmd("free slice", king),

        cmd("teleport to map", map::village, place::pier_end.x - 2, place::pier_end.y),
        face(Facing::Left),
        cmd("camera follows hero", 0),
        cmd("wait", 1),
        cmd("fade screen in"),
    };
    // The king comes down 4 pixels a step, with 3 more on odd steps to make him bob: step 30 puts
    // him at y - 120, step 29 at y - 113, step 28 at y - 112 and step 0 at y. After a lost fight
    // the hero is put one tile below the gate, off the tile that starts this scene, and can step
    // on it again for another try. Both outcomes reach the resume player at the end, without which
    // the hero would stay held.
    return game.add_script(
        {
            cmd("suspend player"),
            cmd("stop song"),
            cmd("walk hero", 0, static_cast<int>(Facing::Up), 3),
            cmd("wait for hero", 0),
            play_sound(sound::rumble),
            king = cmd("load large enemy sprite", 0, default_palette),
            for_(step, 30, 0, -1, {place_on_map(king, x, y - 4 * step + step % 2 * 3), cmd("wait", 1)}),
            say(game, {{crab,
                        "WHO comes dripping into my bedroom? The night-light is MINE. I found it at the top "
                        "of a tower."},
                       {wren, "That's a lighthouse! There are boats out there!"}}),
            if_(cmd("check tag", tag::has_odo),
                {say(game,
                     {{odo, "All that shell, and soaking wet. A Spark should go right through him."}})}),
            if_(cmd("fight formation", formation::crab), peace,
                {cmd("free slice", king),
                 cmd("set hero position", 0, place::lair_gate.x, place::lair_gate.y + 1)}),
            cmd("resume player"),
        },
        0, "lair");
}

// The boxes at the end of the talk are made first, as the others need their numbers. "Of course!"
// turns promised on, so refusal, though next in line, gives way to thanks, which pays 60 coins and
// leads to the reminder. "After tea?" leaves the tag off, so refusal is shown and Maud asks again
// next time.
int mauds_request(Game& game) {
    const int reminder = talk(
        game,
        {{maud, "Buy a blade from Pim, and Equip it, mind. And take old Odo along. He needs the airing."}});
    const int thanks = talk(game, {{maud, "Bless you! Here are 60 coins from the biscuit tin."}});
    last_box(game).money = 60;
    last_box(game).next_box = reminder;
    const int refusal = talk(game, {{maud, "Then I shall stand here and sigh until you change your mind."}});
    last_box(game).instead_box = {thanks, tag::promised};

    const int request =
        talk(game,
             {{maud,
               "The flame is GONE, Wren. Pinched, right out of the lamp! And the herring boats are due home "
               "tonight."},
              {wren, "There are wet footprints all down the stairs. They go... sideways."},
              {maud, "Then it's off to Glimmer Grotto, south-east over the water. Will you fetch it back?"}});
    last_box(game).choices = {{"Of course!", tag::promised}, {"After tea?"}};
    last_box(game).next_box = refusal;
    // This goes on the first box of the request, while the choice sits on its last. Once promised
    // is on, Maud goes straight to the reminder, so the coins are paid only once.
    game.text_boxes[request].instead_box = {reminder, tag::promised};
    return request;
}

void add_npc(Map& map, Point at, const Npc& npc, Facing facing = Facing::Down) {
    map.add_npc(at.x, at.y, npc, facing);
}

void add_traders(Game& game, Map& village) {
    // Gives back the Npc without placing it, so the caller can still change it first, as the
    // wizard needs.
    const auto trader = [&](int picture, int shop, const std::vector<Speech>& greeting) {
        const int box = talk(game, greeting);
        // By way of a script, so that the box is gone before the shop is drawn over the screen. The keys are
        // given back before the shop opens: a game saved in it would otherwise load with the hero held.
        last_box(game).next_script = game.add_script(
            {cmd("suspend player"), cmd("wait", 2), cmd("resume player"), cmd("use shop", shop)});
        return Npc{.picture = picture, .text_box = box, .turning = Turning::ToHeroAndBack};
    };
    add_npc(village, place::pedlar,
            trader(walkabout::pedlar, shop::stall,
                   {{{"PIM"}, "Blades, coats and chowder! Hardly any of it washed up this morning."}}));
    add_npc(village, place::innkeeper,
            trader(walkabout::innkeeper, shop::inn,
                   {{{"MRS TANSY"}, "Welcome to the Dozy Gull. Soft beds, and the ghost is on holiday."}}));
    Npc wizard = trader(walkabout::odo, shop::wizard,
                        {{odo,
                          "Odo, weather wizard, retired. I do light breezes and small lightning, for fifteen "
                          "coins and no stairs."}});
    // A minus sign asks for the tag to be off: Odo stands here only while has_odo is not set.
    wizard.appears_if = -tag::has_odo;
    add_npc(village, place::odo, wizard);
}

void add_harbour(Game& game, Map& village) {
    // Calls the map's own add_npc, because the helper above drops the number it returns, and the
    // script below needs that number to move the boat.
    const int boat =
        village.add_npc(place::boat.x, place::boat.y,
                        {.picture = walkabout::boat, .turning = Turning::Never, .vehicle = 0}, Facing::Right);
    const int no =
        talk(game,
             {{skipper, "Nobody sails without the Keeper's say-so. Go and see Maud, up at the lighthouse."}});
    add_npc(village, place::pier_end,
            {.picture = walkabout::skipper, .text_box = no, .appears_if = -tag::promised}, Facing::Left);
    const int yes = talk(game, {{skipper,
                                 "Take the Puffin. Face her and press Enter to board. Nose up to a beach and "
                                 "press it again to land."}});
    // The two skippers have opposite conditions, so just one is there at a time. After the promise
    // he stands two tiles to the left and one up, clear of the end of the pier.
    add_npc(village, {place::pier_end.x - 2, place::pier_end.y - 1},
            {.picture = walkabout::skipper, .text_box = yes, .appears_if = tag::promised});

    // Coming out of the grotto or loading a game puts the boat back at the pier, which must strand no one.
    const Expr on_island = cmd("hero x", 0) >= place::mooring.x - 1 && !cmd("check tag", tag::afloat);
    // Any hero x from one tile left of the mooring onwards counts as the island. A hero who is
    // afloat is left alone, as the boat is then in use.
    const Expr moor = cmd("set NPC position", boat, place::mooring.x, place::mooring.y);
    village.autorun_script = game.add_script({if_(on_island, {moor})}, 1, "moor boat");
}

void add_villagers(Game& game, Map& village) {
    // Two NPCs share this place with opposite conditions: Maud talks until has_flame is on, and
    // from then on she starts the closing scene.
    add_npc(village, place::maud,
            {.picture = walkabout::maud, .text_box = mauds_request(game), .appears_if = -tag::has_flame});
    add_npc(village, place::maud,
            {.picture = walkabout::maud, .appears_if = tag::has_flame, .script = closing_scene(game)});

    const int gossip =
        talk(game,
             {{{"TILLY"}, "I saw a crab as big as a shed, and it had a CROWN on. Nobody ever believes me."}});
    village.add_npc(
        9, 11, {.picture = walkabout::child, .movement = Movement::Wander, .speed = 2, .text_box = gossip});
    const int purr =
        game.add_script({play_sound(sound::mew),
                         say(game, {{narrator, "Admiral the cat saw everything, and declines to comment."}})},
                        2, "cat");
    village.add_npc(12, 7, {.picture = walkabout::cat, .turning = Turning::Never, .script = purr});
}

void add_grotto(Game& game, Map& grotto) {
    const int found =
        talk(game, {{narrator, "Under some very old socks lies a Moonring. Equip it for more Magic!"}});
    // The box that gives the ring also sets the tag that swaps the closed chest for the open one
    // on the same spot, so the ring can be taken only once.
    last_box(game).give_item = item::moon_ring;
    last_box(game).set_tag = tag::chest_opened;
    add_npc(grotto, place::chest,
            {.picture = walkabout::chest, .text_box = found, .appears_if = -tag::chest_opened});
    const int empty = talk(game, {{narrator, "Only the socks are left."}});
    add_npc(grotto, place::chest,
            {.picture = walkabout::open_chest, .text_box = empty, .appears_if = tag::chest_opened});

    // One torch, added once and placed seven times, so a change here changes them all. The first
    // entry of the list spells out Point so that the type of the list can be deduced.
    const int torch = grotto.npcs.add({.picture = walkabout::torch, .movement = Movement::WalkInPlace});
    for (const Point at : {Point{5, 13}, {14, 11}, {20, 10}, {22, 10}, {4, 2}, {19, 1}, {23, 1}})
        grotto.places.add({torch, at.x, at.y});
    // An unseen NPC on the way in. It is gone once has_flame is on, so the scene can't start again
    // after the flame is won.
    add_npc(grotto, place::lair_gate,
            {.picture = walkabout::nothing,
             .activation = Activation::StepOn,
             .appears_if = -tag::has_flame,
             .script = lair_scene(game)});
}

}  // namespace

// The order of these calls decides which numbers the boxes and scripts get, but nothing here
// relies on particular ones, as they are handed on as return values.
void add_story(Game& game) {
    game.general.new_game_script = opening_scene(game);
    Map& village = game.maps[map::village];
    add_harbour(game, village);
    add_traders(game, village);
    add_villagers(game, village);
    add_grotto(game, game.maps[map::grotto]);
}

}  // namespace sample
