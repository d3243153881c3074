// The folder that one input is tried in, and the check that nothing was written where it must not be.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace mirabolt::fuzz {

// Ends the fuzzer with a finding unless the condition holds.
void require(bool condition, std::string_view finding);

// Empty at first but for four folders: "run", the current one; "temp"; "games"; and "outside", where the
// player has no business. The back end is fresh.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(std::string_view name) const;

    // Gives the path of the new file, which must then stay as it is.
    std::string place(std::string_view name, ByteView bytes);

    // Requires that every file is one that was placed, is a log, or matches a mask such as "games/*.sav".
    void require_no_files_but(std::initializer_list<const char*> masks) const;

    // The bytes in the files under a folder.
    std::int64_t size_of_folder(std::string_view name) const;

private:
    std::string folder_;
    std::map<std::string, Bytes, std::less<>> placed_;
};

}  // namespace mirabolt::fuzz
