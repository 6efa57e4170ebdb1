#include "proppkg/store/host_sets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/engine.h"
#include "proppkg/store/host_set_conversion.h"
#include "proppkg/store/saved_lines.h"

namespace plate {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Column = HostColumn;
using Item = HostHeaderItem;

class HostSetsTest : public testing::Test {
 protected:
  HostPropertySet& AddSet(Int stream, Int phase = 0) {
    HostPropertySet& set = host.sets(++host.HostSetCount);
    set.Header(Item::kStream) = Real(stream);
    set.Header(Item::kPhase) = Real(phase);
    set.Header(Item::kPressure) = 1e5;
    if (host.HostStreamSetRange.HasIndex(stream) && host.HostStreamSetRange(stream).first == 0) {
      host.HostStreamSetRange(stream).first = host.HostSetCount;
    }
    return set;
  }

  static void Put(HostPropertySet& set, Column column, const std::vector<double>& values) {
    std::copy(values.begin(), values.end(), set.Column(column).begin());
  }

  /// The column up to its last given value.
  static std::vector<double> Get(const HostPropertySet& set, Column column) {
    std::vector<double> values(set.Column(column).begin(), set.Column(column).end());
    while (!values.empty() && !IsValueGiven(values.back())) values.pop_back();
    return values;
  }

