#pragma once

#include <string>

#include "bake/sound/wave.h"

namespace bake::inline sound {

/// The bytes of an Ogg Vorbis file; the same wave always gives the same ones.
std::string EncodeOgg(const Wave& wave);

}
