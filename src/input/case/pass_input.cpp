#include "input/case/pass_input.h"

#include <algorithm>
#include <cmath>

#include "data/message_numbers.h"

namespace plate {
namespace {

constexpr InputPlace kDoubleBanking{.line = 104, .item = 1, .stream = 1};
constexpr InputPlace kExchangerCount{.line = 104, .item = 3, .stream = 1};

// The items of the two lines 111 and the two lines 112, by the position s of the line.
constexpr InputPlace StreamOfTotals(Int s) { return {.line = 111, .item = 1, .stream = s}; }
constexpr InputPlace TotalChannels(Int s) { return {.line = 111, .item = 2, .stream = s}; }
constexpr InputPlace PassCount(Int s) { return {.line = 111, .item = 3, .stream = s}; }
constexpr InputPlace InletPoint(Int s) { return {.line = 111, .item = 4, .stream = s}; }
constexpr InputPlace OutletPoint(Int s) { return {.line = 111, .item = 5, .stream = s}; }
constexpr InputPlace StreamOfPasses(Int s) { return {.line = 112, .item = 1, .stream = s}; }
constexpr InputPlace ChannelsOfPass(Int pass, Int s) { return {.line = 112, .item = pass + 1, .stream = s}; }

constexpr Bands kExchangerBands{.error_low = 1.0, .warn_low = 1.0, .warn_high = 10.0, .error_high = 99.0};
constexpr Bands kChannelBands{.error_low = 1.0, .warn_low = 5.0, .warn_high = 500.0, .error_high = 5000.0};
constexpr Bands kSharedOutBands{.error_low = 1.0, .warn_low = 5.0, .warn_high = 100.0, .error_high = 5000.0};

InputCheck AnyPort(const InputPlace& place) { return OneOf(place, {1, 2, 3, 4}); }

/// The second stream has one pass or as many as the first, unless the first has only one.
void ReadPassCount(const InputReader& reader, Int s, CaseControl& control) {
  const Int first = control.NumberOfPasses(1);
  const InputCheck check =
      s == 2 && first > 1 ? OneOf(PassCount(s), {1, first}) : Plain(PassCount(s), Between(1.0, Real(kMaxPasses)));
  control.NumberOfPasses(s) = reader.WithDefault(check, 1);
}

/// Learns what can be known of a stream's ports before any default is taken, since the other stream's depend on it.
void LookAtPorts(const InputReader& reader, Int s, CaseControl& control) {
  const Int passes = control.NumberOfPasses(s);
  Int& inlet = control.InletPortPoint(s);
  Int& outlet = control.OutletPortPoint(s);
  reader.Quiet(AnyPort(InletPoint(s)), inlet);
  if (passes > 1) {
    if (inlet > 1) outlet = OutletPointAfterPasses(inlet, passes);
    return;
  }
  if (inlet > 0) outlet = OutletPointAfterPasses(inlet, passes);
  reader.Quiet(AnyPort(OutletPoint(s)), outlet);
  if (outlet > 0 && inlet == 0) inlet = OutletPointAfterPasses(outlet, passes);
}

/// Counter-current to the other stream where that is known; else stream 1 enters at the top, stream 2 at the bottom.
Int DefaultInlet(const CaseControl& control, Int s, Int stream) {
  const Int other = OtherStream(s);
  const bool can_follow = control.NumberOfPasses(s) == 1 || control.NumberOfPasses(other) > 1;
  if (can_follow && control.OutletPortPoint(other) > 0) return control.OutletPortPoint(other);
  return stream == 2 ? 4 : 1;
}

void ReadPorts(const InputReader& reader, Int s, Int stream, CaseControl& control) {
  Int& inlet = control.InletPortPoint(s);
  Int& outlet = control.OutletPortPoint(s);
  inlet = reader.WithDefault(AnyPort(InletPoint(s)), inlet == 0 ? DefaultInlet(control, s, stream) : inlet);
  if (control.NumberOfPasses(s) > 1) {
    outlet = OutletPointAfterPasses(inlet, control.NumberOfPasses(s));
  } else if (inlet < 3) {
    outlet = reader.WithDefault(OneOf(OutletPoint(s), {3, 4}), 4);
  } else {
    outlet = reader.WithDefault(OneOf(OutletPoint(s), {1, 2}), 1);
  }
}

/// The streams take turns between the plates, so their totals differ by at most one, or with double banking are
/// about two to one.
Bands TotalBands(Int other_total, Int double_banked, Int stream) {
  if (other_total <= 0) return kChannelBands;
  const double other = Real(other_total);
  const bool is_doubled = double_banked == stream;
  const bool is_halved = double_banked > 0 && !is_doubled;
  const double low = std::round(std::max((is_halved ? 0.5 * other : other) - 1.0, kChannelBands.warn_low));
  const double high = std::min((is_doubled ? 2.0 : 1.0) * (other + 1.0), kChannelBands.warn_high);
  return double_banked > 0 ? Between(low, high) : Bands{kChannelBands.error_low, low, high, kChannelBands.error_high};
}

/// Reads the channels of one stream and shares its total among the passes that have no count of their own.
class ChannelSplit {
 public:
  ChannelSplit(const InputContext& context, Int s)
      : reader_(context.reader), input_(context.input), control_(context.control), s_(s) {}

