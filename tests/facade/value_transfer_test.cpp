/*
 * Checks how single values pass between the host's maps and the engine, and how the source
 * attached to a host value steers this. Reals are tried as a scalar and as an array element under
 * the same rules, then integers and texts with their own notions of a missing value and of length.
 */
#include "facade/value_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace plate {
namespace {

// Reading takes the host's value unless its source is none; the engine then keeps its own 7 and
// the host reads as empty. An unforced write fills in just where the source is none. A forced
// write replaces even a user's value and marks it calculated, unless the engine has no value to
// give. A tiny 1.1e-20 still counts as a value.
TEST(ValueTransfer, TheSourceDecidesWhatIsReadAndWhatIsKept) {
  struct Case {
    Transfer transfer;
    short source;
    double engine_before;
    double engine_after;
    double host_after;  // The host begins with 5; -1 stands for empty.
    short source_after;
  };
  for (const Case& test : {
           Case{Transfer::kToEngine, kSourceUser, 7.0, 5.0, 5.0, kSourceUser},
           Case{Transfer::kToEngine, kSourceCalculated, 7.0, 5.0, 5.0, kSourceCalculated},
           Case{Transfer::kToEngine, kSourceNone, 7.0, 7.0, -1.0, kSourceNone},
           Case{Transfer::kToHostUnforced, kSourceUser, 7.0, 7.0, 5.0, kSourceUser},
           Case{Transfer::kToHostUnforced, kSourceNone, 7.0, 7.0, 7.0, kSourceNone},
           Case{Transfer::kToHostForced, kSourceUser, 7.0, 7.0, 7.0, kSourceCalculated},
           Case{Transfer::kToHostForced, kSourceUser, kNotGiven, kNotGiven, 5.0, kSourceUser},
           Case{Transfer::kToHostForced, kSourceUser, 1.1e-20, 1.1e-20, 1.1e-20, kSourceCalculated},
       }) {
    ScalarMap scalars;
    ArrayMap arrays;
    scalars.Declare("Key");
    arrays.Declare("Key");
    const OwnedLink<ScalarLink> scalar(scalars["Key"]);
    const OwnedLink<ArrayLink> array(arrays["Key"]);
    scalar->set_szValuePureSI(5.0);
    scalar->set_source(test.source);
    array->set_szValuesPureSI(3, 5.0);
    array->set_source(3, test.source);

    Array<double, 2> engine = Filled(test.engine_before);
    TransferScalarReal(scalars, "Key", engine(1), test.transfer);
    TransferArrayElementReal(arrays, "Key", 3, engine(2), test.transfer);

    // Preset to -1 because a get on an empty value leaves its argument untouched.
    Array<double, 2> host = Filled(-1.0);
    scalar->get_szValuePureSI(host(1));
    array->get_szValuesPureSI(3, host(2));
    EXPECT_EQ(engine, (Array<double, 2>(Filled(test.engine_after))));
    EXPECT_EQ(host, (Array<double, 2>(Filled(test.host_after))));
    EXPECT_EQ(scalar->get_source(), test.source_after);
    EXPECT_EQ(array->get_source(3), test.source_after);
  }
}

// Zero and -32767 mean no value and are held back, so the 99 in their positions survives the way
// back. A -1 is an ordinary value.
TEST(ValueTransfer, IntegerElementsWithoutAValueAreNotSent) {
  ArrayMap arrays;
  arrays.Declare("Key");
  Array<Int, 4> values{0, -1, 7, -32767};
  TransferArrayInteger(arrays, "Key", 1, values, Transfer::kToHostForced);
  Array<Int, 4> back = Filled(99);
  TransferArrayInteger(arrays, "Key", 1, back, Transfer::kToEngine);
  EXPECT_EQ(back, (Array<Int, 4>{99, -1, 7, 99}));
}

// The field holds 25 characters without a closing NUL when full. A shorter text overwrites just
// its own length and one NUL: 5 + 1 leaves 19 old characters behind, so a reader must stop at the
// NUL.
TEST(ValueTransfer, ATextIsCutToItsFieldOrClosedByANul) {
  ScalarMap scalars;
  scalars.Declare("Key");
  const OwnedLink<ScalarLink> link(scalars["Key"]);
  link->set_source(kSourceUser);
  FixedText<25> field;
  link->set_szValuePureSI(std::string(30, 'x').c_str());
  TransferScalarText(scalars, "Key", field, Transfer::kToEngine);
  link->set_szValuePureSI("short");
  TransferScalarText(scalars, "Key", field, Transfer::kToEngine);
  EXPECT_EQ(field.view(), std::string("short") + '\0' + std::string(19, 'x'));

  field(1) = 'S';
  TransferScalarText(scalars, "Key", field, Transfer::kToHostUnforced);
  // Starts as an empty string, so that a get which delivers nothing fails the comparison instead
  // of reading a wild pointer.
  const char* text = "";
  link->get_szValuePureSI(text);
  EXPECT_STREQ(text, "Short");
}

}  // namespace
}  // namespace plate
