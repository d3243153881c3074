// Joins the folders: every call that goes upward is set here, and nowhere else.
#pragma once

namespace mirabolt {

void wire_hooks();

}  // namespace mirabolt
