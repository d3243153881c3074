/*
 * Checks the sound code from bytes to playback. The first tests convert songs that begin with CBMF
 * to MIDI and compare the bytes; others check how files are recognized and whether a MIDI song can
 * loop. The Audio fixture writes tiny files and plays them by name, then reads from the backend
 * what was started, at what volume and in which channel. Its tests share the debug log and the
 * temp folder, so some checks depend on the order of the calls before them.
 */
#include "engine/audio/audio.h"

#include "engine/audio/zum.h"
#include "engine/backend/clock.h"
#include "engine/backend/midi_check.h"
#include "engine/base/file_system.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

// The events between the tempo and the end of the track, with the last delay.
Bytes converted(const Bytes& events) {
    Bytes song{'C', 'B', 'M', 'F'};
    song.insert(song.end(), events.begin(), events.end());
    const Bytes midi = convert_zum(song).value();
    // The 29 bytes are the file header of 14, the track header of 8 and the tempo event of 7 with
    // its delay. The last 3 are the end mark without its delay.
    return {midi.begin() + 29, midi.end() - 3};
}

TEST(Zum, BecomesAOneTrackMidiFile) {
    // Byte 0xB1 is a delay of 200 ticks, written as 0x81 0x48, that is 128 + 72. The note-off byte
    // 0x22 carries no note, so the 60 is remembered from the note-on. The 0 ends the song and the
    // note after it is dropped. The track length of 20 counts from the delay before the tempo to
    // the end mark.
    const Bytes midi = {'M',  'T', 'h',  'd', 0,  0,    0,    6,    0,  0,    0,    1,    0,    37,
                        'M',  'T', 'r',  'k', 0,  0,    0,    20,   0,  0xFF, 0x51, 3,    0x07, 0xA1,
                        0x20, 0,   0x92, 60,  96, 0x81, 0x48, 0x82, 60, 64,   4,    0xFF, 0x2F, 0};
    EXPECT_EQ(convert_zum(Bytes{'C', 'B', 'M', 'F', 0x12, 60, 0xB1, 0x22, 0x80, 0, 0x12, 61}), midi);
    EXPECT_FALSE(convert_zum(as_bytes("MThd")));
    // The second instrument is cut off after one byte and still gives a program change, to program
    // 0.
    EXPECT_EQ(converted({0x31, 2, 1, 80, 14, 241, 210, 80, 118, 0, 0, 6, 0x32, 9}),
              (Bytes{0, 0xC1, 1, 0, 0xC2, 0, 0}));
}

TEST(Zum, LoopsAreUnrolled) {
    // Only delays: 4 ticks in the byte that a repeat skips, 8 in the body, 16 and 32 after the loop.
    EXPECT_EQ(converted({0x51, 0x80, 0x81, 0x61, 2, 0x83}), Bytes{4 + 3 * 8 + 16});
    // The count is the number of repeats, so 2 above played the body three times. 254 means no
    // repeat, and 255 plays the body twice.
    EXPECT_EQ(converted({0x51, 0x80, 0x81, 0x61, 254, 0x83}), Bytes{4 + 8 + 16});
    EXPECT_EQ(converted({0x51, 0x80, 0x81, 0x61, 255, 0x83}), Bytes{4 + 2 * 8 + 16});
    // With 0x70 in the body, the 16 ticks of the byte after the loop are missing from the total.
    EXPECT_EQ(converted({0x51, 0x80, 0x81, 0x70, 0x61, 255, 0x83, 0x87}), Bytes{4 + 2 * 8 + 32});
    // On channel 0 the loop start is written into the file, as controller 111.
    EXPECT_EQ(converted({0x50}), (Bytes{0, 0xB0, 111, 127, 0}));
}

TEST(Zum, NestedLoopsAreCutShort) {
    // Each pass wraps a loop round what is there, so channel 1 ends up innermost and 15 outermost.
    // At 253 repeats a level, full unrolling would play the middle 254 to the 15th power times.
    Bytes events;
    for (std::uint8_t channel = 1; channel < 16; ++channel) {
        events.insert(events.begin(), {static_cast<std::uint8_t>(0x50 + channel), 0xFF});
        events.insert(events.end(), {0x21, static_cast<std::uint8_t>(0x60 + channel), 253});
    }
    EXPECT_LT(converted(events).size(), 8'000'000U);
}

