#include "engine/base/run_folders.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>

#include "engine/base/debug_log.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"

namespace mirabolt {
namespace {

constexpr int folder_numbers = 1000;

std::string environment(const char* name, const std::string& fallback = "") {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string folder_path(const std::string& base, const DateTime& now, int number) {
    return path_join(base, fmt::format("mirabolt{:04}{:02}{:02}{:02}{:02}{:02}.{}.tmp/", now.year, now.month,
                                       now.day, now.hour, now.minute, now.second, number));
}

// Making the folder is the test of the base: unlike a probe file, it can neither follow a link nor
// touch what somebody else put there.
std::optional<std::string> create_under(const std::string& base, const DateTime& now, int first_number) {
    for (int i = 0; i < folder_numbers; ++i) {
        std::string path = folder_path(base, now, (first_number + i) % folder_numbers);
        if (::mkdir(path.c_str(), S_IRWXU) == 0) return path;
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

}  // namespace

std::string choose_temp_folder(const DateTime& now) {
    const int number = random_below(folder_numbers);
    const std::string root = "/";
    // The system's own temporary folder stands behind the two variables that users set for it.
    for (const std::string& base :
         {environment("TEMP"), environment("TMP"), environment("TMPDIR", "/tmp"), program_folder, root}) {
        if (base.empty()) continue;
        if (std::optional<std::string> path = create_under(base, now, number)) return *path;
    }
    debug("Unable to find any writable temp dir");
    return folder_path(root, now, number);
}

}  // namespace mirabolt
