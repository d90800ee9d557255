/*
 * Builds a screen from a template and reaches its parts by path. `Find` gives null for a missing
 * root or path, so the setters then do nothing, while `OnClick` logs an error.
 */
#include "services/common/panel.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace services::inline common {

Panel::Panel(std::string_view templatePath) {
    root = Instantiate(Asset<Template>(std::string(templatePath)));
    if (root) root->KeepAcrossLoads();
}

Panel::~Panel() {
    Close();
}

bool Panel::IsOpen() const {
    // A destroyed root can linger until the frame ends, and counts as closed already.
    return root && !root->IsDoomed();
}

Object* Panel::Find(std::string_view path) const {
    return root ? root->Find(path) : nullptr;
}

void Panel::OnClick(std::string_view path, std::function<void()> action) {
    Button* button = Find(path) ? Find(path)->Get<Button>() : nullptr;
    if (!button) return LogError("A service's screen has no button {}", path);
    connections.push_back(button->clicked.Connect(std::move(action)));
}

void Panel::SetText(std::string_view path, std::string text) const {
    Label* label = Find(path) ? Find(path)->Get<Label>() : nullptr;
    if (!label) return;
    label->markup = false;
    label->text = std::move(text);
}

void Panel::SetActive(std::string_view path, bool active) const {
    if (Object* found = Find(path)) found->SetActive(active);
}

// The destructor calls this too, so a second call has to find nothing left to do. Connections go
// first, so that a button still lingering cannot run its action.
void Panel::Close() {
    connections.clear();
    if (IsOpen()) root->Destroy();
    root = nullptr;
}

}
