#pragma once

// Named values as text, a line each: `Key = 1.5 - 3`, `PlateName = "text"`, `PressureReference[stream] = ...` and
// `Key[stream,curve] = ...`. A dash is an empty element, and a # begins a comment.

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_values.h"

namespace plate::host {

/// A line that cannot be read. The message begins with the file's name and the line's number.
class CaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Sets the values of a case as the user's own. A later line for the same elements replaces an earlier one.
void ReadCase(std::istream& text, const std::string& file_name, HostValues& values);

/// Writes every key that is not empty, each number with all its digits.
void WriteValues(std::ostream& text, HostValues& values);

/// A line for each input that the checks rejected or found missing.
std::vector<std::string> DescribeFaultyInputs(HostValues& values);

/// The text without the blanks around it.
std::string Trimmed(const std::string& text);

}  // namespace plate::host
