// The things that maps are furnished with. Each picture is a whole number of tiles wide and high.
#pragma once

#include "gamebuilder/grid.h"

namespace sample::props {

using gamebuilder::Grid;

Grid inn();
Grid cottage();
Grid lighthouse();
Grid stall();
Grid well();
Grid barrel();
Grid fence();
Grid oak();
Grid pine();
Grid far_pine();
Grid bush();
Grid flowers();
Grid boulder();
Grid reef();
Grid crag();
Grid palm();
Grid shells();
Grid stalagmites();
Grid crystals();
Grid toadstools();
Grid treasure();

}  // namespace sample::props
