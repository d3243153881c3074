// The songs. A tune is a list of notes such as "F#5:2": a pitch, or "-" for a rest, and a length in
// quavers that holds until another is given. Under it each bar has one chord, which the other players
// spell out by a figure of their own: "1", "3" and "5" are its notes, "8" and "A" the first two an octave up.

#include <stdexcept>

#include "sample/art/painting.h"

namespace sample {
namespace {

// Every start and length below is a multiple of this, save for the small gap that melody leaves
// after each note.
constexpr int quaver = ticks_per_beat / 2;

// clang-format off
enum Instrument {
    // General MIDI program numbers counted from 0, so they are one lower than in lists that begin
    // at 1.
    Celesta = 8, Vibraphone = 11, Marimba = 12, Accordion = 21, Guitar = 24, UprightBass = 32,
    PickedBass = 34, Pizzicato = 45, Harp = 46, Strings = 48, Trumpet = 56, Tuba = 58, Horn = 60,
    Clarinet = 71, Flute = 73, WarmPad = 89,
};
// clang-format on

// In a figure, "." is a rest and "=" holds the note before; each character lasts a quaver.
struct Player {
    Instrument instrument;
    int octave;
    int loudness;
    // One pass of the figure is played for each chord, so its length is the length of a bar. All
    // players in a band need figures of equal length, or they drift apart.
    std::string_view figure;
};

// The scores below fill this in by position, without field names, so a field moved or added in the
// middle shifts everything after it.
struct Score {
    const char* name;
    int beats_per_minute;
    Instrument lead;
    std::string_view tune;
    std::string_view chords;
    std::vector<Player> band;
    std::string_view drums;  // k kick, s snare, h hi-hat, t tambourine
};

// The words are views into the text and own nothing, so the text must outlive them. The scores use
// string literals, which do.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto& line : words_by_line(text)) words.insert(words.end(), line.begin(), line.end());
    return words;
}

// Takes a letter and any sharp or flat off the front of the word.
int take_semitone(std::string_view& word) {
    // The place of a letter in this string is its distance from C in semitones: C is 0, E is 4, F
    // is 5, B is 11. Since the word is cut in place, the caller goes on with what is left: "F#5:2"
    // gives 6 and leaves "5:2", "Bm" gives 11 and leaves "m".
    int semitone = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(word.front()));
    word.remove_prefix(1);
    if (word.starts_with('#') || word.starts_with('b')) {
        semitone += word.front() == '#' ? 1 : -1;
        word.remove_prefix(1);
    }
    return semitone;
}

// Walks the tune with a running time in ticks. The last length given carries over rests and bar
// lines until a word brings its own.
Voice melody(const Score& score, int bar_length) {
    Voice voice = {.instrument = score.lead};
    int now = 0;
    int length = quaver;
    for (std::string_view word : words_of(score.tune)) {
        // A bar line must fall on a whole number of bars, which catches a mistyped length near
        // where it happens. The test is made at bar lines only, so a tune has to end with one for
        // its last bar to be checked.
        if (word == "|") {
            if (now % bar_length != 0)
                throw std::invalid_argument(std::string("a bar is off in ") + score.name);
            continue;
        }
        // Only the last character is read, so a length is a single digit and nine quavers is the
        // longest.
        if (word.find(':') != word.npos) length = quaver * (word.back() - '0');
        if (word.front() != '-') {
            const int semitone = take_semitone(word);
            // Octave 4 starts at 60, middle C, so "F#5" becomes 12 * (5 + 1) + 6 = 78. Stopping
            // two ticks early parts a note from the next, which matters when the pitch repeats,
            // while the clock still moves on by the full length. The first beat of a bar is struck
            // harder.
            voice.notes.push_back({now, length - 2, 12 * (word.front() - '0' + 1) + semitone,
                                   now % bar_length == 0 ? 108 : 96});
        }
        now += length;
    }
    return voice;
}

