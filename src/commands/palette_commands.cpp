// The commands for the master palette and for fades. Most count a component in 0..63, as old games' palettes
// do; those that take a whole entry count it in 0..255.

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/graphics/display.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "gamedata/widgets.h"

namespace mirabolt {
namespace {

constexpr int brightest = 255;
// The 256 levels of a component divided by the 64 of a script's scale.
constexpr int coarse_step = 4;
constexpr std::uint32_t top_byte = 0xFF000000;

// In the order in which scripts number them.
constexpr std::array components{&Rgb::red, &Rgb::green, &Rgb::blue};

std::uint8_t clamped_component(int value) {
    return static_cast<std::uint8_t>(clamp_int(value, 0, brightest));
}

std::uint8_t from_coarse(int value) {
    // Fills the low bits, so that the top of the scale reaches full brightness: 1 becomes 7, 32
    // becomes 131 and 63 becomes 255. Zero is kept apart, or black would come out as 3. Capping
    // the value first keeps the multiplication from overflowing.
    return value <= 0 ? 0 : clamped_component(min_int(value, brightest) * coarse_step + coarse_step - 1);
}

std::optional<int> colour_arg(const Call& call) {
    return call.arg_in(0, 0, palette_size - 1);
}

// The first argument is a colour of the palette, the second one of its components.
std::uint8_t* component_arg(const Call& call) {
    const std::optional<int> colour = colour_arg(call);
    if (!colour || !is_index_of(components, call.arg(1))) return nullptr;
    // Points into the master palette, so a write shows on screen only once the palette is sent to
    // the display, as "update palette" does.
    return &(master_palette[*colour].*components[call.arg(1)]);
}

// Each end is clamped by itself. A reversed range, such as 10 to 5, gives a count of -4, which
// becomes an empty span; a range wholly past the end still holds the last colour.
std::span<Rgb> palette_range(int first, int last) {
    first = clamp_int(first, 0, palette_size - 1);
    last = clamp_int(last, 0, palette_size - 1);
    return std::span(master_palette).subspan(first, max_int(last - first + 1, 0));
}

void tweak_palette_range(std::array<int, components.size()> deltas, int first, int last) {
    for (Rgb& colour : palette_range(first, last)) {
        for (int n = 0; n < size_of(components); ++n) {
            std::uint8_t& component = colour.*components[n];
            // Deltas are on the coarse scale: a component of 100 with a delta of 10 becomes 140,
            // and with -30 it would be -20 and so becomes 0. The 64-bit product cannot overflow,
            // whatever the script passes.
            component = clamped_component(saturate(component + std::int64_t{deltas[n]} * coarse_step));
        }
    }
}

void greyscale_palette_range(int first, int last) {
    for (Rgb& colour : palette_range(first, last)) {
        // A plain average, with equal weight for each component: 10, 20 and 26 give 18.67, so 19.
        // The sum is taken as an int and does not wrap at 255.
        const std::uint8_t grey =
            clamped_component(round_int((colour.red + colour.green + colour.blue) / 3.0));
        colour = {grey, grey, grey};
    }
}

void fade_screen_out(Call& call) {
    fade_out_screen({from_coarse(call.arg(0)), from_coarse(call.arg(1)), from_coarse(call.arg(2))});
}

void load_palette(Call& call) {
    // A number that is not a valid palette record leaves the current palette in place.
    if (const auto number = record_arg(call, 0, Gen::LastMasterPalette)) use_master_palette(*number);
}

void tweak_palette(Call& call) {
    tweak_palette_range({call.arg(0), call.arg(1), call.arg(2)}, call.arg(3), call.arg(4));
}

void read_color(Call& call) {
    if (const std::uint8_t* component = component_arg(call)) {
        call.answer(round_int(*component / double{coarse_step}));
    }
}

void write_color(Call& call) {
    if (std::uint8_t* component = component_arg(call)) *component = from_coarse(call.arg(2));
}

void read_palette_entry(Call& call) {
    if (const auto colour = colour_arg(call)) {
        // The top byte is set just for entries marked by write_palette_entry, so these read back
        // in the form that rgb answers.
        call.answer(wrap32(master_palette[*colour].hex() | (script_written_colours[*colour] ? top_byte : 0)));
    }
}

void write_palette_entry(Call& call) {
    if (const auto colour = colour_arg(call)) {
        // Changes the entry and marks it as written by a script. The mark is what
        // read_palette_entry looks at; write_color and the range commands do not set it.
        master_palette[*colour] = Rgb::from_hex(call.arg(1));
        script_written_colours.set(*colour);
    }
}

void rgb(Call& call) {
    const Rgb colour{clamped_component(call.arg(0)), clamped_component(call.arg(1)),
                     clamped_component(call.arg(2))};
    // With the top byte set, the 32-bit value wraps to a negative int: black is answered as
    // -16777216, not 0. Scripts must not take a negative answer for a failure.
    call.answer(wrap32(colour.hex() | top_byte));
}

// Works on a colour value such as rgb answers, not on a palette index, and gives the component in
// 0..255. A component number out of range gets no answer.
void extract_color(Call& call) {
    if (is_index_of(components, call.arg(1))) {
        call.answer(Rgb::from_hex(call.arg(0)).*components[call.arg(1)]);
    }
}

constexpr Command commands[] = {
    {75, "fade screen out", fade_screen_out},
    {76, "fade screen in", [](Call&) { fade_in_screen(); }},
    {107, "update palette", [](Call&) { set_display_palette(master_palette); }},

    {103, "reset palette", [](Call&) { use_default_master_palette(); }},
    {268, "load palette", load_palette},
    {104, "tweak palette", tweak_palette},
    {109, "greyscale palette", [](Call& call) { greyscale_palette_range(call.arg(0), call.arg(1)); }},
    {105, "read color", read_color},
    {106, "write color", write_color},

    {263, "read palette entry", read_palette_entry},
    {264, "write palette entry", write_palette_entry},
    {265, "rgb", rgb},
    {266, "extract color", extract_color},
};

}  // namespace

const CommandTable palette_commands = commands;

}  // namespace mirabolt
