#pragma once

#include "game/prelude.h"

/// Development tools, which players never get. The names of the layers below need no qualifying here.
namespace tools {
using namespace game;
}