  /// Takes the counts that the user gave for single passes.
  void ReadGivenCounts() {
    for (Int pass = 1; pass <= Passes(); ++pass) {
      Int count = 0;
      reader_.Optional(Plain(ChannelsOfPass(pass, s_), kChannelBands), count);
      // A count that the check rejected is no count: judged by its raw value, a rejected 6000 would be handed to its
      // pass. One accepted just below 1 is taken as 1, so that it is not counted as given and then shared out again.
      if (count <= 0) continue;
      given_(pass) = std::max<Int>(TruncateToInt(input_.At(ChannelsOfPass(pass, s_)).value), 1);
      given_sum_ += count;
      ++given_passes_;
    }
  }

  /// Shares the total out for the first time.
  void Split() {
    if (Total() <= 0 || given_sum_ > Total()) return;
    if (given_sum_ > 0) {
      SplitAroundGivenCounts();
    } else {
      SplitEvenly();
    }
  }

  /// Checks each pass against the channels that are left for it, and the total against the sum of the passes.
  void Check(double& least_total) {
    Int room = CheckPasses();
    if (Passes() > 1 && !DoubleBanked()) {
      if (Total() > 0) FillOpenPasses();
      LevelUnchangedPasses();
      room = CheckPasses();
    }
    const Int sum = Sum();
    if (sum == 0 || sum == Total()) return;
    least_total = std::min(least_total, Real(sum));
    reader_.Required(Plain(TotalChannels(s_), {least_total, Real(sum), Real(sum), Real(std::max(room, sum))}),
                     control_.TotalNumberChannels(s_));
  }

 private:
  Int Passes() const { return control_.NumberOfPasses(s_); }
  Int Total() const { return control_.TotalNumberChannels(s_); }
  bool DoubleBanked() const { return control_.DoubleBankingOption != 0; }
  Int& Channels(Int pass) const { return control_.ChannelsPerPass(pass, s_); }

  Int Sum() const {
    Int sum = 0;
    for (Int pass = 1; pass <= Passes(); ++pass) sum += Channels(pass);
    return sum;
  }

  /// Whether a pass has neither the user's count nor a default in the input block.
  bool IsOpen(Int pass) const {
    const InputItem& item = input_.At(ChannelsOfPass(pass, s_));
    return given_(pass) == 0 && !(item.status == InputItemStatus::kIntegerDefaultUsed && item.value >= 1.0);
  }

  /// Such a count gets no default, which would hide from the user what the error is about.
  bool WasReportedMissing(Int pass) const {
    return input_.At(ChannelsOfPass(pass, s_)).status == InputItemStatus::kRequiredNotGiven;
  }

  /// An equal share of the channels that the given counts leave; 0 when they leave no channel or no pass.
  Int OpenShare() const {
    const Int open_passes = Passes() - given_passes_;
    return open_passes > 0 && Total() > given_sum_ ? (Total() - given_sum_) / open_passes : 0;
  }

  void SplitAroundGivenCounts() {
    for (Int pass = 1; pass <= Passes(); ++pass) Channels(pass) = given_(pass) > 0 ? given_(pass) : OpenShare();
    if (given_passes_ == Passes()) return;
    for (Int pass = 1; Sum() < Total(); pass = pass % Passes() + 1) {
      if (given_(pass) == 0) ++Channels(pass);
    }
  }

  void SplitEvenly() {
    const Int passes = DoubleBanked() ? 1 : Passes();
    for (Int pass = 1; pass <= passes; ++pass) {
      Channels(pass) = Total() / passes + (pass <= Total() % passes ? 1 : 0);
      even_split_(pass) = Channels(pass);
    }
  }

  /// Fetches the passes that are not settled. Returns the channels that were left for the last of them.
  Int CheckPasses() {
    const bool use_split = Total() != 0 && (given_sum_ < 1 || given_sum_ > Total());
    const ValueKind kind = use_split ? ValueKind::kIntegerDefault : ValueKind::kRequired;
    Int room = Total();
    for (Int pass = 1; pass <= (DoubleBanked() ? 1 : Passes()); ++pass) {
      if (changed_(pass)) continue;
      if (pass > 1) room -= Channels(pass - 1);
      const Bands bands{kChannelBands.error_low, kChannelBands.warn_low, Real(room), Real(room)};
      reader_.Fetch(kind, Plain(ChannelsOfPass(pass, s_), bands), Channels(pass));
    }
    return room;
  }

