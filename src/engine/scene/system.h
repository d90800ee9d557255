#pragma once

namespace engine::inline scene {

/// A part of the world that has work to do in every frame. The stages are listed in the order in which they come;
/// within a stage, systems take their turns in the order in which they were added.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Input and pointer events.
    virtual void OnInput() {}
    /// Before each physics step's `Component::OnPhysicsStep`.
    virtual void BeforePhysicsStep() {}
    /// After it: the step itself, then contacts and triggers.
    virtual void OnPhysicsStep() {}
    /// Once in every frame, after its steps, of which there may have been none, and before `Component::OnFrame`.
    virtual void AfterPhysics() {}
    /// After timed calls and routines, before `Component::OnLateFrame`.
    virtual void OnAnimate() {}
    /// Everything has moved and is about to be drawn and heard. This comes in frames that are not drawn, too.
    virtual void OnPresent() {}
    /// After the frame's destruction.
    virtual void OnFrameEnd() {}
};

}
