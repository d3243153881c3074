// Embed codes put the state of the game into a text:
//
//     ${H3}  the name of hero 3          ${V3}  the value of global 3
//     ${P3}  the name in party slot 3    ${S3}  the text of script string 3
//     ${C3}  the name at place 3 in the line on the map
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// Anything else in braces is left alone. A `limit` of 1 or more cuts the result to that length.
std::string expand_embed_codes(std::string_view text, int limit = 0);

}  // namespace mirabolt
