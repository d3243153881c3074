// Reading slice files.

#include <vector>

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "gamedata/text_utilities.h"
#include "slices/slice_file.h"
#include "slices/slice_keys.h"
#include "slices/slice_tree.h"
#include "slices/slice_types.h"

namespace mirabolt {
namespace {

// Whether the text is the plain spelling of the number. "12px" is read as 12 and "007" as 7, but
// neither passes here, so take_field logs them although their value was used.
bool spells(std::string_view text, int number) {
    return text == std::to_string(number) || (number == -1 && text == "true") ||
           (number == 0 && text == "false");
}

// Keeps its own stack of the slices that are open, so that nesting of any depth is safe.
class SliceParser {
public:
    // A slice begins at OpeningBrace, or at Keys when its "{" has been read. "child:[" takes it to
    // Children, "]" back to Keys, and "}" while at Keys closes it.
    enum class Expecting { OpeningBrace, Keys, Children };

    explicit SliceParser(SliceFileRead& reader) : reader_(reader) {}

    // Stops as soon as the given slice is closed, so lines after its "}" stay unread for the
    // caller.
    void read(Slice& slice, Expecting expecting) {
        open_.push_back({&slice, expecting});
        while (!open_.empty()) {
            const std::optional<std::string> raw_line = SliceFileReadLine(reader_);
            if (!raw_line) break;
            // Stored before cleaning, so that report shows the line as it stands in the file.
            open_.back().raw_line = *raw_line;
            if (const std::string line = CleanSliceFileLine(*raw_line); !line.empty()) take_line(line);
        }
        // Runs only if the file ended too early: one report for each slice still open, innermost
        // first.
        for (; !open_.empty(); open_.pop_back()) {
            report(fmt::format("LoadSlice: File ended mid-slice on line {}", reader_.line_number));
        }
    }

private:
    struct OpenSlice {
        Slice* slice = nullptr;
        Expecting expecting = Expecting::OpeningBrace;
        std::string raw_line;  // the last one read for this slice
        SliceFilePair pair;    // a line that is no pair repeats the one before it
    };

    void report(std::string_view problem) const {
        debug(problem);
        debug(open_.back().raw_line);
    }

    void take_line(std::string_view line) {
        OpenSlice& current = open_.back();
        const int number = reader_.line_number;
        switch (current.expecting) {
        case Expecting::OpeningBrace:
            if (line != "{") {
                return report(fmt::format("LoadSlice expected {{ in line {} but found:", number));
            }
            current.expecting = Expecting::Keys;
            return;
        case Expecting::Keys: return line == "}" ? open_.pop_back() : take_pair(line);
        case Expecting::Children:
            if (line == "{") return open_child(Expecting::Keys);
            if (line != "]") {
                return report(fmt::format("LoadSlice: Expected ] or {{ in line {} but found:", number));
            }
            current.expecting = Expecting::Keys;
            return;
        }
    }

    void take_pair(std::string_view line) {
        OpenSlice& current = open_.back();
        if (const std::optional<SliceFilePair> pair = LoadSliceSplitPair(line)) {
            current.pair = *pair;
        } else {
            report(fmt::format("LoadSliceSplitPair failed on line {}", reader_.line_number));
        }

        const auto& [key, value] = current.pair;
        if (key == "type") {
            ReplaceSliceType(current.slice, NewSliceByType(SliceTypeByName(StripQuotes(value))));
        } else if (key == "child") {
            // Any other value is logged, but a child is opened all the same.
            if (value != "[") report(fmt::format("LoadSlice expected [ in line {}", reader_.line_number));
            open_child(Expecting::OpeningBrace);
        } else {
            take_field(*current.slice, {key, value, LoadSliceIntValue(value)});
        }
    }

