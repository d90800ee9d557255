# Only other people's headers are precompiled, so that a change to one of ours rebuilds just the files that include it.
set(MIRROW_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library of everything in src/<folder>. Its include path holds a link to that folder and to those of the
# layers that it is ABOVE, and nothing else, so an include that points upwards does not compile. The libraries that
# it WRAPS are not passed on.
function(mirrow_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "TARGET" "ABOVE;WRAPS")
    if(NOT layer_TARGET)
        set(layer_TARGET ${folder})
    endif()
    set(view "${CMAKE_BINARY_DIR}/include/${layer_TARGET}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp"
        "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
    add_library(${layer_TARGET} STATIC ${sources})
    set_target_properties(${layer_TARGET} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${layer_TARGET} PUBLIC "${view}")
    target_link_libraries(${layer_TARGET} PUBLIC ${layer_ABOVE} PRIVATE ${layer_WRAPS})
    target_precompile_headers(${layer_TARGET} PRIVATE ${MIRROW_PRECOMPILED})
endfunction()
