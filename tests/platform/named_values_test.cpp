/*
 * Checks named scalar and array values through their links: a key has to be declared, and asked
 * for in the same case, before a link to it can be fetched. What is written through one link stays
 * with the map and is read by the next.
 */
#include "velka/named_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plate {
namespace {

TEST(NamedValues, OnlyDeclaredKeysHaveLinks) {
  ScalarMap scalars;
  scalars.Declare("PortDiameter");
  EXPECT_EQ(scalars["portdiameter"], nullptr);
  EXPECT_EQ(ArrayMap()["FlowRate"], nullptr);
  EXPECT_TRUE(OwnedLink<ScalarLink>(scalars["PortDiameter"])->isEmpty());
}

TEST(NamedValues, AValueIsEmptyANumberOrAText) {
  ScalarMap scalars;
  scalars.Declare("Key");
  const OwnedLink<ScalarLink> link(scalars["Key"]);
  // Reading an empty value must leave this 7 untouched.
  double number = 7.0;
  link->get_szValuePureSI(number);
  EXPECT_EQ(number, 7.0);

  link->set_szValuePureSI(0.1);
  const char* text = "";
  link->get_szValuePureSI(text);
  EXPECT_STREQ(text, "0.1");
  EXPECT_EQ(link->get_source(), kSourceNone);

  link->set_szValuePureSI("2.5e3");
  link->get_szValuePureSI(number);
  EXPECT_EQ(number, 2500.0);
  link->set_szValuePureSI("2.5 m");
  link->get_szValuePureSI(number);
  EXPECT_TRUE(std::isnan(number));

  link->set_szValuePureSI("");
  EXPECT_TRUE(link->isEmpty());
}

TEST(NamedValues, ArraysGrowOnWritingAndMayHaveGaps) {
  ArrayMap arrays;
  arrays.Declare("Key");
  const OwnedLink<ArrayLink> link(arrays["Key"]);
  link->set_szValuesPureSI(2, -2.9);
  link->set_szValuesPureSI(5, 1e300);
  link->set_status(9, kStatusMissing);
  // Writes at 0 and past kMaxElements must not change the size, which stays 5.
  link->set_szValuesPureSI(0, 1.0);
  link->set_szValuesPureSI(ArrayLink::kMaxElements + 1, 1.0);
  EXPECT_EQ(link->nonEmptySize(), 5);
  EXPECT_TRUE(link->isEmpty(3));
  EXPECT_EQ(link->get_status(9), kStatusMissing);

  // Conversion to int cuts towards zero and stops at the largest int.
  int whole = 0;
  link->get_szValuesPureSI(2, whole);
  EXPECT_EQ(whole, -2);
  link->get_szValuesPureSI(5, whole);
  EXPECT_EQ(whole, 2147483647);

  // With 5 emptied, 3 to 5 hold nothing and 9 has only a status, so 2 is the last value.
  link->set_szValuesPureSI(5, "");
  EXPECT_EQ(link->nonEmptySize(), 2);
}

TEST(NamedValues, AnArrayKeepsItsShapeBetweenLinks) {
  ArrayMap arrays;
  arrays.Declare("Key");
  OwnedLink<ArrayLink>(arrays["Key"])->set_streams(2);
  OwnedLink<ArrayLink>(arrays["Key"])->set_sets(5);
  const OwnedLink<ArrayLink> link(arrays["Key"]);
  EXPECT_EQ(link->get_streams(), 2);
  EXPECT_EQ(link->get_sets(), 5);
}

}  // namespace
}  // namespace plate
