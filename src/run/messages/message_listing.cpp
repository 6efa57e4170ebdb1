#include "run/messages/message_listing.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "run/messages/host_messages.h"
#include "run/messages/message_parameters.h"
#include "run/messages/message_text_reader.h"
#include "services/monitor.h"

namespace plate {
namespace {

constexpr Int kWidth = MessageTextReader::kWidth;
constexpr Int kBoxLines = 3;
constexpr Int kGeneralMessage = 10;
constexpr Int kFileNotRecognised = -1;
constexpr int kMaxContinuations = 11;
constexpr Int kHookKindOfError = 5;
constexpr Int kHookKindOfOther = 6;

/// How the messages of one class of input messages are listed.
struct InputMessageClass {
  Int code;
  Int hook_kind;
  ReferenceKind reference = ReferenceKind::kOneValue;
  Int listed_columns = 0;  ///< Where the listing cuts the reference line; 0 for its own length.
  Int note_column = 0;     ///< From where a note replaces the rest of the host's copy; 0 for none.
  std::string_view note = {};
};

// In the order of the listing. Classes 5, 6 and 8 are never shown.
constexpr std::array<InputMessageClass, 11> kInputClasses = {{
    {1, 2, ReferenceKind::kRange},
    {2, 1, ReferenceKind::kRange},
    {3, 3, ReferenceKind::kRange, 38, 39, "  Omission is an Error"},
    {4, 3, ReferenceKind::kRange, 59},
    {91, 2},
    {92, 2},
    {93, 2},
    {94, 2},
    {95, 6, ReferenceKind::kOneValue, 0, 60, "  from Tube Layout"},
    {96, 1},
    {7, 4, ReferenceKind::kRange, 38, 39, "  Omission is risky"},
}};

bool IsNumberedMessage(Int code) { return code >= 10 && (code < 91 || code > 99); }

/// Messages 901 to 999 follow the one before without a box between them.
bool IsUnboxed(Int code) { return code >= 901 && code <= 999; }

Int UnitIfRequested(const RunControl& run, FileSlot slot) {
  const RunFile& file = run.file_table(slot);
  return file.requested && !run.IsCheckOrImport() ? file.unit : 0;
}

class MessageListing {
 public:
  MessageListing(Engine& engine, ListingMode mode, Int hook)
      : files_(engine.files),
        entries_(Row(engine.messages.entries).First(engine.messages.count)),
        label_slots_(engine.label_slots),
        hook_(hook),
        text_unit_(UnitIfRequested(engine.run, FileSlot::MessageTextFile)),
        reader_(files_, text_unit_),
        lines_per_page_(engine.run.parameters.lines_per_page),
        lines_counted_(engine.run.parameters.lines_used) {
    const RunControl& run = engine.run;
    if (mode == ListingMode::kWithReports) {
      line_printer_ = UnitIfRequested(run, FileSlot::LinePrinterReport);
      terminal_ = UnitIfRequested(run, FileSlot::TerminalListing);
    }
    if (!run.IsCheckOrImport()) message_output_ = run.file_table(FileSlot::MessageOutputFile).unit;
    units_ = run.unit_systems.output == UnitSystemCode::kInternal ? run.unit_systems.process : run.unit_systems.output;
  }

  void List() {
    if (entries_.empty()) {
      OfferToHook(0, {}, 0, " No Errors or Warnings");
      return;
    }
    files_.Rewind(text_unit_);
    reader_.ReadMessageText(ReaderState::kPreamble);
    for (const InputMessageClass& input_class : kInputClasses) ListInputClass(input_class);
    for (const MessageEntry& entry : entries_) {
      if (IsNumberedMessage(entry.code)) ListNumberedMessage(entry);
    }
    files_.WriteLine(line_printer_);
  }

 private:
  /// Once a page of the line printer is full, the host gets the header again before every entry.
  void ListInputClass(const InputMessageClass& input_class) {
    bool first = true;
    for (const MessageEntry& entry : entries_) {
      if (entry.code != input_class.code) continue;
      if (first || (line_printer_ > 0 && lines_counted_ >= lines_per_page_)) SendClassHeader(entry);
      if (first) {
        WriteBox();
        WriteText();
      }
      first = false;
      ListInputMessage(input_class, entry);
      ++lines_counted_;
    }
  }

