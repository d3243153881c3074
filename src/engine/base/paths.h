// Taking paths apart and putting them together. Paths are plain texts with "/" between folders.
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// What follows the last "/".
std::string path_filename(std::string_view path);

// What precedes the last "/"; empty when there is none.
std::string path_directory(std::string_view path);

// Only the last component has an extension: a point in a folder's name does not count.
std::string strip_extension(std::string_view path);
std::string file_extension(std::string_view path);

// One "/" between the two; an empty folder means the current one.
std::string path_join(std::string_view folder, std::string_view name);

// `wildcard_match`, but case is ignored and "*.*" matches every name.
bool file_name_matches(std::string_view name, std::string_view mask);

}  // namespace mirabolt
