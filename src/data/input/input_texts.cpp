#include "data/input/input_texts.h"

#include <array>
#include <string_view>

namespace plate {
namespace {

constexpr std::array<std::string_view, 34> kEchoHeadings = {
    " ITEM NO, TITLE + 3 CARDS WITH TEXT ABOUT JOB, CLIENT, DATE, FLUIDS ETC.",
    "      OUTPUT   PHYS.PROP                UNITS:- 1=SI 2=BRITISH 3=METRIC",
    "       UNITS      OUTPUT            PHYS PROP:- 1=L/P 2=FILE 0,3=NONE",
    " OUTPUT FLAGS:-  0=NONE 1=OUTPUT",
    "  INPUT-DATA   HEAT-BALANCE  DETAILS   DESIGN-NOTE     VDU     PERF-DATA",
    " 0/0 FOULING    MATERIAL MAL-DISTRBN      MARGIN       CODE         CODE",
    "  -PORT CENTRE DISTANCE-       PLATE  COMPRESSED        PORT       PLATE",
    "      HORIZ.       VERT.   THICKNESS PLATE PITCH    DIAMETER       WIDTH",
    "     AREA OF   NUMBER OF     CHEVRON     CHEVRON",
    "    PLATE(S)      PLATES     ANGLE 1     ANGLE 2",
    "  STREAM NO.      NO. OF      NO. OF       INLET      OUTLET",
    "                CHANNELS      PASSES       POINT       POINT",
    "  STREAM NO.    NUMBER  OF  CHANNELS  IN  EACH  PASS",
    "                  PASS 1      PASS 2      PASS 3     PASS 4       PASS 5",
    "   PLATE NAME                      PLATE MANUFACTURER/DATABANK",
    "      DOUBLE   PERF.DATA",
    "     BANKING      METHOD",
    "     THERMAL",
    "CONDUCTICITY",
    "       PLATE",
    "          NO.",
    "    REYNOLDS    FRICTION   COLBURN J    REYNOLDS    FRICTION   COLBURN J",
    "      NUMBER      FACTOR      FACTOR      NUMBER      FACTOR      FACTOR",
    "  STREAM NO.   MASS FLOW       INLET      OUTLET   MASS/MOLE",
    "                    RATE     QUALITY     QUALITY    COMPOSN.",
    "  MASS FLOWS OR FRACTIONS",
    "  (COMPONENTS IN STREAM, IN ORDER)",
    "       INLET      OUTLET       INLET    PRESSURE     FOULING",
    "       TEMP.       TEMP.    PRESSURE        DROP      FACTOR",
    "   HEAT LOAD     BALANCE                              METHOD",
    "      LIQUID     2-PHASE      VAPOR",
    "   H.T.COEFF   H.T.COEFF   H.T.COEFF",
    "     MAXIMUM    0/0 PORT     MINIMUM     MAXIMUM",
    "   HEAT FLUX  PRESS.DROP    VELOCITY    VELOCITY",
};

}  // namespace

FixedText<72> EchoHeading(Int number) { return FixedText<72>(kEchoHeadings.at(number - 1)); }

}  // namespace plate
