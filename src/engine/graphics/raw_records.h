// Records counted in bytes, moved between a file and either a word buffer or the rows of a page.
#pragma once

#include <optional>
#include <string>

#include "engine/base/records.h"
#include "engine/graphics/pages.h"

namespace mirabolt {

// The buffer must outlive the loads and saves that follow. With a page, the bytes go there instead.
void set_raw_record_buffer(WordSpan buffer, int size_in_bytes, std::optional<Page> page = std::nullopt);

// What lies past the end of the file reads as zeros.
void load_raw_record(const std::string& path, int record, int row = 0);
void save_raw_record(const std::string& path, int record, int row = 0);

}  // namespace mirabolt
