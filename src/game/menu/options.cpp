/*
 * Carries the volumes and the quality between the store, the sliders, the audio and the renderer.
 * RestoreOptions fills the sliders and then calls the same three handlers that are bound for
 * slider changes, so values are applied and saved in one way. Options flips the window and the
 * main controls against each other.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "engine/ui/slider.h"
#include "game/foundation/save_keys.h"
#include "game/menu/main_menu.h"
#include "services/device/device.h"

namespace game::inline menu {
namespace {

/// 1 once a quality has been chosen to suit the device.
constexpr std::string_view kQualityChosenKey = "first";
/// Where the slider stands for each quality level, from the lowest.
constexpr std::array kQualityStops{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
/// A device starts at the second stop, and one higher for each of these that its memory reaches, in megabytes.
constexpr std::array kMemoryForQuality{1200, 1700, 2600};
/// Textures are halved once for each of these that it does not reach.
constexpr std::array kMemoryForTextures{400, 600};

// Counts the tiers that are at or below the memory, so `tiers` must be in ascending order: 1700
// against 1200, 1700 and 2600 gives 2. A stored memory size takes precedence over the device's.
int TiersReached(std::span<const int> tiers) {
    const int memory = Use<Store>().GetInt(keys::kMemory, Use<Device>().memoryMb);
    return static_cast<int>(std::ranges::upper_bound(tiers, memory) - tiers.begin());
}

}

void mainmenu::OptionsScreen::Describe(Type<OptionsScreen>& type) {
    type.Field("SetSoundLevelSlider", &OptionsScreen::SetSoundLevelSlider)
        .Field("SetMusicLevelSlider", &OptionsScreen::SetMusicLevelSlider)
        .Field("SetQualityLevelSlider", &OptionsScreen::SetQualityLevelSlider)
        .Field("options", &OptionsScreen::options);
}

void mainmenu::RestoreOptions() {
    Store& store = Use<Store>();
    if (store.GetInt(kQualityChosenKey) == 0) {
        // With 1700 MB this is index 3, a quality of 0.75. All three tiers give index 4, the last
        // stop, so a further tier needs a further stop.
        store.SetFloat(keys::kQuality, kQualityStops[1 + TiersReached(kMemoryForQuality)]);
        store.SetInt(kQualityChosenKey, 1);
    }
    optionsScreen.SetSoundLevelSlider->value = store.GetFloat(keys::kSoundVolume);
    optionsScreen.SetMusicLevelSlider->value = store.GetFloat(keys::kMusicVolume);
    optionsScreen.SetQualityLevelSlider->value = store.GetFloat(keys::kQuality);
    // The handlers save what the sliders hold, so calling them before the sliders are filled would
    // overwrite the stored values.
    QualitySoundSlider();
    QualityMusicSlider();
    QualityLevelSlider();
}

void mainmenu::Options() {
    optionsScreen.options = !optionsScreen.options;
    Show({slot::kOptionsWindow}, optionsScreen.options);
    ShowMainControls(!optionsScreen.options);
}

void mainmenu::QualitySoundSlider() {
    const float volume = optionsScreen.SetSoundLevelSlider->value;
    // Sets the listener's volume, whereas the music slider sets that of a single source.
    Use<Audio>().listenerVolume = volume;
    Use<Store>().SetFloat(keys::kSoundVolume, volume);
}

void mainmenu::QualityMusicSlider() {
    const float volume = optionsScreen.SetMusicLevelSlider->value;
    Ref(FindByTag("MusicPlayer"))->Get<AudioSource>()->volume = volume;
    Use<Store>().SetFloat(keys::kMusicVolume, volume);
}

void mainmenu::QualityLevelSlider() {
    const float value = optionsScreen.SetQualityLevelSlider->value;
    Use<Store>().SetFloat(keys::kQuality, value);

    Renderer& renderer = Use<Renderer>();
    // The stops are exact in binary, so comparing for equality works. A value between stops is
    // saved but leaves the quality level as it was.
    if (const auto stop = std::ranges::find(kQualityStops, value); stop != kQualityStops.end()) {
        renderer.SetQualityLevel(Quality::kLowest + static_cast<int>(stop - kQualityStops.begin()));
    }
    // Depends on memory alone, not on the slider: 300 MB gives 2, 500 MB gives 1, and 600 MB or
    // more gives 0.
    renderer.quality.textureLimit = static_cast<int>(kMemoryForTextures.size()) - TiersReached(kMemoryForTextures);
}

}
