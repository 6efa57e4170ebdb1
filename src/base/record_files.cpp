#include "base/record_files.h"

#include <algorithm>
#include <utility>

namespace plate {

bool RecordFiles::Open(Int unit, const std::string& path, FileMode mode) {
  if (unit <= 0) return false;
  Close(unit);
  std::unique_ptr<NativeFile> file = NativeFile::Open(path, mode);
  if (!file) return false;
  if (mode == FileMode::kWrite) {
    units_[unit] = {.file = std::move(file)};
  } else {
    units_[unit] = {.unread = std::move(file), .writable = false};
  }
  return true;
}

void RecordFiles::OpenInMemory(Int unit, std::string text) {
  if (unit <= 0) return;
  Close(unit);
  units_[unit] = {.text = std::move(text)};
}

bool RecordFiles::Close(Int unit) {
  const auto closed = units_.extract(unit);
  return closed.empty() || !closed.mapped().file || closed.mapped().file->WriteAll(closed.mapped().text);
}

void RecordFiles::CloseAll() {
  while (!units_.empty()) Close(units_.begin()->first);
}

void RecordFiles::WriteLine(Int unit, std::string_view line) {
  if (Unit* const connected = PrepareWrite(unit)) {
    connected->text.append(line);
    connected->EndRecord();
  }
}

std::optional<std::string> RecordFiles::ReadLine(Int unit) {
  Unit* const connected = Find(unit);
  if (connected == nullptr) return std::nullopt;
  connected->past_end = connected->position == connected->text.size();
  if (connected->past_end) return std::nullopt;
  const std::size_t end = std::min(connected->text.find('\n', connected->position), connected->text.size());
  std::string line = connected->text.substr(connected->position, end - connected->position);
  connected->position = std::min(end + 1, connected->text.size());
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

void RecordFiles::Rewind(Int unit) {
  if (Unit* const connected = Find(unit)) {
    connected->position = 0;
    connected->past_end = false;
  }
}

void RecordFiles::Backspace(Int unit) {
  Unit* const connected = Find(unit);
  if (connected == nullptr || std::exchange(connected->past_end, false)) return;
  connected->position = connected->position < 2 ? 0 : connected->text.rfind('\n', connected->position - 2) + 1;
}

std::string_view RecordFiles::Contents(Int unit) const {
  const Unit* const connected = Find(unit);
  return connected == nullptr ? std::string_view() : connected->text;
}

void RecordFiles::Unit::EndRecord() {
  text.push_back('\n');
  position = text.size();
  past_end = false;
}

RecordFiles::Unit* RecordFiles::Find(Int unit) const {
  const auto found = units_.find(unit);
  if (found == units_.end()) return nullptr;
  Unit& connected = found->second;
  if (connected.unread) {
    // A stream that runs on past the longest case that a run takes in is read as one that holds nothing.
    connected.text = connected.unread->ReadAll().value_or(std::string());
    connected.unread.reset();
  }
  return &connected;
}

RecordFiles::Unit* RecordFiles::PrepareWrite(Int unit) {
  Unit* const connected = Find(unit);
  if (connected == nullptr || !connected->writable) return nullptr;
  connected->text.resize(connected->position);
  return connected;
}

}  // namespace plate
