/*
 * Finds numbered songs and sound effects by trying file names in a fixed order, and turns MP3 into
 * Ogg by running madplay and then oggenc with a WAV file in between. The finders return an empty
 * path when nothing matches, and the code that uses a path tests for that first. The converters
 * judge success by whether the output file exists, not by anything the outside program reports.
 * The two program paths are function statics, so a program installed during a run is not noticed.
 */
#include "gamedata/audio_files.h"

#include <initializer_list>

#include "engine/audio/audio.h"
#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/process.h"
#include "engine/base/random.h"
#include "engine/base/run_folders.h"
#include "gamedata/lumps.h"

namespace mirabolt {
namespace {

// The order of `extensions` is a priority: if effect 5 has both an ogg and a wav, find_sfx_file
// returns the ogg.
std::string first_existing_lump(std::string_view stem, int number,
                                std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        std::string path = lump_path(fmt::format("{}{}.{}", stem, number, extension));
        if (file_exists(path)) return path;
    }
    return {};
}

// So that a converter cannot take the name for an option.
std::string as_argument(const std::string& path) {
    return path.starts_with('-') ? "./" + path : path;
}

// Logs the problem when the condition fails.
bool require(bool condition, std::string_view problem) {
    if (!condition) debug(problem);
    return condition;
}

}  // namespace

std::string find_sfx_file(int effect) {
    return first_existing_lump("sfx", effect, {"ogg", "mp3", "wav"});
}

std::string find_song_file(int song) {
    std::string path =
        first_existing_lump("song", song, {"mp3", "ogg", "mod", "xm", "s3m", "it", "mid", "zum"});
    if (!path.empty()) return path;

    // Old games have the number for an extension.
    path = game_lump_path(std::to_string(song));
    return file_exists(path) ? path : "";
}

void play_song_file(int song) {
    if (const std::string path = find_song_file(song); !path.empty()) song_play(path);
}

std::string find_support_program(std::string_view name) {
    // The suffix is the outer loop, so "madplay.exe" in either folder is preferred to a bare
    // "madplay" in "support".
    for (const std::string_view suffix : {".exe", ""}) {
        for (const std::string_view folder : {"support/", ""}) {
            std::string path = fmt::format("{}{}{}", folder, name, suffix);
            if (file_exists(path)) return path;
        }
    }
    return {};
}

const std::string& madplay_path() {
    static const std::string path = find_support_program("madplay");
    return path;
}

const std::string& oggenc_path() {
    static const std::string path = [] {
        const std::string usual = find_support_program("oggenc");
        return usual.empty() ? find_support_program("oggenc2") : usual;
    }();
    return path;
}

bool can_decode_mp3() {
    // Needs both programs, as convert_mp3_to_ogg does; mp3_to_wav alone needs only madplay.
    return !madplay_path().empty() && can_encode_ogg();
}

bool can_encode_ogg() {
    return !oggenc_path().empty();
}

bool mp3_to_wav(const std::string& mp3_file, const std::string& wave_file) {
    if (!require(file_exists(mp3_file), "mp3_to_wav: " + mp3_file + " does not exist")) return false;
    if (!require(!madplay_path().empty(), "mp3_to_wav: failed to find madplay")) return false;
    // The output name needs no as_argument, because the "wave:" prefix already keeps it from
    // starting with a dash.
    run_outside_program(madplay_path(), {"-o", "wave:" + wave_file, as_argument(mp3_file)});
    return require(file_exists(wave_file), "mp3_to_wav: failed to create " + wave_file);
}

bool wav_to_ogg(const std::string& wave_file, const std::string& ogg_file, int quality) {
    if (!require(file_exists(wave_file), "wav_to_ogg: " + wave_file + " does not exist")) return false;
    if (!require(can_encode_ogg(), "wav_to_ogg: failed to find oggenc")) return false;
    run_outside_program(oggenc_path(),
                        {"-q", std::to_string(quality), "-o", as_argument(ogg_file), as_argument(wave_file)});
    return require(file_exists(ogg_file), "wav_to_ogg: " + ogg_file + " does not exist");
}

bool convert_mp3_to_ogg(const std::string& mp3_file, const std::string& ogg_file, int quality) {
    // The random number makes it unlikely that two conversions share an intermediate file.
    const std::string wave_file = fmt::format("{}temp.{}.wav", temp_folder, random_below(100000));
    const bool converted = mp3_to_wav(mp3_file, wave_file) && wav_to_ogg(wave_file, ogg_file, quality);
    // Done after a failure too, since either step can fail with the wave file already written.
    delete_if_exists(wave_file);
    return converted;
}

}  // namespace mirabolt
