// A fixture with the engine running.
#pragma once

#include <string>

#include "support/playthrough.h"
#include "support/sandbox.h"
#include "support/scripted_backend.h"

namespace mirabolt {

// Video and audio are open, the built-in font is set, and UI colour n is palette index n. A test that
// fails leaves the last page shown as a picture in the folder that the tests were started from.
class EngineTest : public SandboxTest {
protected:
    EngineTest();
    ~EngineTest() override;
};

// Writes the last page shown, in the colours it was shown in, as a BMP file.
void save_shown_picture(const std::string& path);

// For the destructors of fixtures that show pictures without being an `EngineTest`.
void save_picture_if_failed();

}  // namespace mirabolt
