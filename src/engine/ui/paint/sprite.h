#pragma once

#include <filesystem>

#include "engine/core/bitmap.h"
#include "engine/ui/insets.h"

namespace engine::inline ui {

/// A picture for the interface: any PNG. A ".sprite" file beside it may give its `size` and its `border`.
struct Sprite {
    /// Throws a `ContentError` if it is not a picture. The pixels are read only when they are drawn.
    explicit Sprite(std::filesystem::path file);

    bool IsSliced() const { return border.Total() != Vec2(0); }
    /// The picture at another resolution, each pixel the average of what it covers.
    Bitmap Resampled(Int2 target) const;

    std::filesystem::path file;
    Int2 pixels;
    /// Its natural size, in units of the interface.
    Vec2 size;
    /// The rim that keeps its shape when the sprite is stretched.
    Insets border;
};

}
