#pragma once

namespace engine {}
namespace services {}

/// The names of the layers below need no qualifying here.
namespace game {
using namespace engine;
using namespace services;
}
