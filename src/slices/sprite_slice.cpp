// Sprite slices: one frame of one of the game's pictures, which is loaded when it is first drawn.

#include "engine/base/debug_log.h"
#include "slices/slice_keys.h"
#include "slices/slice_types.h"

namespace mirabolt {
namespace {

// Shared by saving and loading, so the key names and their fields cannot drift apart.
void describe_keys(auto& keys, auto& sprite) {
    keys.number("sprtype", sprite.type, 0);
    keys.number("rec", sprite.picture, 0);
    keys.number("pal", sprite.palette, default_palette);
    keys.number("frame", sprite.frame, 0);
    keys.flag("fliph", sprite.flip_horizontal, false);
    keys.flag("flipv", sprite.flip_vertical, false);
}

void take_size_of(SpriteType type, Slice& slice) {
    slice.width = sprite_types[type].width;
    slice.height = sprite_types[type].height;
}

// Takes the frame by value, so the flips work on a copy and leave the loaded set as it was.
SpriteFrame flipped(SpriteFrame frame, const SpriteSliceData& sprite) {
    if (sprite.flip_horizontal) frame = frame_flip_horizontal(std::move(frame));
    if (sprite.flip_vertical) frame = frame_flip_vertical(std::move(frame));
    return frame;
}

void DrawSpriteSlice(Slice& slice, Page page) {
    SpriteSliceData& sprite = *SpriteSliceDataOf(&slice);
    // Changes and loading from a file just clear `loaded`; the pictures are fetched here, at the
    // next draw. The size is then taken from the type again, replacing a width or height set in
    // the meantime.
    if (!sprite.loaded) {
        load_sprite_pair(sprite.sprite, sprite.type, sprite.picture, sprite.palette);
        take_size_of(sprite.type, slice);
        sprite.loaded = true;
    }
    // `loaded` is already true by now, so a picture that failed to load is not tried again until
    // something clears the flag.
    if (!sprite.sprite.set) {
        debug("null sprite ptr for slice {}", slice.id);
        return;
    }
    // A slice file can hold any frame number, and a change of type can leave a frame that the new
    // type lacks. With 2 frames, 0 and 1 pass and 5 becomes 0; the reset is stored, so the message
    // does not repeat at the next draw.
    if (!in_range(sprite.frame, 0, sprite_types[sprite.type].frames - 1)) {
        debug("out of range frame {} for slice {}", sprite.frame, slice.id);
        sprite.frame = 0;
    }

    const SpriteFrame* frame = frame_of(sprite.sprite.set, sprite.frame);
    // Declared outside the block because `frame` may point to it until draw_sprite is done.
    // Without a flip, the frame is drawn straight from the set.
    SpriteFrame copy;
    if (frame != nullptr && (sprite.flip_horizontal || sprite.flip_vertical)) {
        copy = flipped(*frame, sprite);
        frame = &copy;
    }
    draw_sprite(frame, sprite.sprite.palette, slice.screen_x, slice.screen_y, page);
}

void FreeSpriteSliceData(Slice& slice) {
    // The pair has to be released while the data still hold it; the next line discards them.
    free_sprite_pair(SpriteSliceDataOf(&slice)->sprite);
    slice.data = {};
}

void SaveSpriteSlice(const Slice& slice, SliceFileWrite& writer) {
    SliceKeyWriter keys{writer};
    describe_keys(keys, std::get<SpriteSliceData>(slice.data));
}

KeyUse LoadSpriteSlice(Slice& slice, const SliceKey& key) {
    SpriteSliceData& sprite = *SpriteSliceDataOf(&slice);
    SliceKeyReader keys{key};
    describe_keys(keys, sprite);
    // The type comes from the file as a number and later indexes sprite_types, so an invalid one
    // falls back to Hero.
    if (!sprite_type_from(to_int(sprite.type))) {
        debug("LoadSpriteSlice: invalid sprite type {}", to_int(sprite.type));
        sprite.type = SpriteType::Hero;
    }
    sprite.loaded = false;
    return keys.use;
}

// A frame that is too high is logged and a negative one is ignored silently; both leave the old
// frame.
void change_frame(SpriteSliceData& sprite, int frame) {
    const SpriteTypeInfo& type = sprite_types[sprite.type];
    if (frame >= type.frames) {
        debug("Sprite frame {} is out of range for {} sprites, valid range 0 to {}", frame, type.name,
              type.frames - 1);
    } else if (frame >= 0) {
        sprite.frame = frame;
    }
}

}  // namespace

const SliceRoutines sprite_slice_routines{.draw = DrawSpriteSlice,
                                          .free_data = FreeSpriteSliceData,
                                          .save = SaveSpriteSlice,
                                          .load = LoadSpriteSlice};

Slice* NewSpriteSlice(Slice* parent, const SpriteSliceData& model) {
    // A copy, so the model is untouched. The slice does not take its size from the sprite type
    // here; that happens at the first draw or a change of type.
    SpriteSliceData sprite = model;
    sprite.palette = default_palette;
    sprite.loaded = false;
    return new_slice_with_data(parent, SliceType::Sprite, std::move(sprite));
}

void ChangeSpriteSlice(Slice* slice, const SpriteSliceChange& change) {
    if (!can_change_slice(slice, SliceType::Sprite, "ChangeSpriteSlice", "a sprite")) return;
    SpriteSliceData& sprite = *SpriteSliceDataOf(slice);

    if (change.type) {
        sprite.type = *change.type;
        take_size_of(sprite.type, *slice);
    }
    bool stale = change.type || change.flip_horizontal || change.flip_vertical;
    // `|=` evaluates its right side even when `stale` is already true. With `||` a change of
    // picture would skip the palette. A refused value, such as picture -1, does not cause a
    // reload.
    stale |= take_change(sprite.picture, change.picture, 0);
    stale |= take_change(sprite.palette, change.palette, default_palette);
    if (stale) sprite.loaded = false;

    // Comes after the type, so the frame is checked against the new type's count. It needs no
    // reload, since the loaded set is indexed by frame.
    if (change.frame) change_frame(sprite, *change.frame);
    sprite.flip_horizontal = change.flip_horizontal.value_or(sprite.flip_horizontal);
    sprite.flip_vertical = change.flip_vertical.value_or(sprite.flip_vertical);
}

}  // namespace mirabolt
