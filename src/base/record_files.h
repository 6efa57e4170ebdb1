#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "base/record_format.h"
#include "platform/native_file.h"

namespace plate {

/// Sequential text files, known by unit number. A unit that is not connected discards what is written to it, reads
/// end of file and creates nothing; a unit that is not positive is never connected. What is written reaches the file
/// when its unit is closed.
class RecordFiles {
 public:
  RecordFiles() = default;
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;
  ~RecordFiles() { CloseAll(); }

  /// Connects a unit to a file, closing what it was connected to. False when the file cannot be opened. A file opened
  /// for reading is read at the first use of its unit, so that a run that never reads it does not wait on a pipe.
  bool Open(Int unit, const std::string& path, FileMode mode);

  /// Connects a unit to a text that lives in memory only, for reading and writing from its start.
  void OpenInMemory(Int unit, std::string text = {});

  /// Disconnects a unit. False when what was written could not be stored.
  bool Close(Int unit);
  void CloseAll();

  bool IsOpen(Int unit) const { return units_.contains(unit); }
  bool AnyOpen() const { return !units_.empty(); }

  /// Writes one or more records from a layout, cutting off whatever followed them.
  template <typename... Values>
  void Write(Int unit, Layout<Values...> layout, const Values&... values) {
    if (Unit* const connected = PrepareWrite(unit)) {
      AppendRecord<Values...>(connected->text, layout, values...);
      connected->EndRecord();
    }
  }

  /// Writes a text as it stands as one record, cutting off whatever followed it.
  void WriteLine(Int unit, std::string_view line = {});

  /// The next record without its line end; nothing at the end of the file.
  std::optional<std::string> ReadLine(Int unit);

  /// Goes back to the first record.
  void Rewind(Int unit);

  /// Goes back one record. After a read that met the end of the file, it goes back to that end.
  void Backspace(Int unit);

  /// All the records of a unit, each ended by a line feed.
  std::string_view Contents(Int unit) const;

 private:
  struct Unit {
    std::unique_ptr<NativeFile> file;    ///< Where the text goes on closing; null for a text in memory or a file read.
    std::unique_ptr<NativeFile> unread;  ///< A file opened for reading whose text has not yet been taken in.
    bool writable = true;
    std::string text;
    std::size_t position = 0;
    bool past_end = false;

    void EndRecord();
  };

  Unit* Find(Int unit) const;
  Unit* PrepareWrite(Int unit);

  // Taking in a file that was opened for reading changes nothing that a caller can tell apart, so it may happen
  // inside a const look at the unit.
  mutable std::map<Int, Unit> units_;
};

}  // namespace plate
