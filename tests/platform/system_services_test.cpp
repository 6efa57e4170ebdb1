/*
 * Checks that a scratch folder becomes the temporary folder, and that without TMPDIR the folder
 * used is open to its owner alone.
 */
#include "platform/system_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/scratch_folder.h"

namespace plate {
namespace {

TEST(SystemServices, TheTemporaryFolderIsTheChosenOneOrPrivate) {
  const testing_support::ScratchFolder chosen;
  EXPECT_EQ(TemporaryFolder(), chosen.Path());

  unsetenv("TMPDIR");
  EXPECT_EQ(std::filesystem::status(TemporaryFolder()).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace plate
