#pragma once

namespace engine {}

/// The names of the layers below need no qualifying here.
namespace services {
using namespace engine;
}
