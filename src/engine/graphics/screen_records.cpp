/*
 * Converts whole pages between row order in memory and the four-plane order of the file, where
 * neighbouring pixels lie in different planes. Loading and saving share `stored_offset`, which
 * keeps the two directions exact inverses.
 */
#include "engine/graphics/screen_records.h"

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/file_system.h"

namespace mirabolt {
namespace {

constexpr int plane_count = 4;
constexpr int plane_size = page_size / plane_count;

constexpr int stored_offset(int pixel) {
    // Pixel 6 is stored at 2 * plane_size + 1: plane 2, second byte.
    return pixel % plane_count * plane_size + pixel / plane_count;
}

constexpr std::int64_t record_offset(int record) {
    return std::int64_t{record} * page_size;
}

}  // namespace

void loadpage(const std::string& path, int record, Page page) {
    PagePixels& pixels = target_page(page);
    // An unreadable file ends the load here, without the log line and the blanking that a short
    // file gets.
    if (!file_readable(path)) return;
    File file(path, File::Mode::Read);
    Bytes planes(page_size);
    if (!file.seek(record_offset(record)) || file.read(planes) < planes.size()) {
        debug("loadpage: wanted page {}; {} is only {} bytes", record, path, file.size());
        clear_page_rows(page);
        return;
    }
    for (int pixel = 0; pixel < page_size; ++pixel) pixels[pixel] = planes[stored_offset(pixel)];
}

void save_screen_record(const std::string& path, int record, Page page) {
    const PagePixels& pixels = target_page(page);
    Bytes planes(page_size);
    for (int pixel = 0; pixel < page_size; ++pixel) planes[stored_offset(pixel)] = pixels[pixel];
    // Update mode goes with the seek: one record is written at its own offset in the file.
    File file(path, File::Mode::Update);
    if (file.seek(record_offset(record))) file.write(planes);
}

}  // namespace mirabolt
