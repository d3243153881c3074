
/*
 * Plays effects and songs through SDL's disk driver and checks what reaches the file heard.raw.
 * The fixture chooses that driver before a test calls music_setup, and maps any effect number to
 * effect.wav. Tests write their own small sound files, then poll the loudest sample or the growing
 * length of the recording.
 */
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/backend/gfx.h"
#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "engine/video.h"
#include "sdl/device_test.h"

namespace mirabolt {
namespace {

class Sound : public DeviceTest {
protected:
    Sound() {
        record_sound();
        sound_effect_file_hook.set([](int /*effect*/) { return std::string("effect.wav"); });
    }

    // Runs before the base destructor, so the device is closed before its folder is removed.
    ~Sound() override { music_shutdown(); }
};

// 8-bit mono at half the full level.
void write_square_wave(const std::string& path, int rate, int samples) {
    // Sizes are 32 bits wide but are written as 16-bit words, the low one first. The rate gets a
    // high word of 0 and so must stay below 65536.
    File file(path, File::Mode::Rewrite);
    const auto put = [&](std::string_view tag, const Words& words) {
        file.write(as_bytes(tag));
        file.write(bytes_from_words(words));
    };
    put("RIFF", {36 + samples, (36 + samples) >> 16});
    put("WAVEfmt ", {16, 0, 1, 1, rate, 0, rate, 0, 1, 8});
    put("data", {samples, samples >> 16});
    // The level changes after 12 samples, between 64 and 192 around the silent 128. At 11025
    // samples a second that is a tone of about 459 Hz.
    for (int i = 0; i < samples; ++i) file.write(Bytes(1, i / 12 % 2 == 0 ? 64 : 192));
}

TEST_F(Sound, AnEffectIsHeardAndThenEnds) {
    // 1102 samples last a tenth of a second, so the effect soon ends.
    write_square_wave("effect.wav", 11025, 1102);
    music_setup();
    EXPECT_EQ(loudest_sample(), 0);
    sfx_play(3);
    EXPECT_TRUE(eventually([] { return loudest_sample() > 10000; }));
    EXPECT_TRUE(eventually([] { return !sfx_is_playing(3); }));
}

TEST_F(Sound, AZumSongIsHeard) {
    write_file("song.zum", Bytes{'C', 'B', 'M', 'F', 0x10, 60, 0x8F, 0x20, 0x10, 67, 0x8F, 0x20, 0x00});
    music_setup();
    song_play("song.zum");
    EXPECT_TRUE(eventually([] { return loudest_sample() > 300; })) << text_of(debug_log_name);
}

TEST_F(Sound, AnEffectThatWouldFillTheMemoryIsRefused) {
    music_setup();
    for (const int rate : {1, 1000}) {
        // Half a million samples at a rate of 1 would last 500000 seconds, and at 1000 still 500,
        // so a small file would grow enormously at the device's rate.
        write_square_wave("effect.wav", rate, 500000);
        sfx_play(3);
        EXPECT_FALSE(sfx_is_playing(3)) << rate;
    }
}

TEST_F(Sound, AnEmptyOrDamagedSongDoesNotStopTheDevice) {
    write_file("empty.zum", as_bytes("CBMF"));
    write_file("cut.mid", as_bytes("MThd"));
    music_setup();
    for (const char* song : {"empty.zum", "cut.mid"}) {
        song_play(song);
        const std::int64_t heard = file_length("heard.raw");
        // A recording that keeps growing after the bad song shows that the device is still being
        // fed.
        EXPECT_TRUE(eventually([&] { return file_length("heard.raw") > heard + 20000; })) << song;
    }
}

TEST_F(Sound, TheWindowOutlivesAMissingOrClosedDevice) {
    const VirtualScreen screen;
    ASSERT_TRUE(video_init());
    int colour = 0;
    for (const char* driver : {"disk", "no such driver"}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        music_setup();
        sfx_play(0);
        music_shutdown();

        // The colour is 1 in the first round and 2 in the second, so an old picture cannot pass
        // for a new one.
        gfx_set_palette({Rgb::from_hex(++colour)});
        EXPECT_TRUE(eventually(
            [&] { return screen.picture().pixels == std::vector<std::uint32_t>(640 * 400, colour); }));
    }
    video_shutdown();
    // A single line, since only the driver that does not exist fails to open.
    EXPECT_EQ(text_of(debug_log_name), "Can't open audio\r\n");
}

}  // namespace
}  // namespace mirabolt
