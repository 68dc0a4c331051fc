#include "Framework/Utility/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorin::inner {
struct Outer {
    struct Nested {};
};
template <typename T>
struct Box {};
}  // namespace Quorin::inner

TEST(TypeName, FullAndSimpleNames) {
    EXPECT_EQ(TypeName::full<Quorin::inner::Outer::Nested>(), "Quorin::inner::Outer::Nested");
    EXPECT_EQ(TypeName::simple<Quorin::inner::Outer::Nested>(), "Nested");
    EXPECT_EQ(TypeName::simple<int>(), "int");
    // Qualifications inside template arguments are not where the name starts.
    EXPECT_EQ(TypeName::simple<Quorin::inner::Box<Quorin::inner::Outer>>(), "Box<Quorin::inner::Outer>");
}
