// Writing slice files.

#include "engine/base/debug_log.h"
#include "slices/slice_file.h"
#include "slices/slice_keys.h"
#include "slices/slice_walk.h"

namespace mirabolt {
namespace {

void open_block(SliceFileWrite& writer, std::string_view line) {
    SliceFileWriteLine(writer, line);
    ++writer.indent;
}

void close_block(SliceFileWrite& writer, std::string_view line) {
    // Lowered first, so that the closing bracket stands in the same column as the line that opened
    // the block.
    --writer.indent;
    SliceFileWriteLine(writer, line);
}

void write_pair(SliceFileWrite& writer, std::string_view key, std::string_view value) {
    SliceFileWriteLine(writer, fmt::format("{}:{}", key, value));
}

}  // namespace

// The first line starts with #, so the reader skips it as a comment; whether it could be written
// is the result. Assigning a new writer also resets the indent to 0.
bool OpenSliceFileWrite(SliceFileWrite& writer, const std::string& name) {
    writer = {name, File(name, File::Mode::Rewrite)};
    return writer.file.write_line("#MBT SliceTree - This format has not yet been finalized");
}

bool CloseSliceFileWrite(SliceFileWrite& writer) {
    // Blocks left open or closed twice are only logged; they do not change the result.
    if (writer.indent != 0) debug("SliceFileWrite indent check fail {} {}", writer.indent, writer.name);
    // The writer is left with an empty File, while the old one lives to the end of this statement,
    // long enough to be flushed.
    return std::exchange(writer.file, {}).flush();
}

void SliceFileWriteLine(SliceFileWrite& writer, std::string_view text) {
    // A negative indent would become a huge size for std::string, so it counts as 0.
    writer.file.write_line(std::string(max_int(writer.indent, 0), ' ').append(text));
}

void SliceFileWriteInt(SliceFileWrite& writer, std::string_view key, int value, std::optional<int> usual) {
    // An empty `usual` is unequal to every number, so the pair is then written whatever its value.
    if (value != usual) write_pair(writer, key, std::to_string(value));
}

void SliceFileWriteBool(SliceFileWrite& writer, std::string_view key, bool value, std::optional<bool> usual) {
    if (value != usual) write_pair(writer, key, value ? "true" : "false");
}

void SliceFileWriteString(SliceFileWrite& writer, std::string_view key, std::string_view value,
                          Quoting quoting, std::optional<std::string_view> usual) {
    if (value == usual) return;
    if (quoting == Quoting::Quoted) {
        write_pair(writer, key, '"' + EscapeChar(value, '"', '\\') + '"');
    } else {
        write_pair(writer, key, value);
    }
}

void SliceSaveToFile(SliceFileWrite& writer, const Slice& slice) {
    const auto begin_slice = [&](const Slice& visited) {
        open_block(writer, "{");
        SliceKeyWriter keys{writer};
        describe_common_keys(keys, visited);
        // The type must come before its own keys, because the reader hands those to the load
        // routine of the type that the slice has by then.
        keys.text("type", SliceTypeNameOf(visited));
        routines_of(visited).save(visited, writer);
        // Left out for a slice without children, as the reader creates a first child as soon as it
        // meets this line.
        if (visited.child_count > 0) open_block(writer, "child:[");
        return true;
    };
    const auto end_slice = [&](const Slice& visited) {
        if (visited.child_count > 0) close_block(writer, "]");
        close_block(writer, "}");
    };
    walk_slices(slice, begin_slice, end_slice);
}

std::string EscapeChar(std::string_view text, char character, char escape) {
    std::string escaped;
    for (const char next : text) {
        // With a quote and a backslash, a"b becomes a\"b.
        if (next == character) escaped += escape;
        escaped += next;
    }
    return escaped;
}

}  // namespace mirabolt
