/*
 * Turns the engine's callbacks into lines of text. A message arrives in two calls: OnMessage keeps
 * its text in reference_, then OnMessageRecord splits the record, prints one line with both and
 * clears the text. Statuses and categories also set the flags by which the host judges a case.
 */
#include "printing_monitor.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "case_text.h"

namespace plate::host {
namespace {

// A record holds four pairs of a real and its unit code, four integers, those again, and sometimes an item's label.
constexpr std::size_t kParameters = 4;
constexpr std::size_t kFirstInteger = 8;
constexpr std::size_t kLabel = 16;

/// Errors in the input, in a rating and in a design.
bool IsErrorCategory(std::int32_t category) { return category == 1 || category == 3 || category == 5; }

// Pads or cuts to 17 fields, so that every index up to kLabel exists even for a record without a
// label.
std::vector<std::string> FieldsOf(const char* record) {
  std::istringstream text(record);
  std::vector<std::string> fields;
  for (std::string field; std::getline(text, field, ';');) fields.push_back(Trimmed(field));
  fields.resize(kLabel + 1);
  return fields;
}

std::string WithSingleBlanks(const std::string& text) {
  std::istringstream words(text);
  std::string joined;
  for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

/// Drops the zeros that only fill a fixed-point field.
std::string Shortened(std::string real) {
  // Without a point the zeros count, as in 100, and after an exponent they belong to it, as in
  // 1.5E+10. Otherwise 12.500 becomes 12.5, and 3.000 becomes "3." and then 3.
  if (real.find('.') == std::string::npos || real.find('E') != std::string::npos) return real;
  real.erase(real.find_last_not_of('0') + 1);
  if (real.ends_with('.')) real.pop_back();
  return real;
}

}  // namespace

PrintingMonitor::PrintingMonitor(std::ostream& output) : output_(output), previous_(MonitorLink::SetSink(this)) {}

// Puts back the sink that the constructor replaced, so nested monitors must end in reverse order.
PrintingMonitor::~PrintingMonitor() { MonitorLink::SetSink(previous_); }

void PrintingMonitor::OnStatus(const char* code, const char* text) {
  const std::string status = Trimmed(code);
  output_ << "status " << (status.empty() ? "-" : status) << ' ' << Trimmed(text) << '\n';
  if (status == "QV9" || status == "QV6") {
    run_closed_ = true;
    run_succeeded_ = status == "QV9";
  }
}

void PrintingMonitor::OnMessage(std::int32_t /*number*/, const char* text) { reference_ = WithSingleBlanks(text); }

void PrintingMonitor::OnMessageRecord(std::int32_t number, std::int32_t category, const char* record) {
  const std::vector<std::string> fields = FieldsOf(record);
  output_ << "message " << number << " category " << category;
  if (!reference_.empty()) output_ << " input \"" << reference_ << '"';
  if (!fields[kLabel].empty()) output_ << " item \"" << fields[kLabel] << '"';
  output_ << " integers";
  for (std::size_t i = 0; i < kParameters; ++i) output_ << ' ' << fields[kFirstInteger + i];
  output_ << " reals";
  // Reals sit at 0, 2, 4 and 6; the unit codes between them are not printed.
  for (std::size_t i = 0; i < kParameters; ++i) output_ << ' ' << Shortened(fields[2 * i]);
  output_ << '\n';
  reference_.clear();
  if (IsErrorCategory(category)) saw_error_ = true;
}

}  // namespace plate::host
