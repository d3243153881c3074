// Files and folders by name: probing, copying, deleting and listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirabolt {

bool file_exists(const std::string& path);
bool dir_exists(const std::string& path);

// Logs any failure other than the file not being there.
bool file_readable(const std::string& path);

// Leaves an empty file behind where there was none.
bool file_writable(const std::string& path);
void touch_file(const std::string& path);

// 0 for a file that does not open.
std::int64_t file_length(const std::string& path);

bool copy_file(const std::string& source, const std::string& destination);
void delete_if_exists(const std::string& path);
bool make_folder(const std::string& path);

// Only an empty folder goes.
void remove_folder(const std::string& path);

std::string current_folder();

enum class EntryKind { File, Folder };
enum class HiddenNames { Skip, List };  // a name that starts with "." is hidden

// The names in the folder for which `file_name_matches`, sorted.
std::vector<std::string> list_folder(const std::string& folder, std::string_view mask, EntryKind kind,
                                     HiddenNames hidden = HiddenNames::List);

// The same for a mask with its folder, written to a text file with one name a line.
void find_files(const std::string& folder_and_mask, EntryKind kind, const std::string& output_file);

// There is one drive, "/", which has no label.
std::vector<std::string> list_drives();
std::string drive_label(const std::string& root);
bool drive_has_media(const std::string& root);
bool drive_is_removable(const std::string& root);

}  // namespace mirabolt