    void take_field(Slice& slice, const SliceKey& key) const {
        SliceKeyReader common{key};
        // The common keys come first, so a type's own load sees only the names they do not claim.
        describe_common_keys(common, slice);
        const KeyUse use = common.use != KeyUse::Unknown ? common.use : routines_of(slice).load(slice, key);

        if (use == KeyUse::Unknown) {
            report(fmt::format("LoadSlice ignored key \"{}\" at line {}", key.name, reader_.line_number));
        }
        // A key that nobody knows, with a value such as "abc", is logged by both checks.
        if (use != KeyUse::Text && !spells(key.text, key.number)) {
            report(fmt::format("LoadSlice integer conversion mismatch {}<>{} in line {}", key.number,
                               key.text, reader_.line_number));
        }
    }

    // The parent must be switched before push_back, since back() is the child afterwards.
    // push_back may also move the elements, so references into open_, such as `current` and `key`
    // in take_pair, must not be used after this call.
    void open_child(Expecting expecting) {
        open_.back().expecting = Expecting::Children;
        open_.push_back({NewSlice(open_.back().slice), expecting});
    }

    SliceFileRead& reader_;
    std::vector<OpenSlice> open_;
};

}  // namespace

bool OpenSliceFileRead(SliceFileRead& reader, const std::string& name) {
    // Replacing the whole reader also sets line_number back to 0.
    reader = {name, File(name, File::Mode::Read)};
    return static_cast<bool>(reader.file);
}

void CloseSliceFileRead(SliceFileRead& reader) {
    reader.file = {};
}

std::optional<std::string> SliceFileReadLine(SliceFileRead& reader) {
    std::optional<std::string> line = reader.file.read_line();
    // At the end of the file the number stays at the last line read, which is the one that read
    // then reports.
    if (line) reader.line_number = saturating_add(reader.line_number, 1);
    return line;
}

void LoadSlice(SliceFileRead& reader, Slice& slice, bool already_open) {
    using Expecting = SliceParser::Expecting;
    SliceParser(reader).read(slice, already_open ? Expecting::Keys : Expecting::OpeningBrace);
}

std::string CleanSliceFileLine(std::string_view line) {
    line = trim_blanks(line);
    return std::string(line.substr(0, FindUnquoted(line, '#').value_or(line.size())));
}

std::optional<SliceFilePair> LoadSliceSplitPair(std::string_view line) {
    const std::optional<std::size_t> colon = FindUnquoted(line, ':');
    if (!colon) return std::nullopt;
    // Only the first unquoted colon splits: text:"a:b" gives the key text and the value "a:b",
    // still in its quotes.
    return SliceFilePair{std::string(line.substr(0, *colon)), std::string(line.substr(*colon + 1))};
}

int LoadSliceIntValue(std::string_view value) {
    if (value == "true") return -1;
    value = trim_blanks(value);
    // A leading minus is stepped over, or "-5" would be cut at once. "12px" is cut at 2 and gives
    // 12; "false" is cut at 0, which leaves an empty text and so gives 0.
    const std::size_t digits_end = value.find_first_not_of("0123456789", value.starts_with('-') ? 1 : 0);
    return text_to_int(value.substr(0, digits_end), 0);
}

std::optional<std::size_t> FindUnquoted(std::string_view text, char character) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!quoted && text[i] == character) return i;
        if (text[i] == '"') quoted = !quoted;
        // Inside quotes a backslash takes the next character with it, so \" does not close them.
        // Looking for a colon in "a\":b":c, the quote at 3 is skipped, the one at 6 closes, and
        // the result is 7.
        if (quoted && text[i] == '\\') ++i;
    }
    return std::nullopt;
}

std::string StripQuotes(std::string_view text) {
    if (!text.starts_with('"') || !text.ends_with('"')) {
        debug("StripQuotes: unmatched quotes");
        debug(text);
    }
    // A lone quote passes both tests above, yet has no second one to cut off.
    if (text.size() < 2) return {};

    // Without the closing quote, a backslash that ends the text escapes nothing.
    text = text.substr(1, text.size() - 2);
    std::string stripped;
    for (; !text.empty(); text.remove_prefix(1)) {
        // A backslash is dropped only when a quote follows, and that quote is added on the next
        // round: a\"b becomes a"b, while a\b stays as it is.
        if (!text.starts_with("\\\"")) stripped += text.front();
    }
    return stripped;
}

}  // namespace mirabolt
