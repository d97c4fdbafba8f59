// Nullable<T>: null by default, value access rules, pointer conversion, and
// comparisons in which a null comes first and floats compare with tolerance.

#include <gtest/gtest.h>

#include <QString>
#include <cstring>

#include "NVX.Nullables.h"

namespace {

template <class F>
QString ThrownMessage(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("<nothing thrown>");
}

}  // namespace

TEST(Nullable, NullByDefault) {
  Nullable<Extended> n;
  EXPECT_TRUE(n.IsNull());
  EXPECT_FALSE(n.IsNotNull());
  EXPECT_TRUE(n.FNull.isEmpty());
  EXPECT_TRUE(Nullable<Extended>(nullptr).IsNull());
  EXPECT_TRUE(Nullable<int>().IsNull());
  EXPECT_EQ(n.ValueOr(7.5L), 7.5L);
}

TEST(Nullable, CreateHoldsTheValue) {
  const auto n = Nullable<Extended>::Create(0.0L);  // zero is a value, not null
  EXPECT_TRUE(n.IsNotNull());
  EXPECT_EQ(n.FNull, u"N");
  EXPECT_EQ(n.Value(), 0.0L);
  EXPECT_EQ(Nullable<Extended>(2.5L).Value(), 2.5L);
  EXPECT_EQ(Nullable<Extended>(2.5L).ValueOr(9.0L), 2.5L);
}

TEST(Nullable, ValueOfNullThrows) {
  EXPECT_EQ(ThrownMessage([] { (void)Nullable<Extended>().Value(); }), u"Field is Null");
  EXPECT_EQ(ThrownMessage([] { (void)Nullable<QString>().Value(); }), u"Field is Null");
}

TEST(Nullable, OnlyTheNullPointerConverts) {
  int something = 3;
  int* none = nullptr;
  EXPECT_TRUE(Nullable<Extended>(none).IsNull());
  EXPECT_EQ(ThrownMessage([&] { Nullable<Extended> n(&something); }), u"Pointer must be nil");
  EXPECT_EQ(ThrownMessage([&] { Nullable<int> n(static_cast<void*>(&something)); }),
            u"Pointer must be nil");
}

TEST(Nullable, NullOrdersFirst) {
  const Nullable<Extended> null;
  const Nullable<Extended> low(-1E300L), high(5.0L);
  EXPECT_TRUE(null < low);
  EXPECT_FALSE(low < null);
  EXPECT_TRUE(low > null);
  EXPECT_TRUE(null <= low);
  EXPECT_FALSE(null >= low);
  EXPECT_TRUE(low < high);
  EXPECT_FALSE(high < low);
  // Two nulls are equal and neither comes first.
  EXPECT_TRUE(null == Nullable<Extended>());
  EXPECT_FALSE(null < Nullable<Extended>());
  EXPECT_TRUE(null <= Nullable<Extended>());
  EXPECT_TRUE(null != low);
  EXPECT_TRUE(low != null);
}

TEST(Nullable, FloatsCompareWithTolerance) {
  struct Case {
    Extended A, B;
    bool Same;
  };
  const Case cases[] = {
      {1E10L, 1E10L + 1E-8L, true},                        // relative 1E-18
      {1.0L, 1.0L + 1E-16L, false}, {0.0L, 1E-18L, true},  // near zero counts as zero
      {0.0L, 1E-10L, false},        {-3.0L, 3.0L, false},
  };
  for (const Case& c : cases) {
    const Nullable<Extended> a(c.A), b(c.B);
    EXPECT_EQ(a == b, c.Same) << double(c.A) << " " << double(c.B);
    EXPECT_EQ(a != b, !c.Same);
    // Values that are the same are not ordered either way.
    EXPECT_EQ(a < b || b < a, !c.Same);
    EXPECT_EQ(a <= b && a >= b, c.Same);
  }
}

TEST(Nullable, DoublesUseTheDoubleTolerance) {
  EXPECT_TRUE(Nullable<double>(1.0) == Nullable<double>(1.0 + 1E-14));
  EXPECT_FALSE(Nullable<double>(1.0) == Nullable<double>(1.0 + 1E-12));
  EXPECT_FALSE(Nullable<double>(1.0) < Nullable<double>(1.0 + 1E-14));
}

TEST(Nullable, OtherTypesCompareExactly) {
  EXPECT_TRUE(Nullable<int>(4) == Nullable<int>(4));
  EXPECT_TRUE(Nullable<int>(3) < Nullable<int>(4));
  EXPECT_TRUE(Nullable<QString>(QStringLiteral("a")) < Nullable<QString>(QStringLiteral("b")));
  EXPECT_TRUE(Nullable<QString>() < Nullable<QString>(QString()));  // an empty text is a value
}

TEST(Nullable, TextThatConvertsIsAValueNotAPointer) {
  // A string literal converts to QString: it must not be taken for a pointer.
  const Nullable<QString> text("abc");
  EXPECT_TRUE(text.IsNotNull());
  EXPECT_EQ(text.Value(), u"abc");
  const char* none = nullptr;
  EXPECT_TRUE(Nullable<Extended>(none).IsNull());
}
