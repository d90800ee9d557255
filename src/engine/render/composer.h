#pragma once

#include <deque>

#include "engine/render/draw_queue.h"
#include "engine/render/quality.h"

namespace engine::inline render {

class Camera;
class MeshRenderer;
class Visibility;

/// Works out from the stage what is to be drawn. It knows nothing of OpenGL.
class Composer {
public:
    /// The sun's view of all that is static, but only if that has changed since the last call.
    std::optional<ShadowJob> ChangedStillShadows(const Quality& quality);
    /// Starts a frame, after which the views of the last one are filled anew; those of cameras that have gone, freed.
    void NewFrame() {
        views.resize(composed);
        composed = 0;
    }
    /// The view stays as it is until the next frame, so that several can be drawn a band of the screen at a time.
    const View& Compose(const Camera& camera, const Quality& quality);

private:
    /// A renderer that this view shows.
    struct Shown {
        MeshRenderer* renderer;
        Bounds bounds;
        std::span<const std::vector<PosedVertex>> pose;
    };

    void SetUpView(const Camera& camera);
    void ChooseMeshes(const Camera& camera, const Gaze& gaze);
    void QueueMeshes(const Gaze& gaze);
    void QueueMovingShadows(const Gaze& gaze, float distance);
    void AddLamps(const Visibility& visibility);
    void AddParticles(const Camera& camera, const Gaze& gaze, float share);
    static void ForEachSurface(const Shown& shown, const std::function<void(const Drawable&)>& visit);

    /// One for each camera drawn in a frame, in order.
    std::deque<View> views;
    size_t composed = 0;
    /// The one being composed.
    View* view = nullptr;
    std::vector<Shown> shown;
    std::vector<MeshRenderer*> grounds;
    DrawQueue groundQueue;
    DrawQueue thingQueue;
    DrawQueue translucentQueue;
    /// Stands for all that went into the still shadows; 0 while there are none.
    size_t stillShadowKey = 0;
};

}
