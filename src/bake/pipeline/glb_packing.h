#pragma once

#include <string>

namespace bake::inline pipeline {

/// The same binary glTF file with its vertices and triangles packed by `EXT_meshopt_compression`, losing nothing. A
/// view is packed only where that makes it smaller.
std::string PackMeshopt(const std::string& glb);

}
