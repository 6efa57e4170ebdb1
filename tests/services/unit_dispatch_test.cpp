/*
 * Reads and writes numbered units through dispatch calls that go to streams in an attached memory
 * storage or, with none attached, to files on disk. The same UnitRecords object serves both ways,
 * so the tests differ in whether they call Attach first. Records in a stream carry a type, yet a
 * number can be read back as text and a numeric text as a number.
 */
#include "services/unit_dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scratch_folder.h"

namespace plate {
namespace {

class UnitDispatchTest : public testing::Test {
 protected:
  void Attach(bool copy_values = true) { streams.AttachUnitStorage(storage, copy_values); }

  std::string Next(Int unit, std::size_t width = 6) {
    // The buffer starts full of question marks, so a short record that was not padded with blanks
    // would show.
    std::string buffer(width, '?');
    return DispatchReadUnitString(units, unit, buffer) ? buffer : "<none>";
  }

  std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
  UnitStreams streams;
  RecordFiles files;
  UnitRecords units{streams, files};
};

TEST_F(UnitDispatchTest, WithoutAStorageUnitsAreFiles) {
  const testing_support::ScratchFolder folder;
  ASSERT_TRUE(DispatchOpenUnit(units, 15, folder.Write("deck", "ab\nabcdefgh\n") + "  ", 16));
  EXPECT_EQ(Next(15), "ab    ");
  EXPECT_EQ(Next(15), "abcdef");
  // Backspacing returns to the start of the record, although six of its eight characters were
  // taken.
  EXPECT_TRUE(DispatchBackspaceUnit(units, 15));
  EXPECT_EQ(Next(15), "abcdef");
  EXPECT_EQ(Next(15), "<none>");
  EXPECT_FALSE(DispatchWriteUnitString(units, 15, "x"));
  DispatchCloseUnit(units, 15);
  EXPECT_EQ(folder.Read("deck"), "ab\nabcdefgh\n");
}

TEST_F(UnitDispatchTest, DetachingReleasesTheStorage) {
  Attach();
  streams.DetachUnitStorage();
  // One owner is left, the fixture itself: the streams have let go of their share.
  EXPECT_EQ(storage.use_count(), 1);
  EXPECT_FALSE(DispatchCreateUnit(units, 7, "FNAME.QVI", 0));
}

TEST_F(UnitDispatchTest, RecordsWrittenToAStreamReadBack) {
  Attach();
  ASSERT_TRUE(DispatchCreateUnit(units, 7, "FNAME.QVI  ", 0));
  ASSERT_TRUE(DispatchCreateUnit(units, 8, "OTHER.", 0));
  // A stream is named by the extension, as FNAME.QVI is opened below as QVI; with nothing after
  // the dot the stem serves.
  EXPECT_NE(storage->Contents(u"OTHER"), nullptr);
  // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_TRUE(DispatchWriteUnitString(units, 7,
                                      "20 \xB0"
                                      "C"));
  EXPECT_TRUE(streams.WriteUnitDouble(7, 0.1));
  EXPECT_TRUE(streams.WriteUnitInteger(7, -42));
  EXPECT_TRUE(streams.WriteUnitInteger(7, -42));
  EXPECT_TRUE(streams.WriteUnitString(7, " 2.75"));
  DispatchCloseUnit(units, 7);

  ASSERT_TRUE(DispatchOpenUnit(units, 9, "QVI", 16));
  EXPECT_EQ(Next(9),
            "20 \xB0"
            "C ");
  EXPECT_FALSE(DispatchBackspaceUnit(units, 9));
  EXPECT_EQ(streams.ReadUnitDouble(9), 0.1);
  EXPECT_EQ(streams.ReadUnitInteger(9), -42);
  EXPECT_EQ(Next(9), "-42   ");
  EXPECT_FALSE(streams.IsUnitStreamAtEnd(9));
  // The text 2.75 read as an integer is rounded to 3, not cut to 2.
  EXPECT_EQ(streams.ReadUnitInteger(9), 3);
  EXPECT_TRUE(streams.IsUnitStreamAtEnd(9));
  EXPECT_EQ(Next(9), "<none>");
  DispatchRewindUnit(units, 9);
  EXPECT_EQ(streams.ReadUnitDouble(9), std::nullopt);
  EXPECT_TRUE(DispatchFlushUnit(units, 8));
}

TEST_F(UnitDispatchTest, ADamagedRecordFailsCleanly) {
  Attach();
  ASSERT_TRUE(DispatchCreateUnit(units, 7, "S", 0));
  DispatchWriteUnitString(units, 7, "Hi");
  // A text record is a 24-byte head with the type in byte 0, a four-byte count with its low byte
  // first, and two bytes for each character: 24 + 4 + 4 = 32.
  MemoryStorage::Bytes whole(24, 0);
  whole[0] = 8;
  whole.insert(whole.end(), {2, 0, 0, 0, 'H', 0, 'i', 0});
  MemoryStorage::Bytes& bytes = *storage->Contents(u"S");
  ASSERT_EQ(bytes, whole);

  // Rewinds first so that a trial reads from the start, and restores the bytes for the next one.
  const auto expect_failure = [&] {
    DispatchRewindUnit(units, 7);
    EXPECT_EQ(Next(7), "<none>");
    bytes = whole;
  };
  for (std::size_t length = 0; length < whole.size(); ++length) {
    bytes.resize(length);
    expect_failure();
  }
  bytes[27] = 0xFF;  // A count of four thousand million.
  DispatchRewindUnit(units, 7);
  EXPECT_EQ(Next(7), "<none>");
  EXPECT_TRUE(streams.IsUnitStreamAtEnd(7));  // The short read took in what there was.
  bytes = whole;
  bytes[0] = 9;  // An unknown type.
  expect_failure();
}

TEST_F(UnitDispatchTest, RefusesBadNamesAndWritesEmptyRecordsWithoutTheCopyFlag) {
  Attach(false);
  EXPECT_FALSE(DispatchCreateUnit(units, 7, "   ", 0));
  EXPECT_FALSE(DispatchCreateUnit(units, 7, std::string(256, 'n'), 0));
  EXPECT_FALSE(DispatchOpenUnit(units, 7, "MISSING", 0));
  // A name of 255 characters is still accepted; 256 was refused above.
  ASSERT_TRUE(DispatchCreateUnit(units, 7, std::string(255, 'n'), 0));
  DispatchWriteUnitString(units, 7, "text");
  DispatchRewindUnit(units, 7);
  EXPECT_EQ(streams.ReadVariantRecord(7).value().type, VariantType::VT_EMPTY);
}

}  // namespace
}  // namespace plate
