/*
 * Runs numbered record files against real files, links and pipes. The tests cover where a write
 * leaves the end of a file, that files opened for reading keep their contents, that pipes are read
 * to their end but only when needed, and which outputs are refused.
 */
#include "base/record_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "support/scratch_folder.h"

namespace plate {
namespace {

using testing_support::ScratchFolder;

TEST(RecordFiles, AWriteCutsOffWhatFollowsIt) {
  const ScratchFolder folder;
  RecordFiles files;
  ASSERT_TRUE(files.Open(7, folder.Write("report", "a much longer report of an earlier run\n"), FileMode::kWrite));
  // Each slash ends a record, so the three values make three lines.
  files.Write(7, "I1,/,I1,/,I1", 1, 2, 3);
  files.Rewind(7);
  EXPECT_EQ(files.ReadLine(7), "1");
  EXPECT_EQ(files.ReadLine(7), "2");
  // Steps back before "2", so the next write replaces that line and cuts off "3" as well.
  files.Backspace(7);
  files.WriteLine(7, "x");
  EXPECT_EQ(files.ReadLine(7), std::nullopt);
  EXPECT_TRUE(files.Close(7));
  EXPECT_EQ(folder.Read("report"), "1\nx\n");
}

TEST(RecordFiles, AFileReadIsLeftUnchanged) {
  const ScratchFolder folder;
  RecordFiles files;
  // Mixes a CRLF ending, an empty line and a last line without an ending; the lines must come back
  // without terminators.
  ASSERT_TRUE(files.Open(5, folder.Write("deck", "one\r\n\ntwo"), FileMode::kReadOrCreate));
  files.WriteLine(5, "discarded");
  for (const char* line : {"one", "", "two"}) EXPECT_EQ(files.ReadLine(5), line);
  EXPECT_EQ(files.ReadLine(5), std::nullopt);
  // The first step goes back over the end of the file, the second over "two".
  files.Backspace(5);
  files.Backspace(5);
  EXPECT_EQ(files.ReadLine(5), "two");
  files.CloseAll();
  EXPECT_EQ(folder.Read("deck"), "one\r\n\ntwo");

  // A failed open leaves the unit without lines to read, and in this mode the file is not created.
  EXPECT_FALSE(files.Open(5, folder.Path("missing"), FileMode::kRead));
  EXPECT_EQ(files.ReadLine(5), std::nullopt);
  EXPECT_TRUE(files.Open(5, folder.Path("missing"), FileMode::kReadOrCreate));
  EXPECT_TRUE(folder.Has("missing"));
  // A stream that would never end is read as one that holds nothing.
  ASSERT_TRUE(files.Open(6, "/dev/zero", FileMode::kRead));
  EXPECT_EQ(files.ReadLine(6), std::nullopt);
}

TEST(RecordFiles, AFileThatIsNeverReadIsNeverWaitedOn) {
  const ScratchFolder folder;
  const std::string fifo = folder.Path("input");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A writer that holds the pipe open and sends nothing: reading it would wait for ever.
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  RecordFiles files;
  // Neither call may wait for data, so a break of this rule shows as a test that hangs, not as a
  // failed check.
  EXPECT_TRUE(files.Open(5, fifo, FileMode::kReadOrCreate));
  EXPECT_TRUE(files.Close(5));
  close(writer);
}

TEST(RecordFiles, APipeIsReadToItsEndHoweverSlowlyItsWriterSends) {
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  std::thread writer([&] {
    // The delay leaves the pipe empty but open for a while; a reader that took this for the end
    // would find no lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string_view text = "one\ntwo\n";
    EXPECT_EQ(write(pipe_ends[1], text.data(), text.size()), std::ssize(text));
    // Closing the write end is what gives the reader its end of file.
    close(pipe_ends[1]);
  });
  RecordFiles files;
  const bool opened = files.Open(5, "/dev/fd/" + std::to_string(pipe_ends[0]), FileMode::kReadOrCreate);
  // Joined before the assertion, which leaves the function on failure: destroying a thread that is
  // still joinable would end the program.
  writer.join();
  close(pipe_ends[0]);
  ASSERT_TRUE(opened);
  for (const char* line : {"one", "two"}) EXPECT_EQ(files.ReadLine(5), line);
  EXPECT_EQ(files.ReadLine(5), std::nullopt);
}

TEST(RecordFiles, AnOutputIsNeverALinkOrAFileInUse) {
  const ScratchFolder folder;
  const std::string victim = folder.Write("victim", "precious");
  std::filesystem::create_symlink(victim, folder.Path("soft"));
  std::filesystem::create_hard_link(victim, folder.Path("hard"));
  RecordFiles files;
  // Refusal alone is not enough: it must come before the file is cut, which the reading of its
  // contents below confirms.
  EXPECT_FALSE(files.Open(1, folder.Path("soft"), FileMode::kWrite));
  EXPECT_FALSE(files.Open(1, folder.Path("hard"), FileMode::kWrite));
  EXPECT_EQ(folder.Read("victim"), "precious");

  ASSERT_TRUE(files.Open(1, folder.Path("report"), FileMode::kWrite));
  // The same path is refused to a second unit only while the first has it open.
  EXPECT_FALSE(files.Open(2, folder.Path("report"), FileMode::kWrite));
  files.Close(1);
  EXPECT_TRUE(files.Open(2, folder.Path("report"), FileMode::kWrite));
}

}  // namespace
}  // namespace plate
