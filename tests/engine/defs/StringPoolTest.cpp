/*
 * Tests StringPool and PooledString: each exact text is stored once, comparison without case works
 * even across pools, and the empty text is never stored. They also cover how the bucket count is
 * rounded and doubled, and the process-wide pool with its console variable.
 */
#include "engine/defs/StringPool.h"

#include "engine/console/CvarSystem.h"

#include <gtest/gtest.h>

TEST(StringPoolTest, OneInstancePerExactText) {
    StringPool pool(8);
    const PooledString name = pool.GetPooledString("Screens");
    EXPECT_EQ(pool.GetPooledString(std::string("Screens")), name);
    // Equal handles point to the same stored string, not merely to equal texts.
    EXPECT_EQ(&*pool.GetPooledString("Screens"), &*name);
    EXPECT_NE(pool.GetPooledString("screens"), name);
    // "Screens" and "SCREENS" are different entries, yet they compare equal without case.
    EXPECT_TRUE(name.EqualsNoCase(pool.GetPooledString("SCREENS")));
    EXPECT_TRUE(name.EqualsNoCase("sCREENs"));
    EXPECT_FALSE(name.EqualsNoCase("Screen"));
    EXPECT_EQ(name.Str(), "Screens");
    // "Screens", "screens" and the folded form "SCREENS" that both refer to.
    EXPECT_EQ(pool.GetSize(), 3u);
}

TEST(StringPoolTest, ComparingWithoutCaseAcrossPools) {
    StringPool first(8);
    StringPool second(8);
    EXPECT_TRUE(first.GetPooledString("Pos").EqualsNoCase(second.GetPooledString("pOS")));
    EXPECT_FALSE(first.GetPooledString("Pos").EqualsNoCase(second.GetPooledString("size")));
    EXPECT_FALSE(first.GetPooledString("Pos").EqualsNoCase(PooledString()));
    // A default PooledString and a pooled "" are the same empty handle, so they compare equal.
    EXPECT_TRUE(PooledString().EqualsNoCase(first.GetPooledString("")));
}

TEST(StringPoolTest, TheEmptyTextIsNeverStored) {
    StringPool pool(8);
    const PooledString empty = pool.GetPooledString("");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty, PooledString());
    EXPECT_EQ(empty.Str(), "");
    EXPECT_STREQ(empty.CStr(), "");
    EXPECT_EQ(empty->size(), 0u);
    EXPECT_EQ(pool.GetSize(), 0u);
}

TEST(StringPoolTest, BucketsStartAtAPowerOfTwoOfAtLeastEight) {
    const struct {
        unsigned int requested;
        size_t buckets;
    } cases[] = {{0, 8}, {1, 8}, {8, 8}, {9, 16}, {100, 128}, {128, 128}, {1000, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringPool(c.requested).GetBucketCount(), c.buckets) << c.requested;
    }
}

TEST(StringPoolTest, BucketsDoubleToKeepAtMostOneEntryPerBucket) {
    StringPool pool(8);
    std::vector<PooledString> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back(pool.GetPooledString("NAME" + std::to_string(i)));
        EXPECT_LE(pool.GetSize(), pool.GetBucketCount());
    }
    EXPECT_EQ(pool.GetBucketCount(), 128u);
    for (int i = 0; i < 100; ++i) {
        // Lookups after the table has grown still return the handles made before it grew.
        EXPECT_EQ(pool.GetPooledString("NAME" + std::to_string(i)), names[static_cast<size_t>(i)]);
    }
}

TEST(StringPoolTest, TheProcessWidePoolAndItsVariable) {
    EXPECT_EQ(GetPooledString("Fonts"), GetStringPool().GetPooledString("Fonts"));
    // The variable's value of 100 rounds up to 128 buckets, which is why at least 128 is expected
    // here.
    EXPECT_GE(GetStringPool().GetBucketCount(), 128u);
    CvarBase* variable = GetCvarSystem().FindCvar("str_pooledStartBuckets");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->ToString(), "100");
    EXPECT_EQ(variable->GetDescription(), "Number of buckets that pooled string hash table will start with.");
}
