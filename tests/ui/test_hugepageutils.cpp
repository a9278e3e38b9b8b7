// The huge-page heap switch: the tunable is added to what the environment holds, once, and a
// choice already made there is kept.

#include "ui/hugepageutils.h"

#include <gtest/gtest.h>

TEST(HugePageHeap, TunableIsAddedOnceAndAChoiceMadeIsKept)
{
    const struct {
        const char *current;
        const char *expected; // "" for no change
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb_x=1", "glibc.malloc.hugetlb_x=1:glibc.malloc.hugetlb=1"},
        // What a started program finds: nothing more to add, so it never starts again.
        {"glibc.malloc.hugetlb=1", ""},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=1", ""},
        // The user's own choice, whatever it is.
        {"glibc.malloc.hugetlb=0", ""},
        {"glibc.malloc.hugetlb=2:glibc.malloc.check=3", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HugePageUtils_TunablesWithHugePageHeap(c.current), QByteArray(c.expected))
            << (c.current ? c.current : "(none)");
        // Adding is idempotent: the value a restart sets asks for no further restart.
        const QByteArray added = HugePageUtils_TunablesWithHugePageHeap(c.current);
        if (!added.isEmpty()) {
            EXPECT_TRUE(HugePageUtils_TunablesWithHugePageHeap(added.constData()).isEmpty());
        }
    }
}
