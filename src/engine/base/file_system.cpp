/*
 * Answers questions about files and folders, and creates, copies, lists and deletes them. Contents
 * are reached through `File` and so follow its rules on links and pipes. The rest uses
 * `std::filesystem` with error codes, so that a failed operation shows as false, as an empty or
 * shorter result or not at all, rather than as an exception.
 */
#include "engine/base/file_system.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"

namespace mirabolt {

namespace fs = std::filesystem;

bool file_exists(const std::string& path) {
    return !path.empty() && file_readable(path);
}

bool dir_exists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool file_readable(const std::string& path) {
    if (File(path, File::Mode::Read)) return true;
    // A missing file is an ordinary answer and is not logged; a folder counts as one, since `File`
    // sets ENOENT for it.
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR) debug("Error {} reading {}", error, path);
    return false;
}

bool file_writable(const std::string& path) {
    // Opening for update creates a missing file, which then stays.
    return static_cast<bool>(File(path, File::Mode::Update));
}

void touch_file(const std::string& path) {
    const File created(path, File::Mode::Update);
}

std::int64_t file_length(const std::string& path) {
    return File(path, File::Mode::Read).size();
}

bool copy_file(const std::string& source, const std::string& destination) {
    File from(source, File::Mode::Read);
    if (!from) return false;
    std::error_code error;
    // Opening the destination empties it, so copying a file onto itself would lose its contents.
    if (fs::equivalent(source, destination, error)) return true;
    File to(destination, File::Mode::Rewrite);
    return to.write_from(from, from.size()) && to.flush();
}

void delete_if_exists(const std::string& path) {
    std::error_code error;
    // `fs::remove` would also delete an empty folder. The link itself is looked at, so a link to a
    // folder is deleted and the folder stays.
    if (!fs::is_directory(fs::symlink_status(path, error))) fs::remove(path, error);
}

bool make_folder(const std::string& path) {
    std::error_code error;
    return fs::create_directory(path, error);
}

void remove_folder(const std::string& path) {
    std::error_code error;
    // A link to a folder is left alone, and so is a folder that is not empty.
    if (fs::is_directory(fs::symlink_status(path, error))) fs::remove(path, error);
}

std::string current_folder() {
    std::error_code error;
    return fs::current_path(error).string();
}

std::vector<std::string> list_folder(const std::string& folder, std::string_view mask, EntryKind kind,
                                     HiddenNames hidden) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code broken_link;
        // Links count as what they lead to; a broken one gives false and is listed as a file.
        if (entry->is_directory(broken_link) != (kind == EntryKind::Folder)) continue;
        if (hidden == HiddenNames::Skip && name.starts_with('.')) continue;
        if (file_name_matches(name, mask)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

void find_files(const std::string& folder_and_mask, EntryKind kind, const std::string& output_file) {
    const std::string mask = path_filename(folder_and_mask);
    const std::string folder = folder_and_mask.substr(0, folder_and_mask.size() - mask.size());
    // Listed before the output is opened, so that a newly created output file is not among the
    // names.
    const std::vector<std::string> names = list_folder(folder, mask, kind);
    File output(output_file, File::Mode::Rewrite);
    for (const std::string& name : names) output.write_line(name);
}

std::vector<std::string> list_drives() {
    return {"/"};
}

std::string drive_label(const std::string& root) {
    return drive_has_media(root) ? "" : "<not ready>";
}

bool drive_has_media(const std::string& root) {
    return dir_exists(root);
}

bool drive_is_removable(const std::string& /*root*/) {
    return false;
}

}  // namespace mirabolt