  std::vector<Int> Check(ConversionDirection direction = ConversionDirection::kToInternal) {
    ConvertAndCheckHostSets(host, direction, UnitSystemCode::kSi, {engine->messages, counts});
    std::vector<Int> codes;
    for (Int i = 1; i <= engine->messages.count; ++i) codes.push_back(engine->messages.entries(i).code);
    return codes;
  }

  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  HostPropertySets& host = engine->host_sets;
  PropertyInputStore& store = engine->property_input;
  ErrorWarningCounts counts;
};

TEST_F(HostSetsTest, PackingPrefersTheTableRowsAndUnpackingFillsBoth) {
  store.counters.StreamSetCount = 3;
  for (const Int set : {1, 2, 3}) store.stream_sets(set).HeaderRow(302)(1) = set == 1 ? 1.0 : 2.0;
  StreamDataSetInput& input = store.stream_sets(2);
  input.DataSetRows(2, 1) = 3e5;
  input.DataSetRows(57, 1) = 1.2;  // Line 332, point 7.
  input.PointRow(332)(7) = 9.9;
  input.PointRow(344)(24) = 0.003;
  input.PointRow(306)(2) = 300.0;

  PackOrUnpackHostSets(HostSetTransfer::kPack, store, host);
  EXPECT_EQ(host.sets(2).HostSetPoints(14, 7), 1.2);
  EXPECT_EQ(host.sets(2).HostSetPoints(36, 24), 0.003);
  EXPECT_EQ(host.sets(2).HostSetHeader(26), 300.0);
  EXPECT_EQ(host.HostStreamSetRange(2).first, 2);
  EXPECT_EQ(host.HostStreamSetRange(2).last, 3);
  EXPECT_EQ(GetHostSetHeaderValue(host, Item::kPressure, 2, 1), 3e5);
  EXPECT_EQ(GetHostSetHeaderValue(host, Item::kSetIndex, 2, 2), 3.0);
  EXPECT_EQ(GetHostSetHeaderValue(host, Item::kSetIndex, 2, 3), kNotGiven);
  EXPECT_EQ(GetHostSetHeaderValue(host, static_cast<Item>(27), 2, 1), kNotGiven);

  PackOrUnpackHostSets(HostSetTransfer::kUnpack, store, host);
  EXPECT_EQ(input.PointRow(332)(7), 1.2);
}

TEST_F(HostSetsTest, ExchangedSetsAreGroupedByStreamInTheirOldOrder) {
  for (const Int stream : {1, 99, 2, 1, 5, 2}) {
    HostPropertySet& set = AddSet(stream);
    set.packed_from = host.HostSetCount;
  }
  SwapStreamsInHostSets(host);
  std::vector<Int> order;
  for (Int set = 1; set <= 6; ++set) order.push_back(host.sets(set).packed_from);
  EXPECT_THAT(order, ElementsAre(3, 6, 1, 4, 5, 2));

  ExchangeTwoStreamNumbers(host, 1, 5);
  EXPECT_EQ(GetHostSetHeaderValue(host, Item::kSetIndex, 1, 1), 5.0);
  EXPECT_EQ(GetHostSetHeaderValue(host, Item::kSetIndex, 5, 1), 1.0);
}

TEST_F(HostSetsTest, CurvePointsAreSortedWithAllTheirValues) {
  HostPropertySet& set = AddSet(1, 2);
  Put(set, Column::kTemperature, {400, 373, 373, 373, 300});
  Put(set, Column::kQuality, {1, 1, 0.5, 0, 0});
  for (const Column column : {Column::kEnthalpy, Column::kHeatLoad, Column::kFlowIndex, Column::kSecondLiquidDensity}) {
    Put(set, column, {5, 4, 3, 2, 1});
  }
  Put(set, Column::kLiquidTemperature, {373.05, 300});
  Put(set, Column::kLiquidDensity, {958, 996});
  Put(set, Column::kVapourTemperature, {373, 400});
  Put(set, Column::kVapourDensity, {0.6, 0.55});

  EXPECT_THAT(Check(), ElementsAre(86));
  EXPECT_THAT(Get(set, Column::kQuality), ElementsAre(0, 0, 1, 1));
  for (const Column column : {Column::kEnthalpy, Column::kHeatLoad, Column::kFlowIndex, Column::kSecondLiquidDensity}) {
    EXPECT_THAT(Get(set, column), ElementsAre(1, 2, 4, 5));
  }
  EXPECT_THAT(Get(set, Column::kLiquidDensity), ElementsAre(996, 958));
  EXPECT_THAT(Get(set, Column::kVapourDensity), ElementsAre(kNotGiven, kNotGiven, 0.6, 0.55));
}

TEST_F(HostSetsTest, TablesAreInterpolatedToTheCurveWithOneWarning) {
  AddSet(2);
  HostPropertySet& set = AddSet(2, 1);
  Put(set, Column::kTemperature, {350, 375});
  Put(set, Column::kVapourTemperature, {300, 400, 400});
  Put(set, Column::kVapourDensity, {1.2, 0.9, 0.9});
  Put(set, Column::kVapourSpecificHeat, {1000, 1100, 1100});
  Put(set, Column::kVapourViscosity, {2e-5});

  EXPECT_THAT(Check(), ElementsAre(82));
  EXPECT_EQ(engine->messages.entries(1).parameters,
            (MessageParameters{.integers = {2, 2}, .reals = {1e5}, .quantities = {Quantity::kPressure}}));
  EXPECT_THAT(Get(set, Column::kQuality), ElementsAre(1, 1));
  EXPECT_THAT(Get(set, Column::kVapourSpecificHeat), ElementsAre(1050, 1075));
  EXPECT_THAT(Get(set, Column::kVapourDensity),
              ElementsAre(DoubleNear(360.0 / 350, 1e-12), DoubleNear(360.0 / 375, 1e-12)));
  EXPECT_THAT(Get(set, Column::kVapourViscosity), ElementsAre(2e-5, 2e-5));
}

TEST_F(HostSetsTest, ExtrapolationIsDampedAlikeForBothSigns) {
  HostPropertySet& set = AddSet(1);
  Put(set, Column::kLiquidTemperature, {300, 310});
  Put(set, Column::kTemperature, {305, 330, 295, 100});
  const double expected[] = {15, 24 + 0.2 * (40 - 24), 8 - 0.2 * (8 - 5), 2};
  for (const double sign : {1.0, -1.0}) {
    Put(set, Column::kLiquidDensity, {10 * sign, 20 * sign});
    for (Int point = 1; point <= 4; ++point) {
      EXPECT_NEAR(InterpolateMissingPoint(set, point, Column::kLiquidDensity, 1, 2), sign * expected[point - 1], 1e-12);
    }
  }
}

TEST_F(HostSetsTest, HeatLoadsBecomeEnthalpiesThatRiseWithTheTemperature) {
  HostPropertySet& set = AddSet(1);
  set.HostSetUnitSystem = UnitSystemCode::kBritish;
  set.Header(Item::kHeatLoadFlow) = 1000.0;
  Put(set, Column::kTemperature, {200, 100});
  Put(set, Column::kEnthalpy, {0, 100000});
  HostPropertySet& no_flow = AddSet(2);
  no_flow.Header(Item::kHeatLoadFlow) = 0.0;
  Put(no_flow, Column::kEnthalpy, {7, 9});

  Check();
  EXPECT_THAT(Get(set, Column::kEnthalpy), ElementsAre(DoubleNear(-100 * 2326.0, 5), 0));
  EXPECT_THAT(Get(set, Column::kHeatLoad), ElementsAre(DoubleNear(-29307, 1), 0));
  EXPECT_EQ(set.Header(Item::kHeatLoadFlow), kNotGiven);
  EXPECT_THAT(Get(no_flow, Column::kEnthalpy), ElementsAre(7, 9));
}

TEST_F(HostSetsTest, CompressibilityFactorsBecomeDensities) {
  HostPropertySet& set = AddSet(1, 1);
  set.HostSetUnitSystem = UnitSystemCode::kBritish;
  set.Header(Item::kPressure) = 1e5 / 6894.76;
  set.Header(Item::kMolecularWeight) = 28.97;
  Put(set, Column::kVapourTemperature, {80.33});  // 300 K.
  Put(set, Column::kVapourDensity, {-0.95});
  Check();
  EXPECT_NEAR(set.Column(Column::kVapourDensity)(1), 1.22255, 1e-5);
  EXPECT_EQ(set.Column(Column::kCompressibility)(1), 0.95);
}

TEST_F(HostSetsTest, AStreamFromADataBankIsReportedOnce) {
  const auto add = [this](Int stream, double source, double bank_code) -> HostPropertySet& {
    HostPropertySet& set = AddSet(stream);
    set.Header(Item::kDataSource) = source;
    set.Header(Item::kDatabankCode) = bank_code;
    Put(set, Column::kTemperature, {300});
    Put(set, Column::kLiquidTemperature, {300});
    return set;
  };
  add(1, 3, 1);
  add(1, 3, 1);
  add(2, 2, 1);
  add(-7, 8, 0);
  add(1, 3, 9);
  EXPECT_THAT(Check(), ElementsAre(83, 84, 85, 84));
}

TEST_F(HostSetsTest, ASetWithoutUnitsIsConvertedToTheDefaultSystem) {
  const HostPropertySet& set = AddSet(1);
  Check(ConversionDirection::kFromInternal);
  EXPECT_EQ(set.HostSetUnitSystem, UnitSystemCode::kSi);
  EXPECT_DOUBLE_EQ(set.Header(Item::kPressure), 1.0);
}

TEST_F(HostSetsTest, LinesCopiedToThePointRowsComeBack) {
  StreamDataSetInput& input = store.stream_sets(2);
  input.HeaderRow(304)(6) = 2.0;
  input.TableValue(335, 24) = 0.03;
  const auto rows = input.DataSetRows;
  SaveRestoreStreamPropertyLines(store, LineCopy::kToPointRows, 0, 2);
  input.DataSetRows.fill(kNotGiven);
  SaveRestoreStreamPropertyLines(store, LineCopy::kToDataSetRows, 2, 2);
  EXPECT_EQ(input.DataSetRows, rows);

  store.component_sets(20).ComponentRows(1, 5) = 7.0;
  EXPECT_EQ(SaveComponentLines(store)(20, 5), 7.0);
}

}  // namespace
}  // namespace plate