  void SendClassHeader(const MessageEntry& entry) {
    FindText(ReaderState::kSearchOn, entry.code, {});
    SendEngineMessage(entry.code, reader_.text());
    OfferToHook(entry.code, {}, Code(entry.kind), reader_.text());
    lines_counted_ += reader_.line_count() + kBoxLines;
  }

  void ListInputMessage(const InputMessageClass& input_class, const MessageEntry& entry) {
    const ParameterTexts texts = FormatMessageParameters(UnitLabelling::kOncePerQuantity, entry.parameters, units_);
    auto [line, next_column] = FormatInputReference(input_class.reference, entry.parameters.integers, texts);
    WriteEverywhere(Columns(line, 1, input_class.listed_columns > 0 ? input_class.listed_columns : next_column));

    if (input_class.note_column > 0) line.Put(input_class.note_column, FixedText<kWidth>(input_class.note));
    SendEngineMessage(entry.code, line);
    OfferToHook(entry.code, entry.parameters.integers, input_class.hook_kind, line);
    SendMessageRecord(entry, label_slots_);
  }

  void ListNumberedMessage(const MessageEntry& entry) {
    MessageInserts inserts{.integers = entry.parameters.integers, .texts = {}};
    if (text_unit_ != 0) inserts.texts = FormatMessageParameters(UnitLabelling::kEveryValue, entry.parameters, units_);
    ReaderState state = FindText(ReaderState::kSearch, entry.code, inserts);
    if (state == ReaderState::kNotFound) state = FindText(ReaderState::kSearch, kGeneralMessage, inserts);
    if (state == ReaderState::kNotFound) ReportUnrecognisedFile();

    SendEngineMessage(entry.code, reader_.text());
    OfferToHook(entry.code, {}, entry.kind == MessageKind::kError ? kHookKindOfError : kHookKindOfOther,
                reader_.text());
    SendMessageRecord(entry, label_slots_);

    if (IsUnboxed(entry.code)) {
      files_.WriteLine(line_printer_, " ");
    } else {
      WriteBox();
    }
    WriteText();
    for (int part = 0; part < kMaxContinuations && state == ReaderState::kContinued; ++part) {
      state = reader_.ReadMessageText(ReaderState::kContinued, entry.code, inserts);
      WriteText();
    }
  }

  /// Searches from where the file stands, and then from its start.
  ReaderState FindText(ReaderState request, Int code, const MessageInserts& inserts) {
    const ReaderState state = reader_.ReadMessageText(request, code, inserts);
    if (state != ReaderState::kNotFound) return state;
    files_.Rewind(text_unit_);
    return reader_.ReadMessageText(ReaderState::kSearch, code, inserts);
  }

  void ReportUnrecognisedFile() {
    WriteBox();
    WriteEverywhere(FixedText<kWidth>(" MESSAGE FILE NOT RECOGNISED (OR DOES NOT CONTAIN MESSAGE 10)"));
    SendEngineMessage(kFileNotRecognised, "MESSAGE FILE NOT RECOGNIZED");
  }

  void WriteBox() {
    WriteEverywhere({});
    WriteEverywhere(std::string(" ").append(kWidth - 1, '*'));
    files_.WriteLine(line_printer_, " ");
  }

  void WriteText() {
    if (reader_.line_count() == 0) WriteEverywhere({});
    for (Int k = 1; k <= reader_.line_count(); ++k) WriteEverywhere(reader_.line(k));
  }

  void WriteEverywhere(std::string_view line) {
    for (const Int unit : {line_printer_, terminal_, message_output_}) files_.WriteLine(unit, line);
  }

  void OfferToHook(Int code, const std::array<Int, 4>& integers, Int kind, std::string_view text) const {
    if (hook_ != 0) IgnoreMessageRecord(code, integers, hook_, kind, text);
  }

  RecordFiles& files_;
  const Row<const MessageEntry> entries_;
  const ItemLabelSlots& label_slots_;
  const Int hook_;
  const Int text_unit_;
  MessageTextReader reader_;
  const Int lines_per_page_;
  Int lines_counted_;
  Int line_printer_ = 0;
  Int terminal_ = 0;
  Int message_output_ = 0;
  UnitSystemCode units_ = UnitSystemCode::kInternal;
};

}  // namespace

void WriteMessages(Engine& engine, ListingMode mode, const RunControlVector& control) {
  MessageListing(engine, mode, control.message_hook).List();
  CollectHostMessageClasses(engine.messages, engine.host_status);
}

}  // namespace plate