Voice accompaniment(const Player& player, const std::vector<std::string_view>& chords) {
    Voice voice = {.instrument = player.instrument};
    int now = 0;
    for (std::string_view chord : chords) {
        // Folds the roots into the twelve semitones from G up to F sharp, so that the chords stay
        // close together. With octave 3, G gives 43, C gives 48 and F sharp gives 54. Taking the
        // semitone also strips the chord down to its "m" or to nothing, so this must come before
        // the third is chosen.
        const int root = 12 * player.octave + 7 + (take_semitone(chord) + 5) % 12;
        const int third = chord == "m" ? 3 : 4;
        const std::map<char, int> intervals = {
            {'1', 0}, {'3', third}, {'5', 7}, {'8', 12}, {'A', 12 + third}};
        for (const char step : player.figure) {
            // Lengthens the latest note, so a figure has to sound a note before its first "=".
            // "1=====" makes one note of six quavers.
            if (step == '=') voice.notes.back().length += quaver;
            if (intervals.contains(step))
                voice.notes.push_back({now, quaver, root + intervals.at(step), player.loudness});
            now += quaver;
        }
    }
    return voice;
}

// The figure starts again when it runs out, until the song's quavers are filled. An empty figure
// skips the loop, which also avoids a remainder by zero, and gives a voice with no notes. The drum
// numbers are General MIDI percussion keys.
Voice percussion(std::string_view figure, int quavers) {
    const std::map<char, int> drums = {{'k', 36}, {'s', 38}, {'h', 42}, {'t', 54}};
    Voice voice;
    for (int i = 0; i < quavers && !figure.empty(); ++i) {
        const auto drum = drums.find(figure[i % figure.size()]);
        if (drum != drums.end())
            voice.notes.push_back({i * quaver, quaver, drum->second, drum->first == 'k' ? 84 : 60});
    }
    return voice;
}

// The synthesiser falls silent for a few seconds before a song starts over, so each is written out long.
void add_repeats(Voice& voice, int length) {
    constexpr int verses = 8;
    // A copy, because the loop below adds to voice.notes and would otherwise be walking a list
    // that grows under it.
    const std::vector<Note> verse = voice.notes;
    for (int repeat = 1; repeat < verses; ++repeat) {
        for (Note note : verse) {
            note.start += repeat * length;
            voice.notes.push_back(note);
        }
    }
}

Song perform(const Score& score) {
    constexpr int drum_channel = 9;
    const std::vector<std::string_view> chords = words_of(score.chords);
    // The first player's figure sets the bar in quavers for everyone, the melody's check included,
    // so a band can't be empty.
    const int bar = static_cast<int>(score.band.front().figure.size());
    std::vector<Voice> voices = {melody(score, bar * quaver)};
    for (const Player& player : score.band) voices.push_back(accompaniment(player, chords));
    // A voice's place in the list is its channel, and General MIDI keeps channel 9, counted from
    // 0, for drums. Empty voices pad the gap. The tune and up to eight players fit; any beyond
    // that would be cut off here.
    voices.resize(drum_channel);
    // The chords decide how long a verse is. The lullaby has 16 bars of 6 quavers, 96 in all, and
    // each repeat starts that much later, so a rest at the end of the tune is kept.
    const int quavers = bar * static_cast<int>(chords.size());
    voices.push_back(percussion(score.drums, quavers));
    for (Voice& voice : voices) add_repeats(voice, quavers * quaver);
    return {.name = score.name, .file = midi_file(score.beats_per_minute, voices)};
}

Score lullaby() {
    return {"Leave a Light On",
            96,
            Flute,
            R"(A4:2 D5 E5 | F#5:3 G5:1 F#5:2 | D5 B4 D5 | E5:6 |
               F#5:2 A5 B5 | A5:3 F#5:1 C#5:2 | D5 G5 F#5 | E5:6 |
               B5:3 A5:1 G5:2 | A5:3 F#5:1 D5:2 | G5:3 F#5:1 E5:2 | F#5 D5 B4 |
               B4 D5 G5 | E5:3 D5:1 C#5:2 | D5:6 | -:6 |)",
            "D Bm G A  D F#m G A  G D Em Bm  G A D D",
            {{Harp, 3, 72, "158A85"},
             {Strings, 4, 46, "3====="},
             {Strings, 3, 44, "5====="},
             {UprightBass, 2, 70, "1====="}}};
}

