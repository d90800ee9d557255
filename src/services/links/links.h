#pragma once

#include <string_view>

#include "services/prelude.h"

namespace services::inline links {

/// Opens a web page or a store's page with whatever the system opens such links with.
class Links {
public:
    virtual ~Links() = default;
    /// Only https and the stores' own schemes; anything else is refused. Tells whether it was handed on.
    virtual bool Open(std::string_view url) = 0;
};

/// Whether a link has a scheme that may be opened, and nothing in it that could be taken for more than one argument.
bool IsOpenable(std::string_view url);

}