class Audio : public EngineTest {
protected:
    Audio() {
        // The files hold little more than their opening marks, which is enough because the backend
        // records what is played.
        sound_effect_file_hook.set([](int effect) { return "sfx" + std::to_string(effect) + ".wav"; });
        for (int effect = 0; effect < 10; ++effect) write_text(sound_effect_file_hook(effect), "RIFF");
        write_text("song.ogg", "OggS");
        write_text("game.12", "CBMF");
    }
};

TEST_F(Audio, FormatsComeFromExtensions) {
    EXPECT_EQ(music_format_of("a.MID"), MusicFormat::Midi);
    EXPECT_EQ(music_format_of("a.12"), MusicFormat::Zum);
    EXPECT_EQ(music_format_of("temp"), MusicFormat::None);
    // This must come before the next call, which is the first to log: a name without an extension
    // is passed over silently.
    EXPECT_EQ(debug_log_text(), "");
    EXPECT_EQ(music_format_of("a.012"), MusicFormat::None);
    EXPECT_TRUE(logged("unknown format: a.012 - 012"));
}

TEST_F(Audio, AConvertedSongReplacesAnyOlderFileOfItsName) {
    const auto older_file = [](const std::string& name) { write_text(name, "older"); };
    older_file("game.12.mid");
    // An empty target name means the source name with .mid added.
    zum_to_midi("game.12", "");
    EXPECT_TRUE(text_of("game.12.mid").starts_with("MThd"));

    write_text("not.12", "MThd");
    older_file("not.mid");
    // A source that is no such song yields nothing, and the older file goes too, so it cannot be
    // taken for the result. A missing source, below, leaves the older file alone.
    zum_to_midi("not.12", "not.mid");
    EXPECT_FALSE(file_exists("not.mid"));

    older_file("kept.mid");
    zum_to_midi("missing.12", "kept.mid");
    EXPECT_EQ(text_of("kept.mid"), "older");
}

TEST_F(Audio, AWaveFileHasBothMarksInPlace) {
    using namespace std::string_literals;
    // WAVE must stand at offset 8, after four size bytes whose value does not matter. The s suffix
    // keeps the zero bytes, at which a plain literal would be cut.
    const struct {
        std::string bytes;
        bool is_wave;
    } cases[] = {
        {"RIFF\x24\0\0\0WAVEfmt "s, true}, {"RIFF\0\0\0\0WAVE"s, true},  {"RIFFWAVE", false},
        {"RIFF\0\0\0\0AVI "s, false},      {"RIFX\0\0\0\0WAVE"s, false}, {"", false},
    };
    for (const auto& c : cases) {
        write_text("effect.wav", c.bytes);
        EXPECT_EQ(is_wav_file("effect.wav"), c.is_wave) << testing::PrintToString(c.bytes);
    }
    EXPECT_FALSE(is_wav_file("missing.wav"));
}

TEST_F(Audio, ASongOfNoKnownFormatGivesSilence) {
    write_text("tune", "MThd");
    song_play("song.ogg");
    // The name has no extension, so the MIDI mark inside does not help. The song that was playing
    // stops as well.
    song_play("tune");
    EXPECT_FALSE(backend.music_playing);
}

