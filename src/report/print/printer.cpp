/*
 * Keeps the page count through an optional PrintControl: without one both calls do nothing, and a
 * risen page number reveals a new page.
 */
#include "report/print/printer.h"

namespace plate {

bool Printer::Announce(Int lines) const {
  if (page_ == nullptr) return false;
  const Int page_before = page_->page;
  WritePageHeading({report_.files, report_.run, report_.paths, report_.texts}, *page_, lines);
  return page_->page > page_before;
}

void Printer::Count(Int lines) const {
  if (page_ != nullptr) page_->lines_used += lines;
}

}  // namespace plate