  void FillOpenPasses() {
    for (Int pass = 1; pass <= Passes(); ++pass) {
      if (IsOpen(pass)) Channels(pass) = OpenShare();
    }
    const Int rest = Total() < given_sum_ ? 0 : Total() - Sum();
    for (Int pass = 1; pass <= Passes(); ++pass) {
      if (!IsOpen(pass)) continue;
      if (rest > 0 && pass <= rest + 1) ++Channels(pass);
      if (Channels(pass) > 0 && !WasReportedMissing(pass)) {
        Channels(pass) = reader_.WithDefault(Plain(ChannelsOfPass(pass, s_), kSharedOutBands), Channels(pass));
      }
    }
  }

  /// The passes that differ from the even split are settled; the others share what those leave.
  void LevelUnchangedPasses() {
    Int free_passes = Passes();
    Int free_channels = Total();
    for (Int pass = 1; pass <= Passes(); ++pass) {
      changed_(pass) = Channels(pass) != even_split_(pass);
      if (!changed_(pass)) continue;
      --free_passes;
      free_channels -= Channels(pass);
    }
    for (Int pass = 1; pass <= Passes(); ++pass) {
      if (!changed_(pass)) Channels(pass) = std::max<Int>(1, free_channels / free_passes);
    }
    for (Int pass = 1; pass <= Passes() && Sum() < Total(); ++pass) {
      if (!changed_(pass)) ++Channels(pass);
    }
  }

  const InputReader& reader_;
  const InputValues& input_;
  CaseControl& control_;
  Int s_;

  Array<Int, kMaxPasses> given_;  ///< The user's accepted counts, fractions dropped; 0 for a pass without one.
  Int given_sum_ = 0;
  Int given_passes_ = 0;
  Array<Int, kMaxPasses> even_split_;  ///< All 0 when the user gave a count.
  Array<bool, kMaxPasses> changed_;
};

/// The two lines 111 must name different streams. Returns 0 for a missing or wrong number.
Int ReadStreamNumber(const InputReader& reader, Int s, Int taken) {
  Int stream = 0;
  reader.Required(taken == 0 ? OneOf(StreamOfTotals(s), {1, 2}) : OneOf(StreamOfTotals(s), {OtherStream(taken)}),
                  stream);
  return stream;
}

void ReadChannelsAndPorts(const InputContext& context) {
  const InputReader& reader = context.reader;
  CaseControl& control = context.control;
  ChannelSplit splits[] = {{context, 1}, {context, 2}};
  double least_total = kChannelBands.error_low;
  Int stream = 0;
  Int previous_total = 0;

  for (Int s = 1; s <= kStreamCount; ++s) {
    stream = ReadStreamNumber(reader, s, stream);
    if (stream == 0) continue;
    const Bands bands = TotalBands(previous_total, control.DoubleBankingOption, stream);
    least_total = bands.error_low;
    splits[s - 1].ReadGivenCounts();
    reader.Required(Plain(TotalChannels(s), bands), control.TotalNumberChannels(s));
    previous_total = control.TotalNumberChannels(s);
    ReadPorts(reader, s, stream, control);
    splits[s - 1].Split();
  }
  for (Int s = 1; s <= kStreamCount; ++s) {
    Int named_stream = 0;
    reader.Optional(OneOf(StreamOfPasses(s), {1, 2}), named_stream);
    if (named_stream != 0) splits[s - 1].Check(least_total);
  }
}

/// Fetches the conflicting items again under limits that they fail, so that each is marked.
void RejectMultiPassDoubleBanking(const InputContext& context) {
  CaseControl& control = context.control;
  Array<Int, kStreamCount>& passes = control.NumberOfPasses;
  if (control.DoubleBankingOption <= 0 || (passes(1) == 1 && passes(2) == 1)) return;
  control.DoubleBankingOption =
      context.reader.WithDefault(Plain(kDoubleBanking, Between(0.0, 0.0)), control.DoubleBankingOption);
  for (Int s = 1; s <= kStreamCount; ++s) {
    passes(s) = context.reader.WithDefault(Plain(PassCount(s), Between(1.0, 1.0)), passes(s));
  }
  context.log.Error(message::kDoubleBankingNeedsOnePass, {.integers = {passes(1), passes(2)}});
}

}  // namespace

void ReadPassArrangement(const InputContext& context) {
  const InputReader& reader = context.reader;
  CaseControl& control = context.control;
  control.DoubleBankingOption = reader.WithDefault(OneOf(kDoubleBanking, {0, 1, 2}), 0);
  control.ExchangerNumber = reader.WithDefault(Plain(kExchangerCount, kExchangerBands), 1);
  control.ChannelsPerPass.fill(0);
  for (Int s = 1; s <= kStreamCount; ++s) {
    ReadPassCount(reader, s, control);
    LookAtPorts(reader, s, control);
  }
  ReadChannelsAndPorts(context);
  RejectMultiPassDoubleBanking(context);
}

}  // namespace plate
