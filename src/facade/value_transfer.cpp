/*
 * Carries single values, ranges, texts and check results between the host's links and the engine's
 * variables. Each transfer fetches the link for its key, gives up quietly when there is none, and
 * then follows the direction: towards the engine the source and emptiness of the host value
 * decide, towards the host the engine's own markers and the user's ownership. Scalars and array
 * elements follow the same steps in separate code, so a change to the rules has to be made in
 * both.
 */
#include "facade/value_transfer.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace plate {
namespace {

constexpr Int kNoIntegerValue = -32767;

// An exact comparison: a real that differs from the marker in its last digit counts as a value and
// is sent.
bool HasValue(double value) { return value != kNotGiven; }
// Reached by array elements only, since scalar integers are tested as reals.
bool HasValue(Int value) { return value != 0 && value != kNoIntegerValue; }

void ReadElement(const ArrayLink& link, int index, double& value) { link.get_szValuesPureSI(index, value); }

void ReadElement(const ArrayLink& link, int index, Int& value) {
  // The link's getter fills a plain int, so the number passes through one before it becomes an
  // Int.
  int host_value = 0;
  link.get_szValuesPureSI(index, host_value);
  value = host_value;
}

template <typename Number>
void TransferElement(ArrayLink& link, int index, Number& value, Transfer transfer) {
  if (transfer == Transfer::kToEngine) {
    // Emptying comes before the test for emptiness, so a value without a source is not read and
    // the engine keeps its own. The host's element is changed by this, although data flows the
    // other way.
    if (link.get_source(index) == kSourceNone) link.set_szValuesPureSI(index, "");
    if (!link.isEmpty(index)) ReadElement(link, index, value);
  } else if (HasValue(value)) {
    // The source is set before it is tested. A forced transfer turns a user's element into a
    // calculated one and so passes the next test; an unforced one finds the user's source still
    // there and leaves the number alone.
    if (transfer == Transfer::kToHostForced) link.set_source(index, kSourceCalculated);
    if (link.get_source(index) != kSourceUser) link.set_szValuesPureSI(index, static_cast<double>(value));
  }
}

template <typename Number>
void TransferRange(ArrayMap& map, const char* key, Int first, Row<Number> values, Transfer transfer) {
  const OwnedLink<ArrayLink> link(map[key]);
  if (!link) return;
  // Towards the host the range stands as given, up to the last element that a host array can hold: beyond that an
  // element keeps no value, and its index would no longer fit the link's own index type.
  const Int host_size = transfer == Transfer::kToEngine ? link->nonEmptySize() : ArrayLink::kMaxElements;
  // With first = 11, five values and a host array filled up to element 13, the smaller of 15 and
  // 13 stops the loop after three values. The engine's last two stay as they were.
  const Int last = std::min(first + values.size() - 1, host_size);
  for (Int index = first; index <= last; ++index) {
    TransferElement(*link, static_cast<int>(index), values(index - first + 1), transfer);
  }
}

short HostStatusOf(InputItemStatus status) {
  switch (status) {
    case InputItemStatus::kNotChecked:
      return kStatusUnchecked;
    case InputItemStatus::kRejected:
      return kStatusRejected;
    case InputItemStatus::kRequiredNotGiven:
      return kStatusMissing;
    // Every status not named above reaches the host as accepted, and so would a newly added one.
    default:
      return kStatusAccepted;
  }
}

}  // namespace

void TransferScalarReal(ScalarMap& map, const char* key, double& value, Transfer transfer) {
  const OwnedLink<ScalarLink> link(map[key]);
  if (!link) return;
  if (transfer == Transfer::kToEngine) {
    if (link->get_source() == kSourceNone) link->set_szValuePureSI("");
    if (!link->isEmpty()) link->get_szValuePureSI(value);
  } else if (HasValue(value)) {
    if (transfer == Transfer::kToHostForced) link->set_source(kSourceCalculated);
    if (link->get_source() != kSourceUser) link->set_szValuePureSI(value);
  }
}

void TransferScalarInteger(ScalarMap& map, const char* key, Int& value, Transfer transfer) {
  // Starts from the engine's number, so an unknown key or an empty host value gives the same
  // integer back.
  double real = Real(value);
  TransferScalarReal(map, key, real, transfer);
  // Towards the engine, which no key of the tables asks for, the host's real is cut to an integer as every
  // conversion of the engine cuts one: saturating at the 32-bit range, and a NaN (a text that is no number) as 0.
  if (transfer == Transfer::kToEngine) value = TruncateToInt(real);
}

void TransferScalarText(ScalarMap& map, const char* key, FixedText<25>& field, Transfer transfer) {
  const OwnedLink<ScalarLink> link(map[key]);
  if (!link) return;
  if (transfer != Transfer::kToEngine) {
    // The field's view need not end in a NUL, so it is copied into a string, which lives until the
    // call returns.
    link->set_szValuePureSI(std::string(UpToNul(field)).c_str());
  } else if (!link->isEmpty() && link->get_source() != kSourceNone) {
    const char* text = "";
    link->get_szValuePureSI(text);
    // The NUL cuts off what a longer earlier text leaves behind: XY written over ABCDEF reads as
    // XY and not as XYCDEF.
    field.Put(1, std::string(text) + '\0');
  }
}

void TransferArrayReal(ArrayMap& map, const char* key, Int first, Row<double> values, Transfer transfer) {
  TransferRange(map, key, first, values, transfer);
}

void TransferArrayInteger(ArrayMap& map, const char* key, Int first, Row<Int> values, Transfer transfer) {
  TransferRange(map, key, first, values, transfer);
}

void TransferArrayElementReal(ArrayMap& map, const char* key, Int index, double& value, Transfer transfer) {
  TransferArrayReal(map, key, index, std::span(&value, 1), transfer);
}

void SendScalarStatus(ScalarMap& map, const char* key, InputItemStatus status, Transfer transfer) {
  if (transfer == Transfer::kToEngine) return;
  if (const OwnedLink<ScalarLink> link{map[key]}) link->set_status(HostStatusOf(status));
}

void SendArrayStatus(ArrayMap& map, const char* key, Row<const InputItemStatus> statuses, Transfer transfer) {
  if (transfer == Transfer::kToEngine) return;
  if (const OwnedLink<ArrayLink> link{map[key]}) {
    for (int index = 1; index <= statuses.size(); ++index) link->set_status(index, HostStatusOf(statuses(index)));
  }
}

void EnsureLinkStreams(ArrayMap& map, const char* key, Int streams, Transfer transfer) {
  if (transfer == Transfer::kToEngine) return;
  const OwnedLink<ArrayLink> link(map[key]);
  // A host array that already has more streams is not narrowed.
  if (link && link->get_streams() < streams) link->set_streams(static_cast<short>(streams));
}

bool AnyElementGiven(ArrayMap& map, const char* key, Int first, Int last) {
  const OwnedLink<ArrayLink> link(map[key]);
  if (!link) return false;
  last = std::min<Int>(last, link->nonEmptySize());
  for (Int element = first; element <= last; ++element) {
    const auto index = static_cast<int>(element);
    // The same two tests that decide in TransferElement, but here nothing in the host is emptied.
    if (!link->isEmpty(index) && link->get_source(index) != kSourceNone) return true;
  }
  return false;
}

}  // namespace plate
