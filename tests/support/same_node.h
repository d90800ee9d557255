#pragma once

#include <gtest/gtest.h>

#include "engine/core/node.h"

namespace engine {

/// The same in all that reading can tell, and written on the same lines.
inline void ExpectSameNode(const Node& read, const Node& parsed) {
    EXPECT_EQ(read.Key(), parsed.Key());
    EXPECT_EQ(read.Where().line, parsed.Where().line) << parsed.Key();
    EXPECT_EQ(read.IsNull(), parsed.IsNull()) << parsed.Key();
    EXPECT_EQ(read.IsString(), parsed.IsString()) << parsed.Key();
    EXPECT_EQ(read.IsMap(), parsed.IsMap()) << parsed.Key();
    if (parsed.IsScalar()) {
        EXPECT_EQ(read.Text(), parsed.Text());
    }
    ASSERT_EQ(read.Size(), parsed.Size()) << parsed.Key();
    for (size_t i = 0; i < parsed.Size(); ++i) ExpectSameNode(read.At(i), parsed.At(i));
}

}