Score jig() {
    return {"Gullhaven Jig",
            132,
            Accordion,
            R"(D5:2 G5:1 G5 A5 B5 | G5:2 E5:1 C5:2 E5:1 | D5:2 B4:1 G4 B4 D5 | F#5 E5 D5 A4:3 |
               D5:2 G5:1 G5 A5 B5 | C6:2 G5:1 E5:2 G5:1 | A5 F#5 D5 D5 E5 F#5 | G5:5 -:1 |
               B5:2 G5:1 E5:2 G5:1 | F#5:2 D5:1 B4:3 | C5:1 E5 G5 C6 B5 A5 | B5:2 G5:1 D5:3 |
               E5:2 A5:1 A5 G5 E5 | D5:2 G5:1 B5:2 G5:1 | A5:2 D5:1 F#5 G5 A5 | G5:5 -:1 |)",
            "G C G D  G C D G  Em Bm C G  Am G D G",
            {{Guitar, 3, 70, "158A85"}, {UprightBass, 2, 92, "1==5=="}, {Pizzicato, 4, 44, "..3..5"}},
            "..ht.h"};
}

Score drips() {
    return {"Things Drip",
            84,
            Vibraphone,
            R"(E5:3 A5:1 B5:2 C6 | A5:6 -:2 | F5:3 A5:1 E5:2 D5 | E5:4 B4:2 - |
               C5:3 E5:1 A5:2 G5 | F5:4 C5:2 E5 | D5:3 F5:1 A5:2 F5 | G#5:4 E5:2 - |)",
            "Am F Dm E  Am F Dm E",
            {{Harp, 3, 58, "15A58.5."},
             {WarmPad, 3, 56, "5======="},
             {UprightBass, 2, 72, "1=====1="},
             {Celesta, 5, 34, "...8...5"}}};
}

Score skirmish() {
    return {"Mind the Jellies",
            156,
            Trumpet,
            R"(E5:2 B4:1 E5 G5:2 F#5:1 E5 | G5:3 E5:1 C5:4 | D5:2 A4:1 D5 F#5:2 E5:1 D5 | F#5:3 D#5:1 B4:4 |
               E5:2 B4:1 E5 G5:2 A5:1 B5 | C6:3 B5:1 G5:2 E5 | A5 G5:1 F#5 E5:2 C5 | B4 D#5 F#5 B5 |
               G5:3 G5:1 -:1 E5 G5:2 | A5:3 A5:1 - F#5 A5:2 | B5:3 A5:1 G5:2 D5 | D#5:1 E5 F#5:2 B4 - |)",
            "Em C D B  Em C Am B  C D G B",
            {{PickedBass, 2, 92, "11811858"}, {Strings, 4, 58, "3==3==5="}, {Marimba, 4, 56, "15351535"}},
            "khshkksh"};
}

// The chord "Bb" shows the flat at work: 11 - 1 = 10, and at the tuba's octave 2 the root is 24 +
// 7 + 3 = 34.
Score royal_march() {
    return {"His Sideways Majesty",
            144,
            Horn,
            R"(D4:2 F4:1 A4 D5:2 C#5 | D5:1 A4 F4:2 D4:4 | G4:2 Bb4:1 D5 G5:2 F5 | E5:1 C#5 A4:2 E4:4 |
               F5:3 E5:1 D5:2 A4 | Bb4:1 C5 D5:2 F5 D5 | G4:1 A4 Bb4:2 D5 G5 | E5:1 - E5 - C#5 Bb4 A4:2 |)",
            "Dm Dm Gm A  Dm Bb Gm A",
            {{Tuba, 2, 96, "1=5.1=55"}, {Pizzicato, 4, 74, ".3.5.3.8"}, {Strings, 3, 58, "8===5==="}},
            "k.s.k.ss"};
}

Score hurrah() {
    return {"Hurrah",
            138,
            Clarinet,
            R"(G4:1 C5 E5 G5 -:1 E5 G5:2 | A5:1 F5 A5 C6:5 | B5:1 A5 G5 D5 F5:2 D5 | C5:6 -:2 |
               E5:2 G5:1 E5 C5:2 E5 | F5 A5:1 F5 C5:4 | D5:2 G5:1 F5 D5:2 B4 | C5:4 -:4 |)",
            "C F G C  C F G C",
            {{UprightBass, 2, 90, "1=5=1=5="}, {Guitar, 4, 62, ".3.5.3.5"}},
            "k.t.k.t."};
}

}  // namespace

// A tune with a bar that doesn't add up throws from here, as a std::exception, the kind that main
// reports.
void add_music(Game& game) {
    game.songs[song::title] = perform(lullaby());
    game.songs[song::village] = perform(jig());
    game.songs[song::grotto] = perform(drips());
    game.songs[song::battle] = perform(skirmish());
    game.songs[song::crab] = perform(royal_march());
    game.songs[song::victory] = perform(hurrah());
}

}  // namespace sample
