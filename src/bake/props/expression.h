#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace bake::inline props {

/// What an expression can refer to.
struct Variables {
    std::function<float(std::string_view name)> value;
    std::function<float(int key)> random; ///< From 0 up to 1, the same for the same key.
};

/// Works out `+ - * / %`, `< > =`, brackets and the functions `sin cos sqrt abs floor min max rand`, whose arguments
/// are separated by `;`. Angles are degrees. Throws `std::invalid_argument` if it cannot.
float Evaluate(std::string_view expression, const Variables& variables);

}
