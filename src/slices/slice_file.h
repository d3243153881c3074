// A slice and its descendants as an indented text file of "key:value" lines. The format has no way to
// write a line break, so a text of several lines does not read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/file.h"
#include "slices/slice.h"

namespace mirabolt {

struct SliceFileWrite {
    std::string name;
    File file;
    int indent = 0;
};

bool OpenSliceFileWrite(SliceFileWrite& writer, const std::string& name);
// True when everything was written.
bool CloseSliceFileWrite(SliceFileWrite& writer);

void SliceFileWriteLine(SliceFileWrite& writer, std::string_view text);

// A value equal to `usual` is left out.
void SliceFileWriteInt(SliceFileWrite& writer, std::string_view key, int value, std::optional<int> usual);
void SliceFileWriteBool(SliceFileWrite& writer, std::string_view key, bool value, std::optional<bool> usual);
enum class Quoting { Bare, Quoted };
void SliceFileWriteString(SliceFileWrite& writer, std::string_view key, std::string_view value,
                          Quoting quoting, std::optional<std::string_view> usual);

void SliceSaveToFile(SliceFileWrite& writer, const Slice& slice);

struct SliceFileRead {
    std::string name;
    File file;
    int line_number = 0;  // of the last line read
};

bool OpenSliceFileRead(SliceFileRead& reader, const std::string& name);
void CloseSliceFileRead(SliceFileRead& reader);

// Nothing at the end of the file.
std::optional<std::string> SliceFileReadLine(SliceFileRead& reader);

// Reads one slice into `slice`; `already_open` when its "{" has been read. Whatever is wrong in the file
// is logged and skipped.
void LoadSlice(SliceFileRead& reader, Slice& slice, bool already_open = false);

// Without its outer blanks and its comment.
std::string CleanSliceFileLine(std::string_view line);

struct SliceFilePair {
    std::string key;
    std::string value;
};
std::optional<SliceFilePair> LoadSliceSplitPair(std::string_view line);

// "true" is -1 and "false" 0.
int LoadSliceIntValue(std::string_view value);

// The first such character outside double quotes.
std::optional<std::size_t> FindUnquoted(std::string_view text, char character);
std::string EscapeChar(std::string_view text, char character, char escape);
std::string StripQuotes(std::string_view text);

}  // namespace mirabolt
