/*
 * Splits, joins and matches paths purely as text, without looking at the disk.
 */
#include "engine/base/paths.h"

#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::size_t extension_point(std::string_view path) {
    // Searching for both characters at once shows which comes last: in "a.b/c" it is the slash, so
    // there is no extension.
    const std::size_t last = path.find_last_of("./");
    return last != npos && path[last] == '.' ? last : npos;
}

}  // namespace

std::string path_filename(std::string_view path) {
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string path_directory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == npos ? std::string() : std::string(path.substr(0, slash));
}

std::string strip_extension(std::string_view path) {
    // With no extension the count is npos, which keeps the whole path.
    return std::string(path.substr(0, extension_point(path)));
}

std::string file_extension(std::string_view path) {
    const std::size_t point = extension_point(path);
    return point == npos ? std::string() : std::string(path.substr(point + 1));
}

std::string path_join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

bool file_name_matches(std::string_view name, std::string_view mask) {
    return mask == "*.*" || wildcard_match(to_lower(name), to_lower(mask));
}

}  // namespace mirabolt
