// Named lumps, and the two forms they take on disk. A write that fails throws.
#pragma once

#include <map>
#include <string>

#include "gamebuilder/basics.h"

namespace gamebuilder {

using Lumps = std::map<std::string, Bytes>;

Bytes archive_of(const Lumps& lumps);

void write_bytes(const std::string& path, const Bytes& bytes);

// Creates the folder when it is missing; other files in it stay.
void write_lumps(const std::string& folder, const Lumps& lumps);

}  // namespace gamebuilder
