/*
 * Fills a Device from SDL's queries: without a locale the default language stays, while a missing
 * data folder throws, as nothing could be saved.
 */
#include "services/device/device.h"

#include <SDL.h>

namespace services::inline device {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}

Device Device::Detect(std::string_view application) {
    Device device;
    device.isAndroid = std::string_view(SDL_GetPlatform()) == "Android";
    device.memoryMb = SDL_GetSystemRAM();

    // SDL hands over a list that the caller must free; its first entry is the most preferred.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) device.language = locales->language;

    const SdlOwned<char> folder(SDL_GetPrefPath(nullptr, std::string(application).c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("there is no folder to save in: ") + SDL_GetError());
    device.dataFolder = folder.get();
    return device;
}

}
