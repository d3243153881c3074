// A damaged game is opened, upgraded and played. The first step chooses the game, its form and the keys; each
// of the others damages a lump.

#include <filesystem>

#include "gamebuilder/old_formats.h"
#include "gamebuilder/record.h"
#include "gameloop/open_game.h"
#include "harness/damage.h"
#include "harness/playing.h"
#include "harness/rich_game.h"
#include "harness/target.h"
#include "sample/sample_game.h"

namespace mirabolt::fuzz {
namespace {

constexpr int frames = 200;
constexpr int new_game_script_offset = 7 + 2 * 41;

// What the player keeps in its temporary folder, where the script package is unpacked.
constexpr std::array working_names = {"dt1.tmp",      "for.tmp",      "playing.tmp",  "map0_map.tmp",
                                      "map0_l.tmp",   "map0_t.tmp",   "map1_n.tmp",   "map1_p.tmp",
                                      "state1_l.tmp", "state1_t.tmp", "filelist.tmp", "song1.zum-c.bmd"};

// The sample game's own opening would take up all the frames, so it is given some that go straight in.
gb::Lumps sample_game() {
    using namespace gb::script;
    gb::Game game = sample::make_game();
    game.general.bits.set(gb::GameBit::SkipTitle);
    for (int opening = 0; opening < opening_count(); ++opening) {
        const int n = opening / 4;
        const Expr scenes[] = {cmd("fight formation", n % game.formations.size()),
                               cmd("use shop", n % game.shops.size()), cmd("use NPC", n), cmd("use door", 0)};
        game.scripts[opening_script(opening)].body = {cmd("add hero", 1), scenes[opening % 4]};
    }
    game.prefix = "game";
    return game.lumps();
}

// Half of them are of the current format.
std::vector<gb::Lumps> make_sound_games() {
    const gb::Game rich = rich_game();
    std::vector<gb::Lumps> games(6, rich.lumps());
    games.insert(games.end(), 2, sample_game());
    for (int version = 0; version <= 7; ++version) {
        gb::Game old = rich;
        gb::make_old(old, version);
        old.replace_lump(".sng", gb::text_bytes("Tune,\"Old, old tune\"\r\nThird\r\n"));
        // Without the lump that names the prefix, the game's own name is taken for it.
        if (version % 2 != 0) old.replace_lump(prefix_lump, gb::text_bytes("game\r\n"));
        if (version % 2 == 0) old.prefix = "quest";
        games.push_back(old.lumps());
    }
    return games;
}

const std::vector<gb::Lumps>& sound_games() {
    static const std::vector<gb::Lumps> games = make_sound_games();
    return games;
}

class DamagedGame {
public:
    explicit DamagedGame(const Step& first) : lumps_(sound_games()[first[0] % size_of(sound_games())]) {
        prefix_ = lumps_.contains("game.gen") ? "game" : "quest";
        put_word(lumps_[prefix_ + ".gen"], new_game_script_offset, opening_script(first[1]));
    }

    void take(const Step& step) {
        const std::string name = chosen_lump(step[0]);
        const int choice = unsigned_word_at(step, 2);
        switch (step[1] % 32) {
        case 0: lumps_[name] = Bytes(lumps_[chosen_lump(choice)]); break;
        case 1: missing_.push_back(name); break;
        case 2: linked_.push_back(name); break;
        case 3: plant(working_names[choice % size_of(working_names)], lumps_[name]); break;
        default: damage(lumps_[name], step);
        }
    }

    // A folder that the player does not take for a game would let the random keys loose in the file browser.
    std::string write(Scratch& scratch, bool as_folder) {
        for (const std::string& name : missing_) lumps_.erase(name);
        if (as_folder && lumps_.contains(prefix_lump)) return write_folder(scratch);
        return scratch.place("games/quest.rpg", gb::archive_of(lumps_));
    }

private:
    // A lump that is both linked and missing is a link to nothing.
    std::string write_folder(Scratch& scratch) {
        const std::string folder = scratch.path("games/quest");
        for (const std::string& name : linked_) {
            if (const auto lump = lumps_.extract(name)) scratch.place("outside/" + name, lump.mapped());
        }
        gb::write_lumps(folder, lumps_);
        for (const std::string& name : linked_) link(scratch.path("outside/" + name), folder + "/" + name);
        if (linked_.empty()) return folder;

        // Files that the player may come to make.
        for (const char* name : {"quest.sav", "quest0000.bmp", "quest/uicolors.bin", "quest/defpal0.bin"}) {
            link(scratch.path("outside/new"), scratch.path("games/") + name);
        }
        return folder;
    }

    // Lumps of records and settings come up more often than those of pictures.
    std::string chosen_lump(int number) const {
        static constexpr std::array busiest = {".gen", ".dt0", ".dt1",       ".dt6", ".dt6", ".itm",
                                               ".for", ".say", ".stf",       ".map", ".veh", ".n00",
                                               ".l00", ".tap", "attack.bin", ".sho"};
        if (number % 2 == 0) return std::next(lumps_.begin(), number / 2 % size_of(lumps_))->first;
        const std::string name = busiest[number / 2 % size_of(busiest)];
        return name.starts_with('.') ? prefix_ + name : name;
    }

    void plant(const std::string& name, const Bytes& bytes) {
        gb::append(lumps_[prefix_ + ".vxp"], gb::archive_of({{name, bytes}}));
    }

    static void link(const std::string& target, const std::string& path) {
        std::error_code already_there;
        std::filesystem::create_symlink(target, path, already_there);
    }

    gb::Lumps lumps_;
    std::string prefix_;
    std::vector<std::string> missing_;
    std::vector<std::string> linked_;
};

}  // namespace

void try_input(ByteView input) {
    const std::vector<Step> steps = steps_of(input);
    DamagedGame game(steps.front());
    for (const Step& step : std::span(steps).subspan(1)) game.take(step);

    Scratch scratch;
    play(scratch, game.write(scratch, steps.front()[2] % 2 != 0), steps.front(), frames);
}

Step likely_step(Dice& dice) {
    return any_step(dice);
}

// Every opening once, going round the formats.
std::vector<Bytes> seeds() {
    Dice dice(1);
    std::vector<Bytes> inputs;
    for (int opening = 0; opening < opening_count(); ++opening) {
        Step first = any_step(dice);
        first[0] = opening;
        first[1] = opening;
        inputs.push_back(input_of(std::array{first, any_step(dice), any_step(dice)}));
    }
    return inputs;
}

}  // namespace mirabolt::fuzz
