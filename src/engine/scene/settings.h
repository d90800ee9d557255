#pragma once

#include "engine/scene/type.h"

namespace engine::inline scene {

/// The configuration assets, with the player's own settings.yaml laid over them. A section is the file
/// assets/settings/<section>.yaml, which gives each setting's default and says what it is for, and the entry of the
/// same name in settings.yaml.
class Settings {
public:
    /// `file` need not exist. What is wrong in it is logged and passed over.
    explicit Settings(const std::filesystem::path& file);

    /// A section, as a described struct.
    template <Described T>
    T Read(std::string_view section) const {
        T values{};
        Read(section, DescriptionOf<T>(), &values);
        return values;
    }

private:
    void Read(std::string_view section, const TypeInfo& type, void* values) const;

    Node overrides;
};

}
