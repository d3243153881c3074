// The commands that put the game's pictures on the screen as sprite slices.

#include "commands/families.h"
#include "commands/slice_arguments.h"
#include "engine/base/debug_log.h"
#include "slices/slice_tree.h"

namespace mirabolt {
namespace {

// Null unless the handle names a sprite slice; callers must test it before reading.
const SpriteSliceData* check_sprite_arg(const Call& call) {
    return SpriteSliceDataOf(valid_spriteslice(call.arg(0), call.name()));
}

// The type is fixed by the table entry, so the script gives only the picture and the palette. The
// result is answered as it comes, and clone_sprite shows that a 0 means no sprite was made.
template <SpriteType type>
void load(Call& call) {
    call.answer(load_sprite_plotslice(type, call.arg(0), call.arg(1)));
}

// Here the handle comes first, which moves the picture to argument 1 and the palette to argument
// 2. The type is passed too, so a slice may go from one type of sprite to another.
template <SpriteType type>
void replace(Call& call) {
    change_sprite_plotslice(call.arg(0), type, call.arg(1), {.palette = call.arg(2)});
}

// Copies the look only: type, picture, palette, frame and flips. Position, size, parent and extra
// data are not carried over.
void clone_sprite(Call& call) {
    const SpriteSliceData* model = check_sprite_arg(call);
    if (model == nullptr) return;
    const int clone = load_sprite_plotslice(model->type, model->picture, model->palette);
    // Without a new sprite there is nothing to adjust, and the script gets no answer.
    if (clone == 0) return;
    // Loading takes neither frame nor flips, so they follow in a second step. Type and picture are
    // repeated unchanged because the call asks for them, and the palette is left out because
    // loading has set it.
    change_sprite_plotslice(clone, model->type, model->picture,
                            {.frame = model->frame,
                             .flip_horizontal = model->flip_horizontal,
                             .flip_vertical = model->flip_vertical});
    call.answer(clone);
}

// Stricter than "free slice": any valid handle is accepted at first, but only a sprite is deleted.
// For other slices the log tells what type they are, which a check for sprites alone would not
// allow here.
void free_sprite(Call& call) {
    Slice* slice = check_slice_arg(call);
    if (slice == nullptr) return;
    if (slice->type == SliceType::Sprite) {
        delete_slice_sparing_layers(slice);
    } else {
        debug("free sprite: slice {} is a {}", call.arg(0), SliceTypeNameOf(*slice));
    }
}

// Only the palette is named in the change; the frame and the flips keep the defaults of the change
// struct. set_sprite_frame does the same for the frame.
void set_sprite_palette(Call& call) {
    if (Slice* slice = check_slice_arg(call)) ChangeSpriteSlice(slice, {.palette = call.arg(1)});
}

void set_sprite_frame(Call& call) {
    if (Slice* slice = check_slice_arg(call)) ChangeSpriteSlice(slice, {.frame = call.arg(1)});
}

// change_sprite_plotslice wants a type and a picture, so the sprite's own are handed back to it
// and only the flip differs. Each table entry names one direction, which leaves the other out of
// the change.
void flip(const Call& call, const SpriteSliceChange& change) {
    if (const SpriteSliceData* sprite = check_sprite_arg(call)) {
        change_sprite_plotslice(call.arg(0), sprite->type, sprite->picture, change);
    }
}

// The cast to int lets one template answer plain numbers, the flip flags and the sprite type,
// which the script sees as the number of its enum value.
template <auto field>
void get(Call& call) {
    if (const SpriteSliceData* sprite = check_sprite_arg(call)) call.answer(static_cast<int>(sprite->*field));
}

// The count belongs to the type and comes from the sprite_types table, so all sprites of one type
// give the same answer.
void sprite_frame_count(Call& call) {
    if (const SpriteSliceData* sprite = check_sprite_arg(call)) {
        call.answer(sprite_types[sprite->type].frames);
    }
}

// Each type of sprite has its own pair of entries, one to load and one to replace. A further type
// needs both, each with a number not yet taken.
constexpr Command commands[] = {
    {322, "load hero sprite", load<SpriteType::Hero>},
    {329, "load walkabout sprite", load<SpriteType::Walkabout>},
    {331, "load weapon sprite", load<SpriteType::Weapon>},
    {333, "load small enemy sprite", load<SpriteType::SmallEnemy>},
    {335, "load medium enemy sprite", load<SpriteType::MediumEnemy>},
    {337, "load large enemy sprite", load<SpriteType::LargeEnemy>},
    {339, "load attack sprite", load<SpriteType::Attack>},
    {341, "load border sprite", load<SpriteType::BoxBorder>},
    {343, "load portrait sprite", load<SpriteType::Portrait>},
    {345, "clone sprite", clone_sprite},
    {323, "free sprite", free_sprite},

    {327, "replace hero sprite", replace<SpriteType::Hero>},
    {330, "replace walkabout sprite", replace<SpriteType::Walkabout>},
    {332, "replace weapon sprite", replace<SpriteType::Weapon>},
    {334, "replace small enemy sprite", replace<SpriteType::SmallEnemy>},
    {336, "replace medium enemy sprite", replace<SpriteType::MediumEnemy>},
    {338, "replace large enemy sprite", replace<SpriteType::LargeEnemy>},
    {340, "replace attack sprite", replace<SpriteType::Attack>},
    {342, "replace border sprite", replace<SpriteType::BoxBorder>},
    {344, "replace portrait sprite", replace<SpriteType::Portrait>},
    {326, "set sprite palette", set_sprite_palette},
    {328, "set sprite frame", set_sprite_frame},
    {388, "horiz flip sprite", [](Call& call) { flip(call, {.flip_horizontal = call.flag(1)}); }},
    {389, "vert flip sprite", [](Call& call) { flip(call, {.flip_vertical = call.flag(1)}); }},

    {359, "slice is sprite", slice_is<SliceType::Sprite>},
    {412, "get sprite type", get<&SpriteSliceData::type>},
    {413, "get sprite set number", get<&SpriteSliceData::picture>},
    {414, "get sprite palette", get<&SpriteSliceData::palette>},
    {346, "get sprite frame", get<&SpriteSliceData::frame>},
    {347, "sprite frame count", sprite_frame_count},
    {390, "sprite is horiz flipped", get<&SpriteSliceData::flip_horizontal>},
    {391, "sprite is vert flipped", get<&SpriteSliceData::flip_vertical>},
};

}  // namespace

const CommandTable sprite_commands = commands;

}  // namespace mirabolt
