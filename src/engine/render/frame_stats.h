#pragma once

namespace engine::inline render {

/// What was handed to the graphics card.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}
