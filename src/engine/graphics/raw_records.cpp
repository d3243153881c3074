/*
 * Moves one record at a time between a file and the place last chosen with
 * `set_raw_record_buffer`: a word buffer or the rows of a page. That choice and the record size
 * are file-level state, so they must be set before a load or save and hold until the next call.
 */
#include "engine/graphics/raw_records.h"

#include <algorithm>

namespace mirabolt {
namespace {

WordSpan rawrec_buffer;
std::size_t rawrec_size = 0;
std::optional<Page> rawrec_page;

std::int64_t record_offset(int record) {
    return record * static_cast<std::int64_t>(rawrec_size);
}

// As much of a record as fits on the page from this row down.
ByteSpan page_bytes(int row) {
    if (!in_range(row, 0, last_page_row)) return {};
    const ByteSpan rest = ByteSpan(page_pixels(last_target_page)).subspan(row * std::size_t{page_width});
    return rest.first(std::min(rest.size(), rawrec_size));
}

}  // namespace

void set_raw_record_buffer(WordSpan buffer, int size_in_bytes, std::optional<Page> page) {
    rawrec_buffer = buffer;
    // A size outside the range becomes 0, after which transfers carry no bytes.
    rawrec_size = in_range(size_in_bytes, 0, largest_whole_file) ? size_in_bytes : 0;
    rawrec_page = page;
    if (page) target_page(*page);
}

void load_raw_record(const std::string& path, int record, int row) {
    File file(path, File::Mode::Read);
    if (!file) return;
    // Limited to what the destination holds: a record of 100 bytes meets a buffer of 30 words as
    // its first 60 bytes.
    Bytes bytes(rawrec_page ? page_bytes(row).size() : std::min(rawrec_size, rawrec_buffer.size() * 2));
    if (file.seek(record_offset(record))) file.read(bytes);
    if (rawrec_page) {
        std::ranges::copy(bytes, page_bytes(row).begin());
    } else {
        std::ranges::copy(words_from_bytes(bytes), rawrec_buffer.begin());
    }
}

void save_raw_record(const std::string& path, int record, int row) {
    Bytes bytes;
    if (rawrec_page) {
        const ByteView source = page_bytes(row);
        bytes.assign(source.begin(), source.end());
    } else {
        // Rounds up to whole words, so 7 bytes take 4 words.
        bytes = bytes_from_words(rawrec_buffer.first(std::min(rawrec_buffer.size(), (rawrec_size + 1) / 2)));
    }
    // Drops the spare byte of an odd size, or pads with zeros when the source was shorter than the
    // record, so that the record fills its whole slot.
    bytes.resize(rawrec_size);
    File file(path, File::Mode::Update);
    if (file.seek(record_offset(record))) file.write(bytes);
}

}  // namespace mirabolt
