/*
 * Keeps a picture or map layer as rows of differing lengths that grow when a cell is written.
 * Reading past a row's end gives the background and stores nothing. Filling and stamping both
 * write through `at`, so they grow the grid too, while `cut` turns the ragged rows into a full
 * rectangle.
 */
#include "gamebuilder/grid.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace gamebuilder {
namespace {

// The key is asked first, so it can give "." or a digit another meaning. Without it "b" is 11, and
// "g" throws.
int art_value(char character, const std::map<char, int>& key) {
    if (const auto entry = key.find(character); entry != key.end()) return entry->second;
    if (character == '.' || character == ' ') return 0;
    const std::string text(1, character);
    // The cast matters: a negative char would be undefined behaviour in isxdigit.
    if (!std::isxdigit(static_cast<unsigned char>(character))) {
        throw std::invalid_argument("the key of a picture lacks " + text);
    }
    return std::stoi(text, nullptr, 16);
}

}  // namespace

Grid Grid::solid(int background) {
    Grid grid;
    grid.background_ = static_cast<std::uint8_t>(background);
    return grid;
}

Grid Grid::art(const std::vector<std::string_view>& rows, const std::map<char, int>& key) {
    Grid grid;
    for (const std::string_view row : rows) {
        Bytes& cells = grid.rows_.emplace_back();
        for (const char character : row)
            cells.push_back(static_cast<std::uint8_t>(art_value(character, key)));
    }
    return grid;
}

// Growing moves cells, so a reference from here may dangle after the next call that grows the
// grid.
std::uint8_t& Grid::at(int x, int y) {
    if (x < 0 || y < 0) throw std::out_of_range("a grid starts at 0, 0");
    // Rows skipped over stay empty: at(3, 2) on a new grid makes three rows, of 0, 0 and 4 cells.
    if (y >= height()) rows_.resize(y + 1);
    Bytes& row = rows_[y];
    if (x >= std::ssize(row)) row.resize(x + 1, background_);
    return row[x];
}

int Grid::get(int x, int y) const {
    const bool set = y >= 0 && y < height() && x >= 0 && x < std::ssize(rows_[y]);
    return set ? rows_[y][x] : background_;
}

void Grid::fill(int x, int y, int width, int height, int value) {
    if (width <= 0) return;
    for (int row = y; row < y + height; ++row) {
        // Touching the last cell first grows the row to its full length. Without this, fill_n
        // would write past the end: in a new grid at(2, row) makes only 3 cells, but a width of 3
        // needs 5.
        at(x + width - 1, row);
        std::fill_n(&at(x, row), width, static_cast<std::uint8_t>(value));
    }
}

void Grid::stamp(int x, int y, const Grid& other) {
    const int columns = other.width();
    for (int row = 0; row < other.height(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const int value = other.get(column, row);
            if (value != 0) at(x + column, y + row) = static_cast<std::uint8_t>(value);
        }
    }
}

int Grid::width() const {
    std::size_t widest = 0;
    for (const Bytes& row : rows_) widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

Bytes Grid::cut(int width, int height) const {
    // Cells start as background, so short or absent rows need no padding; what lies beyond the
    // size asked for is dropped.
    Bytes cells(static_cast<std::size_t>(width) * height, background_);
    for (int y = 0; y < std::min(height, this->height()); ++y) {
        const auto count = std::min<std::ptrdiff_t>(width, std::ssize(rows_[y]));
        std::copy_n(rows_[y].begin(), count, cells.begin() + std::ptrdiff_t{y} * width);
    }
    return cells;
}

}  // namespace gamebuilder
