#include "engine/input/gyroscope.h"

#include <SDL.h>

#include <utility>

#include "engine/core/log.h"

namespace engine::inline input {
namespace {

/// A reading older than this is of a sensor that has stopped, and is not added to the attitude.
constexpr float kLongestGap = 0.25f;

}

Gyroscope::~Gyroscope() {
    if (sensor) SDL_SensorClose(sensor);
    if (tried) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool Gyroscope::Enable() {
    if (std::exchange(tried, true)) return IsAvailable();
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        LogInfo("There is no gyroscope: {}", SDL_GetError());
        return false;
    }
    for (int index = 0; index < SDL_NumSensors() && !sensor; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) sensor = SDL_SensorOpen(index);
    }
    lastCount = SDL_GetPerformanceCounter();
    return IsAvailable();
}

void Gyroscope::OnInput() {
    if (!sensor) return;
    SDL_SensorUpdate();
    float rates[3] = {};
    if (SDL_SensorGetData(sensor, rates, 3) != 0) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - lastCount) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastCount = now;
    if (seconds <= 0 || seconds > kLongestGap) return;
    // Radians a second about each of the device's axes.
    const Vec3 turn = Vec3(rates[0], rates[1], rates[2]) * seconds;
    const float angle = glm::length(turn);
    if (angle > 0) attitude = glm::normalize(attitude * glm::angleAxis(angle, turn / angle));
}

}
