#include "wiring.h"

namespace mirabolt {

void wire_hooks() {}

}  // namespace mirabolt
