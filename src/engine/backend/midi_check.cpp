/*
 * Decides whether a MIDI file may be looped: it must keep to the rules checked here and hold at
 * least one delay that counts. The checker reads from the front of the remaining bytes, header
 * first and then chunk by chunk until the announced tracks have been read. One flag records a
 * broken rule and, once cleared, stays cleared, so the outcome can be looked at late.
 */
#include "engine/backend/midi_check.h"

#include <algorithm>

namespace mirabolt {
namespace {

constexpr int first_status = 0x80;
constexpr int program_change = 0xC0;
constexpr int pitch_bend = 0xE0;
constexpr int system_exclusive = 0xF0;
constexpr int meta_event = 0xFF;

enum class Meta {
    EndOfTrack = 0x2F,
    Tempo = 0x51,
    TimeCode = 0x54,
    TimeSignature = 0x58,
    KeySignature = 0x59,
};

bool is_sound_meta_event(Meta type, ByteView data) {
    switch (type) {
    case Meta::EndOfTrack: return data.empty();
    case Meta::Tempo: return data.size() == 3 && (data[0] | data[1] | data[2]) != 0;
    case Meta::TimeCode: return data.size() == 5;
    case Meta::TimeSignature: return data.size() == 4;
    case Meta::KeySignature: return data.size() == 2;
    }
    // Types not listed pass with data of any length.
    return true;
}

// As strict as the synthesiser's own reader. Once a rule is broken, all that follows reads as empty.
class MidiChecker {
public:
    explicit MidiChecker(ByteView file) : rest_(file) {}

    bool can_loop() {
        require(as_text(take(4)) == "MThd" && take_number(4) == 6);
        require(take_number(2) <= 1);  // the format
        std::int64_t tracks = take_number(2);
        require(in_range(take_number(2), 1, 0x7FFF));  // ticks to a quarter note
        while (sound_ && tracks > 0) {
            const std::string_view name = as_text(take(4));
            const std::int64_t length = take_number(4);
            if (name == "MTrk") {
                read_track(length);
                --tracks;
            } else {
                // Other chunks are skipped and do not count as tracks, but their names must be
                // printable ASCII.
                require(std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; }));
                take(length);
            }
        }
        return sound_ && takes_time_;
    }

private:
    void require(bool rule) { sound_ = sound_ && rule; }

    ByteView take(std::int64_t count) {
        require(count <= std::ssize(rest_));
        if (!sound_) return {};
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    int take_byte() { return byte_at(take(1), 0); }

    std::int64_t take_number(int size) {
        std::int64_t number = 0;
        for (const int byte : take(size)) number = number << 8 | byte;
        return number;
    }

    // Seven bits a byte, high ones first: 0x81 0x48 gives 128 + 72 = 200. A fourth byte with its
    // top bit still set breaks a rule.
    int take_varlen() {
        int number = 0;
        for (int size = 1; size <= 4; ++size) {
            const int byte = take_byte();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) return number;
        }
        require(false);
        return 0;
    }

    void read_track(std::int64_t length) {
        // With 100 bytes left and a length of 60, the track ends when 40 remain. A length beyond
        // the file makes this negative, and the last take then asks for more than there is and
        // fails.
        const std::int64_t left_at_end = std::ssize(rest_) - length;
        int status = 0;
        bool delayed = false;
        for (bool ended = false; sound_ && !ended && std::ssize(rest_) > left_at_end;) {
            if (take_varlen() > 0) delayed = true;
            if (byte_at(rest_, 0) >= first_status) {
                status = take_byte();
            } else {
                // Running status: the byte stays unread, as data for the last status, which must
                // be a channel event. So such a byte may not open the track or follow a meta or
                // system exclusive event.
                require(in_range(status, first_status, system_exclusive - 1));
            }
            ended = read_event(status);
            // The synthesiser may drop the other events, and a last delay with them.
            if (delayed && (ended || status < system_exclusive)) takes_time_ = true;
        }
        take(std::max<std::int64_t>(std::ssize(rest_) - left_at_end, 0));
    }

    // True at the end of the track.
    bool read_event(int status) {
        if (status == meta_event) {
            const auto type = static_cast<Meta>(take_byte());
            require(is_sound_meta_event(type, take(take_varlen())));
            return type == Meta::EndOfTrack;
        }
        require(status <= system_exclusive);
        if (status == system_exclusive) {
            take(take_varlen());
        } else {
            // Program change and channel pressure carry one data byte, the other channel events
            // two.
            take(in_range(status, program_change, pitch_bend - 1) ? 1 : 2);
        }
        return false;
    }

    ByteView rest_;
    bool sound_ = true;
    bool takes_time_ = false;
};

}  // namespace

bool midi_can_loop(ByteView file) {
    return MidiChecker(file).can_loop();
}

}  // namespace mirabolt
