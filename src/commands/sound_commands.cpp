// The commands for music and sound effects.

#include "commands/families.h"
#include "engine/audio/audio.h"
#include "gamedata/general.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Scripts count the volume in 0..255, the player in 0..15.
constexpr int loudest_script_volume = 255;
// With the player at 0..15 this is 16, the divisor that spreads 0..255 evenly: 0..15 becomes 0,
// and 240..255 becomes 15.
constexpr int volume_levels = loudest_music_volume + 1;

void play_song_arg(Call& call) {
    if (const auto song = call.arg_in(0, 0, gen[Gen::LastSong], "song")) play_song(*song);
}

// Setting 100 stores 100 / 16 = 6, which reads back as 6 * 255 / 15 = 102. Setting 102 gives 6
// again, so a script that saves and restores the volume doesn't make it drift.
void get_music_volume(Call& call) {
    call.answer(music_volume * loudest_script_volume / loudest_music_volume);
}

void set_music_volume(Call& call) {
    // Clamping comes before the division, so 300 counts as 255 and gives 15, and -5 gives 0.
    music_volume = clamp_int(call.arg(0), 0, loudest_script_volume) / volume_levels;
    music_set_volume(music_volume);
}

// The first load into a valid slot also switches scripts over to slots, and freeing a slot doesn't
// switch them back. The effect number is stored unchecked; slot_or_effect_arg tests it at each
// use.
void load_sound(Call& call) {
    if (!is_index_of(sound_slots, call.arg(0))) return;
    sound_slot_mode = true;
    sound_slots[call.arg(0)] = call.arg(1);
}

void free_sound(Call& call) {
    if (is_index_of(sound_slots, call.arg(0))) sound_slots[call.arg(0)].reset();
}

// The effect that the first argument stands for, if the game has it.
std::optional<int> slot_or_effect_arg(const Call& call) {
    // The slot is resolved first and the result checked second, because a slot may hold a number
    // that no effect has.
    const std::optional<int> effect = sfx_from_slot(call.arg(0));
    return effect && is_record_number(*effect, Gen::LastSfx) ? effect : std::nullopt;
}

void play_sound(Call& call) {
    const std::optional<int> effect = slot_or_effect_arg(call);
    if (!effect) return;
    // Stopping has to come before playing, or it would silence the sound just started.
    if (call.flag(2)) sfx_stop(*effect);
    sfx_play(*effect, call.flag(1));
    call.answer_negative_truth(true);
}

void sound_is_playing(Call& call) {
    if (const auto effect = slot_or_effect_arg(call)) call.answer_negative_truth(sfx_is_playing(*effect));
}

// These take the effect itself, even while scripts use slots.
template <void (*act)(int effect)>
void on_effect(Call& call) {
    if (!is_record_number(call.arg(0), Gen::LastSfx)) return;
    act(call.arg(0));
    call.answer_negative_truth(true);
}

constexpr Command commands[] = {
    {28, "play song", play_song_arg},
    {29, "stop song", [](Call&) { stop_song(); }},
    {203, "current song", [](Call& call) { call.answer_found(current_song); }},
    {187, "get music volume", get_music_volume},
    {188, "set music volume", set_music_volume},

    {197, "play sound", play_sound},
    {236, "sound is playing", sound_is_playing},
    {198, "pause sound", on_effect<sfx_pause>},
    {199, "stop sound", on_effect<sfx_stop>},
    {195, "load sound", load_sound},
    {196, "free sound", free_sound},
    {237, "sound slots", [](Call& call) { call.answer(sound_slot_mode ? size_of(sound_slots) : 0); }},
};

}  // namespace

const CommandTable sound_commands = commands;

}  // namespace mirabolt
