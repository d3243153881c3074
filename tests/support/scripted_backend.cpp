/*
 * Replaces the clock, screen, input devices and mixer with plain records in one global `backend`.
 * Time moves only in `sleep_ms`, which also ends frames, finishes short sounds and runs the input
 * poll in the caller's thread. A frame is recognised by a sleep that follows a look for the quit
 * request; `internals` keeps that count, along with the callbacks registered by the engine. The
 * frame-end hook is where the test gets control.
 */
#include "support/scripted_backend.h"

#include <utility>

#include "engine/backend/clock.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"

namespace mirabolt {

ScriptedBackend backend;

struct MixerChunk {
    std::string name;
};

namespace {

// A loop that looks for the quit request this often without sleeping will never sleep.
constexpr int busy_check_limit = 2000;

struct Internals {
    void (*poll)() = nullptr;
    void (*channel_finished)(int) = nullptr;
    int quit_checks = 0;  // since the last frame ended; every latch makes one
    bool fading = false;
} internals;

void finish_channel(int channel) {
    // The channel is emptied before the callback runs, so the callback finds it silent. A channel
    // that was silent already gives no callback.
    if (std::exchange(backend.channels[channel], {}).chunk != nullptr) internals.channel_finished(channel);
}

void finish_short_effects() {
    for (int channel = 0; channel < mixer_channels; ++channel) {
        if (!backend.channels[channel].loop && !backend.channels[channel].paused) finish_channel(channel);
    }
}

void end_frame() {
    // Cleared first, because the exception below, or one from the hook, leaves without coming back
    // here.
    internals.quit_checks = 0;
    if (++backend.frames > backend.frame_limit) throw FrameLimitReached();
    if (backend.on_frame_end) backend.on_frame_end();
}

}  // namespace

void ScriptedBackend::poll() {
    if (internals.poll != nullptr) internals.poll();
}

void ScriptedBackend::reset() {
    *this = {};
    internals = {};
}

double clock_seconds() {
    return static_cast<double>(backend.now_ms) / 1000;
}

DateTime local_time() {
    const int seconds = static_cast<int>(backend.now_ms / 1000);
    // The clock starts at noon and follows the sleeps: 3,661,000 ms gives 13:01:01. The hour wraps
    // at 24 while the date stays.
    return {2009, 6, 25, (12 + seconds / 3600) % 24, seconds / 60 % 60, seconds % 60};
}

std::uint32_t clock_seed() {
    return backend.seed;
}

void sleep_ms(int milliseconds) {
    backend.now_ms += milliseconds;
    // A palette pushed since the last page makes this sleep a step of a fade, which uses up the
    // flag and ends no frame. Ten pushes with a sleep after each move the clock but leave `frames`
    // alone.
    if (!std::exchange(internals.fading, false) && internals.quit_checks > 0) end_frame();
    // The hook has run by now, so it still saw the short effects playing, and keys it pressed are
    // polled in this same sleep.
    finish_short_effects();
    backend.poll();
}

void start_polling_thread(void (*poll)(), int /*period_ms*/) {
    internals.poll = poll;
}

void stop_polling_thread() {
    internals.poll = nullptr;
}

bool gfx_open() {
    return true;
}

void gfx_close() {}

void gfx_set_windowed(bool windowed) {
    backend.windowed = windowed;
}

void gfx_toggle_windowed() {
    gfx_set_windowed(!backend.windowed);
}

void gfx_set_title(const std::string& title) {
    backend.title = title;
}

void gfx_set_palette(const Palette& palette) {
    backend.palette = palette;
    ++backend.palettes_pushed;
    internals.fading = true;
}

void gfx_showpage(const PagePixels& pixels) {
    backend.picture = pixels;
    ++backend.pages_shown;
    internals.fading = false;
}

bool gfx_screenshot_hook(const std::string& /*path*/, const PagePixels& /*pixels*/) {
    return false;
}

void gfx_show_text_window(const std::string& text, ByteView /*font*/) {
    backend.text_window = text;
}

void gfx_idle() {}

bool gfx_close_requested() {
    // The 2001st look without a sleep ends a frame, so a loop that never sleeps still reaches the
    // hook and the frame limit.
    if (++internals.quit_checks > busy_check_limit) end_frame();
    // An empty `patience` equals no count, so the window then closes only when the test asks for
    // it.
    if (internals.quit_checks == backend.patience) backend.close_requested = true;
    return std::exchange(backend.close_requested, false);
}

KeysDown gfx_poll_keys() {
    return backend.keys;
}

int gfx_has_mouse() {
    return 0;
}

MouseReading gfx_mouse_state() {
    return backend.mouse;
}

void gfx_mouse_move(int x, int y) {
    backend.mouse.x = x;
    backend.mouse.y = y;
}

void gfx_hide_mouse() {
    gfx_mouse_move(0, 0);
}

void gfx_mouse_clip(int /*xmin*/, int /*xmax*/, int /*ymin*/, int /*ymax*/) {}

std::optional<JoystickReading> gfx_joystick_raw(int joystick) {
    return joystick == 0 || joystick == 1 ? backend.joysticks[joystick] : std::nullopt;
}

bool mixer_open(void (*channel_finished)(int channel)) {
    internals.channel_finished = channel_finished;
    return backend.has_sound_device;
}

void mixer_close() {
    backend.music_playing = false;
}

bool mixer_play_music(const std::string& path) {
    backend.music_playing = file_exists(path);
    if (backend.music_playing) backend.songs.push_back(path_filename(path));
    return backend.music_playing;
}

void mixer_halt_music() {
    backend.music_playing = false;
}

void mixer_resume_music() {}

int mixer_music_volume() {
    return backend.music_volume;
}

void mixer_set_music_volume(int volume) {
    backend.music_volume = volume;
}

void MixerChunkFreer::operator()(MixerChunk* chunk) const {
    // Channels that hold the chunk are silenced, without a callback, before `owner` deletes it on
    // return; otherwise they would keep a dangling pointer.
    const std::unique_ptr<MixerChunk> owner(chunk);
    for (ScriptedBackend::Channel& channel : backend.channels) {
        if (channel.chunk == chunk) channel = {};
    }
}

MixerChunkHandle mixer_load_chunk(const std::string& path) {
    if (!file_exists(path)) return nullptr;
    return MixerChunkHandle(std::make_unique<MixerChunk>(MixerChunk{path_filename(path)}).release());
}

bool mixer_play_channel(int channel, MixerChunk& chunk, bool loop) {
    backend.channels[channel] = {&chunk, loop, false};
    backend.sounds.push_back(chunk.name);
    return true;
}

void mixer_pause_channel(int channel) {
    backend.channels[channel].paused = true;
}

void mixer_resume_channel(int channel) {
    backend.channels[channel].paused = false;
}

void mixer_halt_channel(int channel) {
    finish_channel(channel);
}

}  // namespace mirabolt
