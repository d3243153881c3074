/*
 * Turns a map of named lumps into one archive in memory, or into a folder with a file for each
 * lump. Both go through the map in name order. The archive stores names in capitals, while the
 * folder keeps them as they are.
 */
#include "gamebuilder/lumps.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "gamebuilder/record.h"

namespace gamebuilder {

Bytes archive_of(const Lumps& lumps) {
    Bytes archive;
    for (const auto& [name, bytes] : lumps) {
        for (const unsigned char character : name) {
            archive.push_back(static_cast<std::uint8_t>(std::toupper(character)));
        }
        archive.push_back(0);
        const int size = static_cast<int>(bytes.size());
        // The high half comes first: for 70000 bytes it is 1, and the low 16 bits are 4464.
        append(archive, word_bytes({size >> 16, size}));
        append(archive, bytes);
    }
    return archive;
}

void write_bytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Opening and writing set only the stream's state, so this one test after the flush catches a
    // failure of either.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void write_lumps(const std::string& folder, const Lumps& lumps) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : lumps) write_bytes(folder + "/" + name, bytes);
}

}  // namespace gamebuilder
