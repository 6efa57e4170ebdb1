#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plate {

/// One block of an interface file, as another program would read it.
struct InterfaceBlock {
  std::string name;
  std::string opening_line;
  std::vector<double> values;
  std::vector<std::string> texts;  ///< Comment lines, and the text lines of TITL and CNAM.

  /// A value by its position in the block, counted from 1.
  double operator()(std::size_t position) const { return values.at(position - 1); }

  /// The six values of a value line, counted from 1.
  std::vector<double> Line(std::size_t line) const {
    std::vector<double> six;
    for (std::size_t slot = 1; slot <= 6; ++slot) six.push_back((*this)(6 * (line - 1) + slot));
    return six;
  }
};

/// The blocks of an interface file in the order of their opening lines. Fails the test where the file is malformed: a
/// block left open or nested outside DESI, a value line that is not six fields of 13 columns, or a wrong head count.
inline std::vector<InterfaceBlock> ReadInterfaceBlocks(std::string_view file) {
  std::vector<InterfaceBlock> blocks;
  std::vector<std::size_t> open;
  std::istringstream lines{std::string(file)};
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with(" %%") && !line.starts_with(" %%END ")) {
      EXPECT_TRUE(open.empty() || blocks[open.back()].name == "DESI") << line;
      open.push_back(blocks.size());
      blocks.push_back({.name = line.substr(3, line.find(' ', 3) - 3), .opening_line = line});
      continue;
    }
    if (open.empty()) {
      ADD_FAILURE() << "outside any block: " << line;
      continue;
    }
    InterfaceBlock& block = blocks[open.back()];
    if (line.starts_with(" %%END ")) {
      EXPECT_EQ(line.substr(7), block.name);
      if (!block.values.empty() && block.name != "PLAT") {
        EXPECT_EQ(block(1), static_cast<double>(block.values.size())) << block.opening_line;
      }
      open.pop_back();
    } else if (line.starts_with(" %* ") || block.name == "TITL" || block.name == "CNAM") {
      block.texts.push_back(line);
    } else {
      EXPECT_EQ(line.size(), 78u) << line;
      for (std::size_t column = 0; column < 78; column += 13)
        block.values.push_back(std::stod(line.substr(column, 13)));
    }
  }
  EXPECT_TRUE(open.empty());
  return blocks;
}

/// The names of the blocks, separated by blanks.
inline std::string NamesOf(const std::vector<InterfaceBlock>& blocks) {
  std::string names;
  for (const InterfaceBlock& block : blocks) names += (names.empty() ? "" : " ") + block.name;
  return names;
}

/// The first, or a later, block of a name.
inline InterfaceBlock FindBlock(const std::vector<InterfaceBlock>& blocks, std::string_view name, int occurrence = 1) {
  for (const InterfaceBlock& block : blocks) {
    if (block.name == name && --occurrence == 0) return block;
  }
  ADD_FAILURE() << "no block " << name;
  return {};
}

}  // namespace plate
