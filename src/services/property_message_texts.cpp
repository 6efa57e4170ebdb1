/*
 * Turns the code of a property error, warning or notice into the finished text of its message.
 * Each overload of PropertyMessageText picks a format by the code and fills it from the
 * general-purpose fields of PropertyMessageValues, whose meaning changes from message to message;
 * the longer cases go to helpers. Temperatures and pressures arrive in kelvin and pascal and are
 * printed either in the system held by MessageUnits or in two fixed units side by side. A code or
 * selector without a wording gives an empty string.
 */
#include "services/property_message_texts.h"

#include "base/record_format.h"

namespace plate {
namespace {

double Celsius(double kelvin) { return kelvin - 273.15; }
double Fahrenheit(double kelvin) { return 1.8 * Celsius(kelvin) + 32.0; }
double Bar(double pascal) { return pascal * 1e-05; }
// 200000 Pa gives 2.0 by Bar and about 29.01 here.
double Psia(double pascal) { return pascal / 6894.8; }

std::string SourceNotLinkedText(const PropertyMessageValues& v) {
  // Without this test another value would be reported as component data.
  if (v.ints[0] != 1 && v.ints[0] != 2) return {};
  const bool stream_data = v.ints[0] == 1;
  // The item value shown follows from the source's name: "DIPPR" gives its own code, and any other
  // name gives the code of kComponents.
  const DataSource source = v.text == "DIPPR" ? DataSource::kDippr : DataSource::kComponents;
  return FormatRecord(
      "/,' *** ERROR P32 *** PROGRAM NOT LINKED TO ',A5,':',"
      "/,18X,' LINE ',I3,' ITEM 4 IS ',I1,' FOR SET',I3,' OF ',A,' DATA'",
      v.text, stream_data ? 302 : 402, source, v.ref, stream_data ? "STRE" : "COMP");
}

// Names the constant that was reset. The first integer is the index into the names, and `ref` is
// the component data set.
std::string UnlikelyConstantText(const PropertyMessageValues& v) {
  constexpr Array<std::string_view, 3> kNames = {"CRITICAL TEMPERATURE", "CRITICAL PRESSURE", "ACENTRIC FACTOR"};
  // Has to come before the lookup below, which relies on a valid index.
  if (!kNames.HasIndex(v.ints[0])) return {};
  return FormatRecord(
      "/,' ** WARNING P12 ** SET',I2,' OF COMPONENT DATA: CALCULATED ',A,"
      "/,18X,' UNLIKELY, SO WAS RESET. CHECK VAPOUR PRESSURES + OTHER INPUT'",
      v.ref, kNames(v.ints[0]));
}

// Shows the pressure of the data and that of the exchanger, each in bar and psi, and adds a
// closing line that depends on the first integer.
std::string PressureFarFromDataText(const PropertyMessageValues& v) {
  constexpr double kPascalPerBar = 100000.0;
  // Not the factor used by Psia, which is 6894.8. At 100 bar this one prints 1450.3, the other
  // would print 1450.4, so sharing one factor would change printed figures.
  constexpr double kPascalPerPsi = 6895.0;
  // The order is fixed: data pressure first, exchanger pressure second. The binding also requires
  // `reals` to hold exactly two values.
  const auto [data, exchanger] = v.reals;
  std::string text = FormatRecord(
      "/,' ** WARNING P54 ** STREAM',I2,' DATA INPUT/CALCULATED AT',F7.2,' bar /',F7.1,' psi.',"
      "/,18X,' THE EXCHANGER PRESSURE IS',F7.2,' bar /',F7.1,' psi.'",
      v.ref, data / kPascalPerBar, data / kPascalPerPsi, exchanger / kPascalPerBar, exchanger / kPascalPerPsi);
  // 1 asks for a check of the input, 2 warns of extrapolation; with other values the message ends
  // after the two pressures.
  if (v.ints[0] == 1) AppendRecord(text, "/,18X,' CHECK INPUT DATA CAREFULLY.'");
  if (v.ints[0] == 2) AppendRecord(text, "/,18X,' SIGNIFICANT EXTRAPOLATION ERRORS ARE LIKELY.'");
  return text;
}

// Announces a change of the stream data by T-h-x input and says what will be replaced. Its
// counterpart after the change is the kAfterThxOverride notice, which has the same frame.
std::string BeforeThxOverrideText(const PropertyMessageValues& v) {
  constexpr Array<std::string_view, 3> kReplacements = {": REPLACE DEW / BUBBLE PT.", ": REPLACE HEAT LOAD.",
                                                        ": REPLACE HEAT LOAD + QUALITY."};
  // The wordings are indexed by the distance from the kTemperatures code, whereas the message
  // prints the THX code as it was given.
  const Int replacement = v.ints[0] - Code(ThxOverride::kTemperatures);
  // A code outside the table yields no text at all, frame included.
  if (!kReplacements.HasIndex(replacement)) return {};
  return FormatRecord(
      "/,1X,39('=*'),"
      "/,/,' *** STREAM DATA SET',I2,' HAS THX CODE =',I2,A,"
      "/,'     THE PROPERTIES CALCULATED BEFORE THIS MODIFICATION ARE GIVEN BELOW.',"
      "/,/,1X,39('=*')",
      v.ref, v.ints[0], kReplacements(replacement));
}

}  // namespace

// The system is settled once, here, so that the converted values and the labels printed beside
// them agree.
MessageUnits::MessageUnits(UnitSystemCode system) : system_(PrintableSystem(system)) {}

double MessageUnits::Temperature(double kelvin) const {
  return (kelvin - TemperatureOffset(system_)) / UnitFactor(system_, Quantity::kTemperature);
}

double MessageUnits::Pressure(double pascal) const { return pascal / UnitFactor(system_, Quantity::kPressure); }

std::string_view MessageUnits::temperature_label() const {
  // Tested first, so a British system is labelled F without regard to IsAbsolute, which only
  // decides between K and C.
  if (FoldUnitSystem(system_) == UnitSystemCode::kBritish) return " F ";
  return IsAbsolute(system_) ? " K " : " C ";
}

std::string_view MessageUnits::pressure_label() const {
  // Each label is six characters wide to fill the A6 field of the pressure level message. The
  // order follows the codes of the folded unit systems.
  constexpr Array<std::string_view, 3> kLabels = {"  BAR ", "  PSIA", "KG/CM2"};
  return kLabels(Code(FoldUnitSystem(system_)));
}

// NOLINTNEXTLINE(readability-function-size): a table of wordings.
std::string PropertyMessageText(PropertyError error, const PropertyMessageValues& v, const MessageUnits& units,
                                std::string_view point_label) {
  // There is no default case, so compilers that check switches over enumerations can point out a
  // new error without a wording. The formats open with "/", which puts a blank line ahead of the
  // message.
  switch (error) {
    case PropertyError::kNoPropertyData:
      // The text stands directly before "DATA EXPECTED.", so it has to bring its own trailing
      // blank.
      return FormatRecord(
          "/,' *** ERROR P10 *** NO PROPERTY DATA GIVEN FOR STREAM',I2,':',"
          "/,19X,A,'DATA EXPECTED.'",
          v.ref, v.text);
    case PropertyError::kComponentNotInInput:
      // Here `ref` is the component and the first integer the stream. In many other messages `ref`
      // is the stream, so the caller has to fill the values for the particular code.
      return FormatRecord("/,' *** ERROR P11 *** DATA FOR COMPONENT ',I2,', OF STREAM ',I2,', NOT IN INPUT.',/", v.ref,
                          v.ints[0]);
    case PropertyError::kVapourPressuresNotRising:
      return FormatRecord(
          "/,' *** ERROR P12 *** SET',I2,' OF COMPONENT DATA:',"
          "/,18X,' VAPOUR PRESSURES DO NOT INCREASE WITH TEMPERATURE.'",
          v.ref);
    case PropertyError::kLiquidOnlyComponent:
      return FormatRecord(
          "/,' *** ERROR P13 *** COMPONENT ',I2,' OF STREAM ',I2,' IS LIQUID ONLY:',"
          "/,19X,'INCOMPATIBLE WITH OTHER COMPONENTS.'",
          v.ref, v.ints[0]);
    case PropertyError::kNameNotRecognised:
      // `ref` is the line of the omitted item, and the name is reported on the line before it: 402
      // gives 401. The text needs a trailing blank, as "DATA SET" follows at once.
      return FormatRecord(
          "/,' *** ERROR P14 *** LINE ',I3,', ITEM 5, IN ',A,'DATA SET ',I2,' OMITTED,',"
          "/,18X,' AND NAME ON LINE ',I3,' NOT RECOGNISED.'",
          v.ref, v.text, v.ints[0], v.ref - 1);
    case PropertyError::kCompositionsAllZero:
      return FormatRecord("/,' *** ERROR P15 *** COMPOSITIONS FOR STREAM',I2,' ARE ALL ZERO',/", v.ref);
    case PropertyError::kZeroSystemPressure:
      return FormatRecord(
          "/,' *** ERROR P16 *** SYSTEM PRESSURE FOR STREAM',I2,' IS ZERO',"
          "/,18X,' (AS DEFINED BY CALLING PROGRAM)'",
          v.ref);
    case PropertyError::kZeroDefaultTemperature:
      return FormatRecord(
          "/,' *** ERROR P17 *** LOWER DEFAULT TEMPERATURE IS ZERO',"
          "/,18X,' (AS PASSED BY CALLING PROGRAM)'");
    case PropertyError::kEnthalpiesNotRising:
      // Two different numbers: `ref` is the stream and the first integer is the data set that
      // describes it.
      return FormatRecord(
          "/,' *** ERROR P18 *** ENTHALPIES FOR STREAM',I2,' DO NOT INCREASE WITH TEMPERATURE, OR',"
          "/,18X,' CHANGE BY A ONLY MINIMAL AMOUNT (STREAM DATA SET',I2,')'",
          v.ref, v.ints[0]);
    case PropertyError::kNotInStreamBank:
      return FormatRecord("/,' *** ERROR P21 *** NO DATA FOR CODE',I5,' FOUND IN STREAM DATA BANK.',/", v.ref);
    case PropertyError::kNotInComponentBank:
      return FormatRecord("/,' *** ERROR P22 *** NO DATA FOR CODE',I5,' FOUND IN COMPONENT DATA BANK.',/", v.ref);
    case PropertyError::kSourceNotLinked:
      return SourceNotLinkedText(v);
    case PropertyError::kNoDataForCode:
      // The source's name goes into a field of five characters; `ref` is the code that was looked
      // up and the first integer the component data set.
      return FormatRecord(
          "/,' *** ERROR P33 *** NO DATA FOR CODE',I5,' IN ',A5,':',"
          "/,18X,' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA'",
          v.ref, v.text, v.ints[0]);
    case PropertyError::kComponentDataErrors:
      return FormatRecord(
          "/,' *** ERROR P34 *** DATA ERRORS FROM ',A5,':',"
          "/,18X,' COMPONENT CODE',I5,'  (SET',I2,' OF COMPONENT DATA)'",
          v.text, v.ref, v.ints[0]);
    case PropertyError::kSourcePropertyErrors:
      // Unlike the component message above, `ref` is a stream here and the set belongs to the
      // stream data.
      return FormatRecord(
          "/,' *** ERROR P35 *** PROPERTY ERRORS FROM ',A5,':',"
          "/,18X,' STREAM',I2,'  (SET',I2,' OF STREAM DATA)'",
          v.text, v.ref, v.ints[0]);
    case PropertyError::kPpdsNotLinkedForStream:
      return FormatRecord(
          "/,' *** ERROR P41 *** PROGRAM NOT LINKED TO PPDS:',"
          "/,18X,' LINE 302 ITEM 4 IS 4, FOR STREAM',I2",
          v.ref);
    case PropertyError::kPpdsNotLinkedForComponent:
      return FormatRecord(
          "/,' *** ERROR P42 *** PROGRAM NOT LINKED TO PPDS:',"
          "/,18X,' LINE 402 ITEM 4 IS 4, FOR SET',I3,' OF COMP DATA'",
          v.ref);
    case PropertyError::kNoDataInPpds:
      // The same report as P33, but with PPDS written into the wording, so the text field is not
      // used.
      return FormatRecord(
          "/,' *** ERROR P43 *** NO DATA FOR CODE',I3,' IN PPDS:',"
          "/,18X,' LINE 402 ITEM 5 FOR SET',I3,' OF COMPONENT DATA'",
          v.ref, v.ints[0]);
    case PropertyError::kPpdsDataErrors:
      return FormatRecord(
          "/,' *** ERROR P44 *** DATA ERRORS FROM PPDS:',"
          "/,18X,' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)'",
          v.ref, v.ints[0]);
    case PropertyError::kLevelsMixedUp:
      // Both numbers are streams: the levels of one were found among those of the other.
      return FormatRecord(
          "/,' *** ERROR P51 *** PRESSURE LEVELS FOR STREAMS ',I2,' AND',I2,' MIXED UP:',"
          "/,18X,' LEVELS FOR EACH STREAM SHOULD BE GROUPED TOGETHER.'",
          v.ref, v.ints[0]);
    case PropertyError::kLevelOutOfOrder:
      // The level comes in pascal and is converted together with its label. The label follows the
      // number without a blank, hence the leading blanks in some labels.
      return FormatRecord(
          "/,' *** ERROR P52 *** PRESSURE LEVEL',F7.3,A6,', FOR STREAM',I2,' IN INCORRECT ORDER:',"
          "/,18X,' PRESSURES MUST INCREASE OR DECREASE.'",
          units.Pressure(v.value), units.pressure_label(), v.ref);
    case PropertyError::kLevelsTooClose:
      return FormatRecord(
          "/,' *** ERROR P53 *** TWO PRESSURE LEVELS FOR STREAM ',I2,"
          "/,18X,' DIFFER BY LESS THAN 0.01 PERCENT.'",
          v.ref);
    case PropertyError::kSaturationPointsTooClose:
      // The first two integers are the pressure levels, and the two reals are their temperatures
      // in kelvin, in the same order. `point_label` says which kind of point is meant and is used
      // by no other error.
      return FormatRecord(
          "/,' *** ERROR P54 *** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,' FOR STREAM ',I2,',',"
          "/,18X,F8.2,' AND',F8.2,A,': THESE ARE IMPLAUSIBLY CLOSE'",
          point_label, v.ints[0], v.ints[1], v.ref, units.Temperature(v.reals[0]), units.Temperature(v.reals[1]),
          units.temperature_label());
  }
  // Reached only by a value that has no case above.
  return {};
}

// NOLINTNEXTLINE(readability-function-size): a table of wordings.
std::string PropertyMessageText(PropertyWarning warning, const PropertyMessageValues& v, const MessageUnits& units,
                                std::string_view point_label) {
  // Warnings have a numbering of their own: ERROR P12 and WARNING P12 are different messages, told
  // apart by the word before the number.
  switch (warning) {
    case PropertyWarning::kStreamLineNotRecognised:
      return FormatRecord(
          "/,' ** WARNING P1 ** LINE ',I3,' SET ',I2,' OF STREAM DATA.',"
          "/,17X,' LINE NOT RECOGNISED: DATA IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kComponentLineNotRecognised:
      return FormatRecord(
          "/,' ** WARNING P2 ** LINE ',I3,', IN  SET ',I2,'  OF COMPONENT DATA.',"
          "/,17X,' LINE NOT RECOGNISED: DATA IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kChangeItemNotRecognised:
      // The item is printed in exponent form, since an unrecognised number may be of any size.
      return FormatRecord(
          "/,' ** WARNING P3 ** CHANGE DATA LINE ',I3,', IN SET ',I2,' FOR COMP OR STRE DATA.',"
          "/,17X,' DATA ITEM (',E10.3,') NOT RECOGNISED: REST OF LINE IGNORED.'",
          v.ref, v.ints[0], v.value);
    case PropertyWarning::kTooManyStreamSets:
      // In this message and the next two `ref` is a count, namely how often the line has been
      // input so far, and the first integer is the limit.
      return FormatRecord(
          "/,' ** WARNING P4 ** LINE 301/302  (NEW STREAM) NOW INPUT ',I2,' TIMES.',"
          "/,17X,' MAX. PERMITTED IS',I3,'. SOME STREAM DATA INPUT IS IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kTooManyComponentSets:
      return FormatRecord(
          "/,' ** WARNING P5 ** LINE 401 COMP  NOW INPUT',I3,' TIMES.',"
          "/,17X,' MAX. PERMITTED IS',I3,'. SOME COMPONENT DATA INPUT IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kTooManyLines441:
      return FormatRecord(
          "/,' ** WARNING P6 ** LINE 441  NOW INPUT ',I2,' TIMES.',"
          "/,17X,' MAXIMUM PERMITTED IS',I3,'. FURTHER SUCH INPUT DATA ARE IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kSingleComponentStream:
      // The first integer is the number of components for which the old style data were given, not
      // a data set.
      return FormatRecord(
          "/,' ** WARNING P7 ** STREAM ',I2,' IS A SINGLE COMPONENT.',"
          "/,17X,' OLD STYLE DATA IN THE INPUT FOR ',I2,' COMPONENTS MAY BE IGNORED.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kUnlikelyConstantReset:
      return UnlikelyConstantText(v);
    case PropertyWarning::kLatentHeatsRevised:
      return FormatRecord(
          "/,' ** WARNING P13 ** SET',I2,' OF COMPONENT DATA: ENTHALPY/SP.HEAT AND LATENT HEAT',"
          "/,18X,' ARE INCONSISTENT. LATENT HEATS HAVE BEEN REVISED'",
          v.ref);
    case PropertyWarning::kDataSourceReset:
      return FormatRecord(
          "/,' ** WARNING P14 ** STREAM DATA SET',I2,': DATA SOURCE (LINE 302 ITEM 4)',"
          "/,18X,' NOT COMPATIBLE WITH OTHER DATA INPUT: - RESET TO',I2",
          v.ref, v.ints[0]);
    case PropertyWarning::kThxOverrideIgnored:
      return FormatRecord(
          "/,' ** WARNING P15 ** T-H-X OVERIDE FOR STREAM',I2,' (STREAM DATA SET',I2,') HAVE BEEN',"
          "/,18X,' IGNORED, BECAUSE T-H-X DATA IS ABSENT OR INADEQUATE'",
          v.ref, v.ints[0]);
    case PropertyWarning::kPhaseEnthalpiesMissing:
      // The total is added up here from its parts: 2 liquid and 1 vapour values are reported as 3
      // missing. The caller passes the parts only.
      return FormatRecord(
          "/,' ** WARNING P16 ** STREAM',I2,':',I3,' PHASE ENTHALPIES ARE MISSING (',I2,' LIQ.,',I2,' VAP.)',"
          "/,18X,' INPUT IS IGNORED AND ALL PHASE ENTHALPIES ESTIMATED.'",
          v.ref, v.ints[0] + v.ints[1], v.ints[0], v.ints[1]);
    case PropertyWarning::kMolecularWeightsMissing:
      // Filled like P16, but the consequence differs: only the omitted values are estimated, while
      // P16 discards the phase enthalpies that were input.
      return FormatRecord(
          "/,' ** WARNING P17 ** STREAM',I2,':',I3,' MOL.WEIGHTS ARE MISSING (',I2,' LIQ.,',I2,' VAP.)',"
          "/,18X,' OMITTED VALUES WILL BE ESTIMATED.'",
          v.ref, v.ints[0] + v.ints[1], v.ints[0], v.ints[1]);
    case PropertyWarning::kPhaseCompositionSum:
      // `value` is the temperature in kelvin, shown on both scales, and the first real is the sum
      // of the fractions. The text names the phase and needs a blank on either side, because the
      // format adds none.
      return FormatRecord(
          "/,' ** WARNING P18 ** STREAM',I2,A,'PHASE COMPOSITION AT',F7.2,' C /',F7.2,' F SUMS TO',"
          "/,10X,F13.3,' : FRACTIONS WILL BE NORMALISED TO UNITY.'",
          v.ref, v.text, Celsius(v.value), Fahrenheit(v.value), v.reals[0]);
    case PropertyWarning::kMolecularWeightConflict:
      // The order of the reals matters: the molecular weight from the input comes first, the
      // calculated one second. The message says that the first is used.
      return FormatRecord(
          "/,' ** WARNING P19 ** STREAM',I2,A,'MOL.WT. INPUT AT AT',F7.2,' C /',F7.2,' F IS',F6.1,"
          "/,18X,' MOL.WT. CALCULATED FROM COMPOSITION IS',F6.1,' : INPUT IS USED.'",
          v.ref, v.text, Celsius(v.value), Fahrenheit(v.value), v.reals[0], v.reals[1]);
    case PropertyWarning::kPhaseComponentCount:
      // Takes three integers, in the order specified, found in the input, and valid.
      return FormatRecord(
          "/,' ** WARNING P20 ** STREAM',I2,' COMPONENTS FOR PHASE COMPOSITIONS:',I3,' SPECIFIED.',"
          "/,18X,' INPUT SHOWS',I3,' OF WHICH',I3,' IS/ARE VALID.'",
          v.ref, v.ints[0], v.ints[1], v.ints[2]);
    case PropertyWarning::kUnlikelyCompressibility:
      // `value` is a pressure in pascal here and in the next three messages, shown in bar and
      // psia. The reals are the compressibility and the molecular weight on which it rests.
      return FormatRecord(
          "/,' ** WARNING P21 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA, COMPRESSIBILITY=',F6.2,"
          "/,18X,' BASED ON VAPOUR DENSITY AT THE DEW PT, AND MOL.WT=',F7.1",
          v.ref, Bar(v.value), Psia(v.value), v.reals[0], v.reals[1]);
    case PropertyWarning::kMolecularWeightsUnreliable:
      return FormatRecord(
          "/,' ** WARNING P22 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA,',"
          "/,18X,' ESTIMATED MOLECULAR WEIGHTS ARE UNRELIABLE'",
          v.ref, Bar(v.value), Psia(v.value));
    case PropertyWarning::kPseudoComponentsUnreliable:
      return FormatRecord(
          "/,' ** WARNING P23 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA. ESTIMATED MOLECULAR',"
          "/,18X,' WEIGHTS OF CONDENSIBLE AND INCONDENSIBLE ARE UNRELIABLE'",
          v.ref, Bar(v.value), Psia(v.value));
    case PropertyWarning::kQualityFalls:
      return FormatRecord(
          "/,' ** WARNING P24 ** STREAM',I2,' AT',F7.3,' BAR /',F7.2,' PSIA.  RETROGRADE EFFECT',"
          "/,18X,' OR INPUT ERROR: QUALITY GOES DOWN AS TEMPERATURE GOES UP'",
          v.ref, Bar(v.value), Psia(v.value));
    case PropertyWarning::kTooManyNel40Components:
      // The two integers are the first and last data sets of a range, not a count.
      return FormatRecord(
          "/,' ** WARNING P31 ** STREAM',I2,' CONTAINS MORE THAN 20 NEL40 COMPONENTS',"
          "/,18X,' (COMPONENT DATA SETS',I2,' TO ',I2,'). ZOLT MIXING RULES USED'",
          v.ref, v.ints[0], v.ints[1]);
    case PropertyWarning::kNonNel40Component:
      return FormatRecord(
          "/,' ** WARNING P32 ** STREAM',I2,' CONTAINS A NON-NEL40 COMPONENT (DATA SET ',I2,').',"
          "/,18X,' ZOLT MIXING RULES USED'",
          v.ref, v.ints[0]);
    case PropertyWarning::kCouldBeIncondensable:
      // `ref` is a component code, and the text names where it belongs. The unit is a single
      // letter because its field, A1, has room for one character; a label such as " C " would not
      // fit.
      return FormatRecord(
          "/,' ** WARNING P33 ** COMPONENT (',A,' CODE',I3,' ) COULD BE SET AS AN INCONDENSIBLE.',"
          "/,18X,' TEMPERATURE RANGE IS WELL ABOVE CRITICAL POINT',F6.1,A1",
          v.text, v.ref, units.Temperature(v.value), units.temperature_letter());
    case PropertyWarning::kExtrapolatedNel40Data:
      return FormatRecord(
          "/,' ** WARNING P34 ** EXTRAPOLATED DATA FROM NEL40:',"
          "/,18X,' COMPONENT CODE',I3,' (SET',I2,' OF COMPONENT DATA)'",
          v.ref, v.ints[0]);
    case PropertyWarning::kNel40PropertyWarning:
      return FormatRecord(
          "/,' ** WARNING P35 ** PROPERTY WARNING FROM NEL40:',"
          "/,18X,' STREAM',I2,'  (SET',I2,' OF STREAM DATA)'",
          v.ref, v.ints[0]);
    case PropertyWarning::kZoltMixingRulesUsed:
      return FormatRecord(
          "/,' ** WARNING P36 ** ZOLT MIXING RULES USED FOR STREAM',I2,' (SET',I2,' OF STREAM DATA)',"
          "/,18X,' TO AVOID POSSIBLE PROBLEMS WITH NEL40 MIXING RULES'",
          v.ref, v.ints[0]);
    case PropertyWarning::kLimitSetToBoilingPoint:
      // `value` is the new limit in kelvin; both scales are printed, whatever the run's units.
      return FormatRecord(
          "/,' ** WARNING P37 ** STREAM',I2,' IS A PURE LIQUID FROM NEL40. THE UPPER TEMP.LIMIT',"
          "/,18X,' HAS BEEN SET TO NEAR THE BOILING POINT',F6.1,'C /',F6.1,'F'",
          v.ref, Celsius(v.value), Fahrenheit(v.value));
    case PropertyWarning::kInterpolationError:
      // `value` is a temperature difference, so it is only scaled by 1.8: 0.5 K is 0.9 F.
      // Fahrenheit would shift it by the zero points of the scales as well.
      return FormatRecord(
          "/,' ** WARNING P38 ** FOR STREAM',I2,' (SET',I2,' OF STREAM DATA) THE ESTIMATED',"
          "/,18X,' MEAN ERROR IN INTERPOLATING T-H DATA IS',F5.1,'K /',F5.1,'F.'",
          v.ref, v.ints[0], v.value, 1.8 * v.value);
    case PropertyWarning::kNonPpdsComponent:
      // The new data source, 3, is part of the wording and not an argument, so a change of that
      // reset has to be made in this text too.
      return FormatRecord(
          "/,' ** WARNING P41 ** STREAM',I2,' CONTAINS A NON-PPDS COMPONENT (COMP NO. ',I2,').',"
          "/,18X,' STREAM DATA SOURCE RESET = 3 (ZOLT VLE + MIXING RULES)'",
          v.ref, v.ints[0]);
    case PropertyWarning::kVleMethodReset:
      // Both the rejected method, 0, and its replacement, 1, are fixed in the wording.
      return FormatRecord(
          "/,' ** WARNING P43 ** STREAM',I2,' (DATA SET ',I2,'):  VLE METHOD  0  IS NOT VALID.',"
          "/,18X,' VLE METHOD RESET TO  1  (R.K.S)'",
          v.ref, v.ints[0]);
    case PropertyWarning::kPhaseTakenFromComponents:
      // The first integer serves for two statements: the phase shared by the components and the
      // one now given to the stream.
      return FormatRecord(
          "/,' ** WARNING P51 ** ALL COMPONENT DATA FOR STREAM',I2,' HAVE PHASE =',I2,':',"
          "/,18X,' STREAM PHASE RESET TO SAME VALUE.'",
          v.ref, v.ints[0]);
    case PropertyWarning::kPhaseTakenFromData:
      return FormatRecord(
          "/,' ** WARNING P52 ** PROPERTY DATA FOR STREAM',I2,' INPUT FOR ONE PHASE ONLY:',"
          "/,18X,' STREAM PHASE RESET TO',I2",
          v.ref, v.ints[0]);
    case PropertyWarning::kDefaultSurfaceTension:
      // The default is passed as a whole number of dyne/cm and printed without conversion.
      return FormatRecord(
          "/,' ** WARNING P53 ** NO SURFACE TENSION DATA INPUT FOR STREAM',I2,"
          "/,18X,' A DEFAULT VALUE OF',I4,' dyne/cm WILL BE USED IF NEEDED'",
          v.ref, v.ints[0]);
    case PropertyWarning::kPressureFarFromData:
      return PressureFarFromDataText(v);
    case PropertyWarning::kMixedPhaseLevels:
      return FormatRecord(
          "/,' ** WARNING P55 ** STREAM',I2,' SOME PRESSURE LEVELS ARE TWO PHASE, OTHERS ARE',"
          "/,18X,' SINGLE PHASE.  INPUT TWO PHASE T-H-X DATA AT ALL PRESSURES'",
          v.ref);
    case PropertyWarning::kSaturationLineReset:
      // `ref` is a component data set here, whereas the neighbouring messages pass a stream.
      return FormatRecord(
          "/,' ** WARNING P56 ** SET',I2,' OF COMPONENT DATA: SATURATION LINE TEMPS AND/OR',"
          "/,18X,'VAPOUR PRESSURES HAVE BEEN RESET TO GIVE A PLAUSIBLE GRADIENT'",
          v.ref);
    case PropertyWarning::kSaturationPointsReversed:
      // Takes the same values as error P54, with the temperatures in the order of their levels,
      // and prints them in the run's units. No other warning uses `point_label`.
      return FormatRecord(
          "/,' ** WARNING P57 ** ',A,' POINTS AT PRESSURE LEVELS',I2,' AND',I2,' FOR STREAM ',I2,',',"
          "/,18X,F8.2,',',F8.2,A,': LOWER TEMPERATURE AT HIGHER PRESSURE'",
          point_label, v.ints[0], v.ints[1], v.ref, units.Temperature(v.reals[0]), units.Temperature(v.reals[1]),
          units.temperature_label());
  }
  return {};
}

// Notices print no temperatures or pressures, so this overload needs neither units nor a point
// label.
std::string PropertyMessageText(PackageNotice notice, const PropertyMessageValues& v) {
  // Held in 30 characters to match the A30 fields of the two closing notices.
  constexpr FixedText<30> kPackageName = GetPropertyPackageIdent().long_name;
  switch (notice) {
    case PackageNotice::kSuccessfulEnd:
      return FormatRecord(
          "/,' *** ',A30,' SUCCESSFULLY TERMINATED ',"
          "/,/,1X,78('=')",
          kPackageName);
    case PackageNotice::kFatalEnd:
      return FormatRecord(
          "/,' *** EXECUTION OF ',A30,' TERMINATED BECAUSE OF FATAL ERRORS',"
          "/,/,1X,78('=')",
          kPackageName);
    case PackageNotice::kBeforeThxOverride:
      return BeforeThxOverrideText(v);
    case PackageNotice::kAfterThxOverride:
      // The frame is 39 pairs of characters, 78 columns, as wide as the rule under the closing
      // notices. This notice prints whatever THX code it is given, while the one before the change
      // appears only for codes with a wording.
      return FormatRecord(
          "/,1X,39('=*'),"
          "/,/,' *** STREAM DATA SET',I2,' HAS BEEN MODIFIED IN ACCORDANCE WITH THX CODE =',I2,"
          "/,'     THE CALCULATED PROPERTIES ARE NOW AS GIVEN BELOW.',"
          "/,/,1X,39('=*')",
          v.ref, v.ints[0]);
    case PackageNotice::kHeatLoadConverted:
      // The roles are the other way round from P15: the first integer is the stream and `ref` the
      // stream data set. Passing them in the usual order would exchange the two numbers in the
      // text.
      return FormatRecord(
          "/,' *** STREAM',I2,' (STREAM DATA SET',I2,') HAS A FLOWRATE SPECIFED WITH THE PROPERTIES',"
          "/,'     INPUT.  HEAT LOAD INPUT ASSUMED, AND CONVERTED TO SPECIFIC ENTHALPIES'",
          v.ints[0], v.ref);
  }
  return {};
}

}  // namespace plate
