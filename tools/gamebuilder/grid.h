// A field of bytes: a picture, or a layer of a map. It has no size of its own; whatever it is written as
// takes as much of it as it needs, starting from the top left.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

class Grid {
public:
    // Every cell that is not set holds `background`.
    static Grid solid(int background);

    // One character a cell: what the key says, else a hexadecimal digit's value, else 0 for "." or a blank.
    static Grid art(const std::vector<std::string_view>& rows, const std::map<char, int>& key = {});

    std::uint8_t& at(int x, int y);
    int get(int x, int y) const;
    void fill(int x, int y, int width, int height, int value);
    // Copies the other grid's cells that are not 0, as far as its width and height reach.
    void stamp(int x, int y, const Grid& other);

    // How far the cells that were set reach.
    int width() const;
    int height() const { return static_cast<int>(rows_.size()); }

    // Row by row.
    Bytes cut(int width, int height) const;

private:
    std::vector<Bytes> rows_;
    std::uint8_t background_ = 0;
};

}  // namespace gamebuilder
