/*
 * Reads a compiled script into memory and looks up triggers. The header comes first, because its
 * length says where the code begins and its format how wide a word is; the code is then widened to
 * ints. A script that cannot be read gives nothing, while a header of impossible length gives an
 * empty script.
 */
#include "script/script_file.h"

#include <new>

#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "gamedata/lumps.h"
#include "script/errors.h"

namespace mirabolt {
namespace {

// Headers grew at the end: a field is there when the header is long enough to hold it.
struct ScriptFileHeader {
    static constexpr int shortest = 4;
    static constexpr int longest_understood = 12;
    static constexpr int newest_format = 2;

    int length = 0;
    int vars = 0;
    int args = unknown_argument_count;
    int format = 0;
    int string_table_offset = 0;  // in bytes from the start of the file

    // Format 0, which is also what a header too short to name a format gets, has 16-bit words;
    // later ones have 32-bit words.
    int word_size() const { return format <= 0 ? 2 : 4; }
};

ScriptFileHeader parse_header(ByteView bytes) {
    ScriptFileHeader header{.length = word_at(bytes, 0), .vars = max_int(word_at(bytes, 2), 0)};
    if (header.length >= 6) header.args = word_at(bytes, 4);
    if (header.length >= 8) header.format = word_at(bytes, 6);
    // The string table offset is 16 bits wide in a header of exactly 10 bytes and 32 bits wide
    // from 12 bytes on.
    if (header.length == 10) header.string_table_offset = word_at(bytes, 8);
    if (header.length >= 12) header.string_table_offset = dword_at(bytes, 8);
    return header;
}

// Files in the temporary folder win over the lump, and `.vxz` over `.vxx`. The last one is
// returned whether or not it opened, so the caller has to test it.
File open_script_file(int id) {
    const std::string packaged = fmt::format("{}{}", temp_folder, id);
    if (File file(packaged + ".vxz", File::Mode::Read); file) return file;
    if (File file(packaged + ".vxx", File::Mode::Read); file) return file;
    return {lump_path(fmt::format("{}.vxx", id)), File::Mode::Read};
}

Words read_code(File& file, const ScriptFileHeader& header, int size) {
    file.seek(header.length);
    const Bytes bytes = file.read_bytes(size * header.word_size());
    Words code(size);
    for (int i = 0; i < size; ++i) {
        code[i] = header.word_size() == 2 ? word_at(bytes, 2 * i) : dword_at(bytes, 4 * i);
    }
    return code;
}

// Turns a byte offset in the file into an index into the code: offset 108 after an 8-byte header,
// with 4-byte words, gives 25.
int string_table_position(const ScriptFileHeader& header) {
    if (header.string_table_offset == 0) return 0;
    return saturating_sub(header.string_table_offset, header.length) / header.word_size();
}

}  // namespace

std::optional<ScriptFile> read_script_file(int id) {
    File file = open_script_file(id);
    if (!file) {
        Scripterr("script id {} does not exist", id);
        return std::nullopt;
    }

    const ScriptFileHeader header = parse_header(file.read_bytes(ScriptFileHeader::longest_understood));
    // Also keeps the size computed below from being negative.
    if (!in_range(header.length, ScriptFileHeader::shortest, file.size())) return ScriptFile{};
    if (header.format > ScriptFileHeader::newest_format) {
        Scripterr("script {} is in an unsupported format", id);
        return std::nullopt;
    }

    const std::int64_t size = (file.size() - header.length) / header.word_size();
    if (size > max_script_words) {
        // One word too many, 65537, gives 100 - 99 = 1, so the smallest excess is already reported
        // as 1%.
        Scripterr("Script {} exceeds maximum size by {}%", id, size * 100 / max_script_words - 99);
        return std::nullopt;
    }

    try {
        return ScriptFile{header.vars, header.args, string_table_position(header),
                          read_code(file, header, static_cast<int>(size))};
    } catch (const std::bad_alloc&) {
        Scripterr("Could not allocate memory to load script");
        return std::nullopt;
    }
}

int resolve_trigger(int id, TriggerKind kind) {
    if (!is_trigger(id, kind)) return id;
    const std::optional<ScriptName> script = read_trigger(id, kind);
    if (!script) return id;
    // The trigger is known but bound to no script; the 0 returned next makes
    // `start_script_instance` start nothing.
    if (script->id == 0) Scripterr("Script {} is not imported", script->name);
    return script->id;
}

}  // namespace mirabolt
