#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/ref.h"
#include "services/prelude.h"

namespace engine::inline scene {
class Object;
}

namespace services::inline common {

/// A screen that a service shows over whatever scene is loaded, such as a form or an ad. It outlives scene loads and
/// goes when it is closed or dropped.
class Panel {
public:
    /// Shows `templatePath`, an interface template with a `Canvas`.
    explicit Panel(std::string_view templatePath);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    /// Whether it is still on screen; a scene's teardown can take it away.
    bool IsOpen() const;
    /// The object at a path below the panel's root, or nothing.
    Object* Find(std::string_view path) const;
    /// Calls `action` when the button at `path` is pressed.
    void OnClick(std::string_view path, std::function<void()> action);
    /// Sets the text of the label at `path`, as plain text.
    void SetText(std::string_view path, std::string text) const;
    void SetActive(std::string_view path, bool active) const;
    void Close();

private:
    Ref<Object> root;
    std::vector<Connection> connections;
};

}
