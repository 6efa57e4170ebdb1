/*
 * Turns a layout and a run of values into text. Each Put function calls BeginField, which walks
 * the layout to the next value item, writing literals and line feeds on the way, then appends the
 * value in that item's form. Blanks are only counted until something follows them, so a line that
 * ends first drops them.
 */
#include "base/record_format.h"

#include <algorithm>
#include <stdexcept>

#include "base/number_field.h"

namespace plate {

void ThrowBadLayout(const char* reason) { throw std::invalid_argument(std::string("bad layout: ") + reason); }

void RecordWriter::Finish() { AdvanceToValueItem(); }

void RecordWriter::PutInteger(Int value) {
  const EditItem item = BeginField(EditItem::Kind::kInteger);
  AppendInteger(output_, value, item.width, item.digits);
}

void RecordWriter::PutReal(double value) {
  const EditItem item = BeginField(EditItem::Kind::kReal);
  if (item.letter == 'F') {
    AppendFixed(output_, value, item.width, item.digits);
  } else if (item.letter == 'G') {
    AppendGeneral(output_, value, item.width, item.digits);
  } else {
    AppendExponent(output_, value, item.width, item.digits, item.letter);
  }
}

void RecordWriter::PutText(std::string_view value) {
  const EditItem item = BeginField(EditItem::Kind::kText);
  // Without a positive width the text keeps its own length. In width 5, AB gets three blanks
  // before it; in width 2, ABC is cut to AB.
  const std::size_t width = item.width > 0 ? static_cast<std::size_t>(item.width) : value.size();
  output_.append(width - std::min(width, value.size()), ' ');
  output_.append(value.substr(0, width));
}

EditItem RecordWriter::BeginField(EditItem::Kind kind) {
  EditItem item = AdvanceToValueItem();
  // The layout is used up but a value remains. A second kEnd after the revert fails the kind check
  // below, so a layout without value items throws instead of looping.
  if (item.kind == EditItem::Kind::kEnd) {
    EndLine();
    cursor_.Revert();
    item = AdvanceToValueItem();
  }
  if (item.kind != kind) ThrowBadLayout("a value does not fit its edit item");
  WritePendingBlanks();
  return item;
}

EditItem RecordWriter::AdvanceToValueItem() {
  while (true) {
    const EditItem item = cursor_.Next();
    if (item.kind == EditItem::Kind::kBlanks) {
      pending_blanks_ += item.width;
    } else if (item.kind == EditItem::Kind::kNewLine) {
      EndLine();
    } else if (item.kind == EditItem::Kind::kLiteral) {
      WritePendingBlanks();
      std::string_view rest = item.literal;
      // For it''s the quote is found at 2: it' is appended, four characters are dropped and s is
      // left.
      for (std::size_t quote = rest.find(item.letter); quote != rest.npos; quote = rest.find(item.letter)) {
        output_.append(rest.substr(0, quote + 1));
        rest.remove_prefix(quote + 2);
      }
      output_.append(rest);
    } else {
      return item;
    }
  }
}

void RecordWriter::WritePendingBlanks() {
  output_.append(static_cast<std::size_t>(pending_blanks_), ' ');
  pending_blanks_ = 0;
}

void RecordWriter::EndLine() {
  output_.push_back('\n');
  pending_blanks_ = 0;
}

}  // namespace plate