TEST(MidiCheck, OnlyAWholeSongThatTakesTimeCanLoop) {
    using namespace std::string_literals;
    const auto song = [](const std::string& track) {
        // The track length goes into one byte, so a track must stay below 256 bytes.
        return "MThd\0\0\0\6\0\0\0\1\0\x25MTrk\0\0\0"s + static_cast<char>(track.size()) + track;
    };
    const std::string end = "\0\xFF\x2F\0"s;
    // A system exclusive message, a program change and a note of 128 ticks, which ends by running
    // status, as a second note-on with velocity 0.
    const std::string tune = song("\0\xF0\1\xF7\0\xC0\5\0\x90<@\x81\0<\0"s + end);
    EXPECT_TRUE(midi_can_loop(as_bytes(tune)));
    EXPECT_TRUE(midi_can_loop(*convert_zum(as_bytes("CBMF\x80"))));
    // Cut at whatever point, the song is no longer whole and must be refused.
    for (std::size_t size = 0; size < tune.size(); ++size) {
        EXPECT_FALSE(midi_can_loop(as_bytes(tune).first(size))) << size;
    }
    // The first two take no time. The others have data without a status byte, a status that cannot
    // stand in a file, a tempo of 0 and a key signature of the wrong length.
    for (const std::string& track :
         {""s, "\0\x90<@"s, "\1<@"s, "\1\xF3<@"s, "\1\xFF\x51\3\0\0\0"s, "\1\xFF\x59\1\0"s}) {
        EXPECT_FALSE(midi_can_loop(as_bytes(song(track + end)))) << testing::PrintToString(track);
    }
}

TEST_F(Audio, MidiSongsAndOthersKeepSeparateVolumes) {
    song_play("game.12");
    EXPECT_EQ(backend.songs.back(), "game.12-4.bmd");
    EXPECT_EQ(backend.music_volume, 72);

    song_play("song.ogg");
    music_set_volume(3);
    // Setting and reading are not exact inverses: 3 becomes 32 in the backend and is read back as
    // 4.
    EXPECT_EQ(backend.music_volume, 32);
    EXPECT_EQ(music_get_volume(), 4);
    song_pause();
    EXPECT_EQ(music_get_volume(), 8);

    // Silence must survive the start of another song.
    music_set_volume(0);
    song_play("song.ogg");
    EXPECT_EQ(backend.music_volume, 0);

    music_shutdown();
    EXPECT_FALSE(file_exists("temp/game.12-4.bmd"));
}

TEST_F(Audio, ConvertedSongsDoNotFillTheDisk) {
    for (int song = 100; song < 200; ++song) {
        const std::string name = "song" + std::to_string(song) + ".zum";
        write_text(name, "CBMF");
        song_play(name);
    }
    // The first song can still be played after 99 others, although no more than 32 converted files
    // are kept.
    song_play("song100.zum");
    EXPECT_EQ(backend.songs.size(), 101U);
    EXPECT_EQ(list_folder("temp", "*.bmd", EntryKind::File).size(), 32U);
}

TEST_F(Audio, ANinthEffectTakesAnIdleSlotOrIsRefused) {
    // Effect 5 alone is started with false, and it is the one that has ended after the sleep
    // below.
    for (int effect = 0; effect < 8; ++effect) sfx_play(effect, effect != 5);
    // Effect 0 already has a slot and takes no second one; effect 8 finds none idle, so the count
    // stays at 8.
    sfx_play(0);
    sfx_play(8);
    EXPECT_EQ(backend.sounds.size(), 8U);
    EXPECT_TRUE(logged("LoadSound(\"sfx8.wav\", 8) no more sound slots available"));

    sleep_ms(1);
    EXPECT_FALSE(sfx_is_playing(5));
    sfx_play(8);
    EXPECT_TRUE(sfx_is_playing(8));
    EXPECT_NE(backend.channels[5].chunk, nullptr);

    sfx_pause(8);
    sleep_ms(1);
    // A paused effect goes on where it was. The ninth sound was its first start, and this call
    // adds no tenth.
    sfx_play(8);
    EXPECT_FALSE(backend.channels[5].paused);
    EXPECT_EQ(backend.sounds.size(), 9U);
}

TEST_F(Audio, WithoutADeviceEverythingIsSilent) {
    music_shutdown();
    backend.has_sound_device = false;
    music_setup();
    song_play("song.ogg");
    sfx_play(1);
    EXPECT_TRUE(backend.songs.empty() && backend.sounds.empty());
    // The failure is logged once, at setup; playing without a device adds nothing.
    EXPECT_EQ(debug_log_text(), "Can't open audio\r\n");
}

}  // namespace
}  // namespace mirabolt
