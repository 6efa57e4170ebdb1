/*
 * Copies the results of a run out of the engine's blocks into the host's maps. Tables pair a host
 * key with a pointer to a block member, SendAll walks a table, and the overloads of Send pick the
 * transfer that fits the member's type. Single elements, table columns and members outside the
 * tables are sent one by one in the two entry points. Everything goes out as
 * Transfer::kToHostForced, so a value that is sent replaces even the user's own and is marked as
 * calculated, while a value that is held back leaves the host's number and source as they were.
 */
#include "facade/result_transfer.h"

#include <cstddef>
#include <type_traits>

#include "facade/value_transfer.h"

namespace plate {
namespace {

// Both the block and the field type are part of the table's type, so one table can hold only
// members of one type from one block. That is why a block with reals, pairs and integers has
// several tables. A member of the wrong type fails to compile instead of being sent in the wrong
// form.
template <typename Block, typename Field>
struct Key {
  // The host's key, which need not equal the member's name. A key that the host's map does not
  // know is skipped without a message, so a misspelt one shows up only as a value that stays away.
  const char* name;
  Field Block::*field;
};

using Pair = Array<double, 2>;

// Elements 1 and 2 of a pair become host elements 1 and 2 of the same key. Each is judged alone:
// when element 1 holds the not-given marker and element 2 a number, only host element 2 is
// written.
constexpr Key<StreamData, Pair> kStreamPairs[] = {
    {"arMassFlowRate", &StreamData::arMassFlowRate},
    {"arInletTemperature", &StreamData::arInletTemperature},
    {"arOutletTemperature", &StreamData::arOutletTemperature},
    {"arInletPressure", &StreamData::arInletPressure},
    {"arMaxDP", &StreamData::arMaxDP},
    {"arQualityIn", &StreamData::arQualityIn},
    {"arQualityOut", &StreamData::arQualityOut},
    {"arMaxPlateVel", &StreamData::arMaxPlateVel},
    {"arOutletPressure", &StreamData::arOutletPressure},
    {"LiquidMassHot", &StreamData::LiquidMassHot},
    {"LiquidMassCold", &StreamData::LiquidMassCold},
    {"VaporMassHot", &StreamData::VaporMassHot},
    {"VaporMassCold", &StreamData::VaporMassCold},
};

// These are integer arrays, where 0 counts as no value. A pair of 12 and 0 therefore writes 12 to
// host element 1 and leaves host element 2 with whatever it held before.
constexpr Key<CaseControl, Array<Int, 2>> kArrangementPairs[] = {
    {"TotalNumberChannels", &CaseControl::TotalNumberChannels},
    {"NumberOfPasses", &CaseControl::NumberOfPasses},
    {"InletPortPoint", &CaseControl::InletPortPoint},
    {"OutletPortPoint", &CaseControl::OutletPortPoint},
};

// The flags are enums and leave as their integer codes. They go as scalars, where a code of 0 is
// sent like any other.
constexpr Key<SideMultipliers, YesNo> kSideFlags[] = {
    {"HTCMultiplierHS", &SideMultipliers::HTCMultiplierHS}, {"HTCSpecifiedHS", &SideMultipliers::HTCSpecifiedHS},
    {"PDMultiplierHS", &SideMultipliers::PDMultiplierHS},   {"HTCMultiplierCS", &SideMultipliers::HTCMultiplierCS},
    {"HTCSpecifiedCS", &SideMultipliers::HTCSpecifiedCS},   {"PDMultiplierCS", &SideMultipliers::PDMultiplierCS},
};

// PlateWidth stands here twice: the keys PlateWidth and PlateFlowWidth both read the one member,
// so the host gets the same number under each.
constexpr Key<ExchangerGeometry, double> kGeometryScalars[] = {
    {"HorizontalPortCentreDistance", &ExchangerGeometry::HorizontalPortCentreDistance},
    {"VerticalPortCentreDistance", &ExchangerGeometry::VerticalPortCentreDistance},
    {"PlateThickness", &ExchangerGeometry::PlateThickness},
    {"CompressedPlatePitch", &ExchangerGeometry::CompressedPlatePitch},
    {"PortDiameter", &ExchangerGeometry::PortDiameter},
    {"AreaOfPlate", &ExchangerGeometry::AreaOfPlate},
    {"ChevronAngle", &ExchangerGeometry::ChevronAngle},
    {"PlateWidth", &ExchangerGeometry::PlateWidth},
    {"PlateFlowWidth", &ExchangerGeometry::PlateWidth},
};

constexpr Key<OverallResults, double> kOverallScalars[] = {
    {"EffSurfTotal", &OverallResults::EffSurfTotal}, {"PlateLength", &OverallResults::PlateLength},
    {"HTCHotSide", &OverallResults::HTCHotSide},     {"HTCColdSide", &OverallResults::HTCColdSide},
    {"HTCWall", &OverallResults::HTCWall},           {"HTCClean", &OverallResults::HTCClean},
    {"HTCDirty", &OverallResults::HTCDirty},         {"HTCMargin", &OverallResults::HTCMargin},
    {"MTDCorrected", &OverallResults::MTDCorrected},
};

constexpr Key<OverallResults, Pair> kOverallPairs[] = {
    {"arMaxPortVel", &OverallResults::arMaxPortVel}, {"DPTotal", &OverallResults::DPTotal},
    {"DPPlateTotal", &OverallResults::DPPlateTotal}, {"DPPortTotal", &OverallResults::DPPortTotal},
    {"DpNozzTotal", &OverallResults::DpNozzTotal},   {"DpNozzInlet", &OverallResults::DpNozzInlet},
    {"DpNozzOutlet", &OverallResults::DpNozzOutlet},
};

// Each profile is a table of points by sections and takes the overload of Send that lays the
// sections end to end in one host array. An index therefore means the same point of the same
// section under each of these keys.
constexpr Key<PassProfiles, Profile> kProfiles[] = {
    {"arDist", &PassProfiles::arDist},
    {"arTempHot", &PassProfiles::arTempHot},
    {"arTempCold", &PassProfiles::arTempCold},
    {"arTempWall", &PassProfiles::arTempWall},
    {"arPressHot", &PassProfiles::arPressHot},
    {"arPressCold", &PassProfiles::arPressCold},
    {"arQualityHot", &PassProfiles::arQualityHot},
    {"arQualityCold", &PassProfiles::arQualityCold},
    {"arHeatLoad", &PassProfiles::arHeatLoad},
    {"arHTCHot", &PassProfiles::arHTCHot},
    {"arHTCCold", &PassProfiles::arHTCCold},
    {"arHTCWall", &PassProfiles::arHTCWall},
    {"arPoints", &PassProfiles::arPoints},
    {"arVoid", &PassProfiles::arVoid},
    {"arReNoLiqHot", &PassProfiles::arReNoLiqHot},
    {"arReNoLiqCold", &PassProfiles::arReNoLiqCold},
    {"arReNoVapHot", &PassProfiles::arReNoVapHot},
    {"arReNoVapCold", &PassProfiles::arReNoVapCold},
    {"arPlateVelLiqHot", &PassProfiles::arPlateVelLiqHot},
    {"arPlateVelLiqCold", &PassProfiles::arPlateVelLiqCold},
    {"arPlateVelVapHot", &PassProfiles::arPlateVelVapHot},
    {"arPlateVelVapCold", &PassProfiles::arPlateVelVapCold},
    {"arWallShearStressHot", &PassProfiles::arWallShearStressHot},
    {"arWallShearStressCold", &PassProfiles::arWallShearStressCold},
};

// arPassNumber feeds two keys, arPassNumber and arSectionNumber, so a change to what the member
// holds shows under both. Points whose number is 0 are not sent.
constexpr Key<PassProfiles, IntegerProfile> kIntegerProfiles[] = {
    {"arPassNumber", &PassProfiles::arPassNumber},
    {"arSectionNumber", &PassProfiles::arPassNumber},
    {"arPassNumberHot", &PassProfiles::arPassNumberHot},
    {"arPassNumberCold", &PassProfiles::arPassNumberCold},
};

// One element for each design, in the order of the block. An entry that still holds the not-given
// marker is left out without moving the later ones, so the same index stays the same design across
// these arrays.
constexpr Key<DesignResults, DesignReals> kDesignReals[] = {
    {"arAreaRatio", &DesignResults::arAreaRatio},     {"arPortDpHot", &DesignResults::arPortDpHot},
    {"arPortDpCold", &DesignResults::arPortDpCold},   {"arPlateDPHot", &DesignResults::arPlateDPHot},
    {"arPlateDPCold", &DesignResults::arPlateDPCold}, {"arTotalDPHot", &DesignResults::arTotalDPHot},
    {"arTotalDPCold", &DesignResults::arTotalDPCold}, {"arHorizDist", &DesignResults::arHorizDist},
    {"arVertDist", &DesignResults::arVertDist},       {"arPortDiam", &DesignResults::arPortDiam},
    {"arPlateArea", &DesignResults::arPlateArea},     {"arChevAngle", &DesignResults::arChevAngle},
    {"arTotalArea", &DesignResults::arTotalArea},
};

// As integers these skip 0 as well as -32767. A design entry with a count of 0 thus leaves the
// host's element untouched, where a real 0.0 in the table above would be sent.
constexpr Key<DesignResults, DesignIntegers> kDesignIntegers[] = {
    {"arDesignDisplayNumber", &DesignResults::arDesignDisplayNumber},
    {"arNumberExchangers", &DesignResults::arNumberExchangers},
    {"arNumberPassHot", &DesignResults::arNumberPassHot},
    {"arNumberPassCold", &DesignResults::arNumberPassCold},
    {"arNumberChannelHot", &DesignResults::arNumberChannelHot},
    {"arNumberChannelCold", &DesignResults::arNumberChannelCold},
    {"arMaldDis", &DesignResults::arMaldDis},
};

// All reals, passed on in the engine's SI units without conversion. A property that was not worked
// out and still holds the not-given marker is skipped, so the host keeps its earlier number for
// that key.
constexpr Key<SupplementaryResults, double> kSupplementaryScalars[] = {
    {"ResHot", &SupplementaryResults::ResHot},
    {"ResFoulHot", &SupplementaryResults::ResFoulHot},
    {"ResWall", &SupplementaryResults::ResWall},
    {"ResFoulCold", &SupplementaryResults::ResFoulCold},
    {"ResCold", &SupplementaryResults::ResCold},
    {"PackWeight", &SupplementaryResults::PackWeight},
    {"TotalPackWeight", &SupplementaryResults::TotalPackWeight},
    {"FluidWeight", &SupplementaryResults::FluidWeight},
    {"PlateThCond", &SupplementaryResults::PlateThCond},
    {"PlateGap", &SupplementaryResults::PlateGap},
    {"ExchLMTD", &SupplementaryResults::ExchLMTD},
    {"TempBubPtHS", &SupplementaryResults::TempBubPtHS},
    {"TempBubPtCS", &SupplementaryResults::TempBubPtCS},
    {"TempDewPtHS", &SupplementaryResults::TempDewPtHS},
    {"TempDewPtCS", &SupplementaryResults::TempDewPtCS},
    {"LatHtHS", &SupplementaryResults::LatHtHS},
    {"LatHtCS", &SupplementaryResults::LatHtCS},
    {"PresDropCalcHS", &SupplementaryResults::PresDropCalcHS},
    {"PresDropCalcCS", &SupplementaryResults::PresDropCalcCS},
    {"DensLiqInHS", &SupplementaryResults::DensLiqInHS},
    {"DensLiqInCS", &SupplementaryResults::DensLiqInCS},
    {"DensLiqOutHS", &SupplementaryResults::DensLiqOutHS},
    {"DensLiqOutCS", &SupplementaryResults::DensLiqOutCS},
    {"DensVapInHS", &SupplementaryResults::DensVapInHS},
    {"DensVapInCS", &SupplementaryResults::DensVapInCS},
    {"DensVapOutHS", &SupplementaryResults::DensVapOutHS},
    {"DensVapOutCS", &SupplementaryResults::DensVapOutCS},
    {"SpHtLiqInHS", &SupplementaryResults::SpHtLiqInHS},
    {"SpHtLiqInCS", &SupplementaryResults::SpHtLiqInCS},
    {"SpHtLiqOutHS", &SupplementaryResults::SpHtLiqOutHS},
    {"SpHtLiqOutCS", &SupplementaryResults::SpHtLiqOutCS},
    {"SpHtVapInHS", &SupplementaryResults::SpHtVapInHS},
    {"SpHtVapInCS", &SupplementaryResults::SpHtVapInCS},
    {"SpHtVapOutHS", &SupplementaryResults::SpHtVapOutHS},
    {"SpHtVapOutCS", &SupplementaryResults::SpHtVapOutCS},
    {"ViscLiqInHS", &SupplementaryResults::ViscLiqInHS},
    {"ViscLiqInCS", &SupplementaryResults::ViscLiqInCS},
    {"ViscLiqOutHS", &SupplementaryResults::ViscLiqOutHS},
    {"ViscLiqOutCS", &SupplementaryResults::ViscLiqOutCS},
    {"ViscVapInHS", &SupplementaryResults::ViscVapInHS},
    {"ViscVapInCS", &SupplementaryResults::ViscVapInCS},
    {"ViscVapOutHS", &SupplementaryResults::ViscVapOutHS},
    {"ViscVapOutCS", &SupplementaryResults::ViscVapOutCS},
    {"ThCoLiqInHS", &SupplementaryResults::ThCoLiqInHS},
    {"ThCoLiqInCS", &SupplementaryResults::ThCoLiqInCS},
    {"ThCoLiqOutHS", &SupplementaryResults::ThCoLiqOutHS},
    {"ThCoLiqOutCS", &SupplementaryResults::ThCoLiqOutCS},
    {"ThCoVapInHS", &SupplementaryResults::ThCoVapInHS},
    {"ThCoVapInCS", &SupplementaryResults::ThCoVapInCS},
    {"ThCoVapOutHS", &SupplementaryResults::ThCoVapOutHS},
    {"ThCoVapOutCS", &SupplementaryResults::ThCoVapOutCS},
    {"SurTenLiqInHS", &SupplementaryResults::SurTenLiqInHS},
    {"SurTenLiqInCS", &SupplementaryResults::SurTenLiqInCS},
    {"SurTenLiqOutHS", &SupplementaryResults::SurTenLiqOutHS},
    {"SurTenLiqOutCS", &SupplementaryResults::SurTenLiqOutCS},
    {"SurTenVapInHS", &SupplementaryResults::SurTenVapInHS},
    {"SurTenVapInCS", &SupplementaryResults::SurTenVapInCS},
    {"SurTenVapOutHS", &SupplementaryResults::SurTenVapOutHS},
    {"SurTenVapOutCS", &SupplementaryResults::SurTenVapOutCS},
    {"MolWtVapInHS", &SupplementaryResults::MolWtVapInHS},
    {"MolWtVapInCS", &SupplementaryResults::MolWtVapInCS},
    {"MolWtVapOutHS", &SupplementaryResults::MolWtVapOutHS},
    {"MolWtVapOutCS", &SupplementaryResults::MolWtVapOutCS},
};

constexpr Key<SupplementaryResults, Pair> kSupplementaryPairs[] = {
    {"arFoulHTC", &SupplementaryResults::arFoulHTC},     {"ReLiqIn", &SupplementaryResults::ReLiqIn},
    {"ReLiqOut", &SupplementaryResults::ReLiqOut},       {"ReVapIn", &SupplementaryResults::ReVapIn},
    {"ReVapOut", &SupplementaryResults::ReVapOut},       {"PrLiqIn", &SupplementaryResults::PrLiqIn},
    {"PrLiqOut", &SupplementaryResults::PrLiqOut},       {"PrVapIn", &SupplementaryResults::PrVapIn},
    {"PrVapOut", &SupplementaryResults::PrVapOut},       {"TotalFlowArea", &SupplementaryResults::TotalFlowArea},
    {"FlowPerExch", &SupplementaryResults::FlowPerExch},
};

// Six elements for each key, sent to host elements 1 to 6. A real 0.0 is a value here and is sent.
constexpr Key<SupplementaryResults, Array<double, 6>> kDutyZones[] = {
    {"arHeatLoadHot", &SupplementaryResults::arHeatLoadHot},
    {"arHeatLoadCold", &SupplementaryResults::arHeatLoadCold},
    {"arHeatLoadPerHot", &SupplementaryResults::arHeatLoadPerHot},
    {"arHeatLoadPerCold", &SupplementaryResults::arHeatLoadPerCold},
};

/// The input keys of the same meaning have a capital "Of".
constexpr Array<const char*, kMaxPasses> kChannelsInPass{"NumberofChannelsInPass1", "NumberofChannelsInPass2",
                                                         "NumberofChannelsInPass3", "NumberofChannelsInPass4",
                                                         "NumberofChannelsInPass5"};

// The value is taken as a copy because TransferScalarReal wants a reference it may write to when
// data flows towards the engine. The copy lets the blocks stay constant here.
void Send(ScalarMap& map, const char* key, double value) {
  TransferScalarReal(map, key, value, Transfer::kToHostForced);
}

// A scalar integer is turned into a real before it is tested, so the array rule that 0 means no
// value does not apply: a count of 0 reaches the host as 0.
void Send(ScalarMap& map, const char* key, Int value) {
  TransferScalarInteger(map, key, value, Transfer::kToHostForced);
}

// Takes enums only and hands their code to the integer overload, so a scalar code follows the
// rules for scalar integers.
template <typename Enum>
requires std::is_enum_v<Enum>
void Send(ScalarMap& map, const char* key, Enum code) { Send(map, key, Code(code)); }

/// Reals go as they are, counts and codes as integers.
template <typename T, Int N>
void Send(ArrayMap& map, const char* key, Array<T, N> values, Int first = 1) {
  // The branch is chosen at compile time because only an array of doubles can be passed on as a
  // row of doubles. The array arrives by value, which gives the transfer a row it may write to
  // without touching the block.
  if constexpr (std::is_same_v<T, double>) {
    TransferArrayReal(map, key, first, values, Transfer::kToHostForced);
  } else {
    // A separate array is needed because the elements may be enums, which the transfer cannot
    // take. The cast yields the code of an enum and leaves a plain integer as it is.
    Array<Int, N> integers;
    for (Int i = 1; i <= N; ++i) integers(i) = static_cast<Int>(values(i));
    // Zeros are dropped here. Values of 0, 2 and 3 with first = 1 write host elements 2 and 3
    // only, and element 1 keeps its old content.
    TransferArrayInteger(map, key, first, integers, Transfer::kToHostForced);
  }
}

// Gathers one column into an array of its own, since Send takes whole arrays. Rows and columns
// count from 1, and the column must lie within the table.
template <typename T, Int Rows, Int Columns>
Array<T, Rows> ColumnOf(const Array<T, Rows, Columns>& table, Int column) {
  Array<T, Rows> values;
  for (Int row = 1; row <= Rows; ++row) values(row) = table(row, column);
  return values;
}

/// A profile goes section by section.
template <typename T>
void Send(ArrayMap& map, const char* key, const Array<T, kProfilePoints, kMaxSections>& profile) {
  // The host array is flat. Section 1 starts at element 1, section 2 at kProfilePoints + 1 and
  // section 3 at 2 * kProfilePoints + 1. The start depends on the section alone, so points that
  // are left out do not shift the sections behind them.
  for (Int section = 1; section <= kMaxSections; ++section) {
    Send(map, key, ColumnOf(profile, section), (section - 1) * kProfilePoints + 1);
  }
}

// The overloads of Send must stand above this template. They live in the unnamed namespace, which
// lookup by argument type does not search, so one declared further down would not be found from
// here. The length of the table is deduced, so a new entry needs no count to be kept in step.
template <typename Map, typename Block, typename Field, std::size_t N>
void SendAll(Map& map, const Block& block, const Key<Block, Field> (&keys)[N]) {
  for (const Key<Block, Field>& key : keys) Send(map, key.name, block.*key.field);
}

}  // namespace

// The tables go first and the single members after them. No key is sent twice here, so the order
// has no effect on the result.
void TransferResultScalars(ScalarMap& map, const EngineBlockRegistry& blocks) {
  SendAll(map, *blocks.side_multipliers, kSideFlags);
  SendAll(map, *blocks.geometry, kGeometryScalars);
  SendAll(map, *blocks.overall, kOverallScalars);
  SendAll(map, *blocks.supplementary, kSupplementaryScalars);
  Send(map, "TotalHeatExchanged", blocks.streams->TotalHeatExchanged);
  Send(map, "FoulingMargin", blocks.streams->FoulingMargin);
  Send(map, "DoubleBankingOption", blocks.control->DoubleBankingOption);
  Send(map, "PlatePerfMethodHS", blocks.side_multipliers->PlatePerfMethodHS);
  Send(map, "PlatePerfMethodCS", blocks.side_multipliers->PlatePerfMethodCS);
  Send(map, "PlateMaterial", blocks.geometry->PlateMaterial);
  Send(map, "ExchangerNumber", blocks.overall->ExchangerNumber);
  Send(map, "PlatesTotal", blocks.overall->PlatesTotal);
  Send(map, "EquipCost", blocks.designs->EquipCost);
  Send(map, "UnitCost", blocks.designs->UnitCost);
  Send(map, "NumberOfDesigns", blocks.designs->NumberOfDesigns);
  Send(map, "MalDistribution", blocks.supplementary->MalDistribution);
  Send(map, "PlatesPerExch", blocks.supplementary->PlatesPerExch);
  // ProgramMode is an array in the block, and the host's scalar key gets its first element only.
  Send(map, "ProgramMode", blocks.designs->ProgramMode(1));
  // The same element also goes out as element 2 of the array key arAreaRatio2 in
  // TransferResultArrays, so the two host values agree as long as both transfers follow the same
  // run.
  Send(map, "AreaRatio", blocks.supplementary->arAreaRatio2(2));
}

// Nothing is cleared beforehand. An element without a value keeps what an earlier transfer or the
// user left there, so a host that reuses its map can still hold numbers of a former run beside the
// new ones.
void TransferResultArrays(ArrayMap& map, const EngineBlockRegistry& blocks) {
  SendAll(map, *blocks.streams, kStreamPairs);
  SendAll(map, *blocks.control, kArrangementPairs);
  SendAll(map, *blocks.overall, kOverallPairs);
  SendAll(map, *blocks.profiles, kProfiles);
  SendAll(map, *blocks.profiles, kIntegerProfiles);
  SendAll(map, *blocks.designs, kDesignReals);
  SendAll(map, *blocks.designs, kDesignIntegers);
  SendAll(map, *blocks.supplementary, kSupplementaryPairs);
  SendAll(map, *blocks.supplementary, kDutyZones);
  Send(map, "arFoulResistance", blocks.walls->arFoulResistance);
  Send(map, "arWallStress", blocks.walls->arWallStress);
  // When an exception ends a run, Execute stores its message class in element 1 of this array.
  // This line is what carries it to the host, so it matters after a failed run too.
  Send(map, "arVelkaMsgs", blocks.host_status->arVelkaMsgs);
  Send(map, "arResidenceVolume", blocks.geometry->arResidenceVolume);
  Send(map, "arResidenceTime", blocks.geometry->arResidenceTime);
  Send(map, "arNozOD", blocks.geometry->arNozOD);
  Send(map, "arNozID", blocks.geometry->arNozID);
  Send(map, "arNozLength", blocks.geometry->arNozLength);
  Send(map, "arNozType", blocks.geometry->arNozType);
  Send(map, "arWeight", blocks.selection->arWeight);
  Send(map, "arAreaRatio2", blocks.supplementary->arAreaRatio2);
  Send(map, "arReqArea", blocks.supplementary->arReqArea);
  Send(map, "arURes", blocks.supplementary->arURes);
  Send(map, "TRCleanPercent", blocks.supplementary->TRCleanPercent);
  Send(map, "TRDirtyPercent", blocks.supplementary->TRDirtyPercent);
  // The second index of both section tables is the stream: column 1 goes to the hot keys and
  // column 2 to the cold ones. Element n of the host array is section n.
  Send(map, "DPPassPlateHot", ColumnOf(blocks.passes->section_plate_dp, 1));
  Send(map, "DPPassPlateCold", ColumnOf(blocks.passes->section_plate_dp, 2));
  Send(map, "DPPassPortHot", ColumnOf(blocks.passes->section_port_dp, 1));
  Send(map, "DPPassPortCold", ColumnOf(blocks.passes->section_port_dp, 2));
  // The pass is part of the key and not an index: pass 3 goes to NumberofChannelsInPass3. A larger
  // kMaxPasses needs a further name in kChannelsInPass for each added pass.
  for (Int pass = 1; pass <= kMaxPasses; ++pass) {
    Send(map, kChannelsInPass(pass), blocks.control->ChannelsPerPass(pass));
  }
}

}  // namespace plate
