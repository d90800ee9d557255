#pragma once

#include <filesystem>
#include <string>

#include "services/prelude.h"

namespace services::inline device {

/// What the game knows of the machine that it runs on.
struct Device {
    /// Asks the system. `application` names the data folder.
    static Device Detect(std::string_view application);

    bool isAndroid = false;
    /// The system's language, as a lower-case ISO 639 code.
    std::string language = "en";
    int memoryMb = 4096;
    /// Where the save, the log, screenshots and the player's settings.yaml are.
    std::filesystem::path dataFolder;
};

}
