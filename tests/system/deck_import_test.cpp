/*
 * Imports a deck that names its cold stream first, then rates it once in the engine that imported
 * it and once as case text built from the imported values. Equal results show that the values
 * handed to the host carry the whole case.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

// Constant specific heats of 2 and 4 kJ/kg K: 10 kg/s cooled by 30 K balance 15 kg/s heated by 10 K, at 600 kW.
constexpr const char* kColdStreamFirst = R"(START VOND  FREE  L0 CHECK
301 S    S OIL
302 2 0 0 1
311 50
312 850
313 2
314 3
315 0.13
301 S    S WATER
302 1 0 0 1
311 25
312 997
313 4
314 0.9
315 0.6
201 PROC B
202 1 119049.6
204 68 86 58 14.5
201 PROC B
202 2 79366.4
204 176 122 58 14.5
101 GEOM S
102 250 900 0.6 3.6 150 420
103 0.378 1 45
111 1 15 1 1 4
111 2 15 1 4 1
EXEC
)";

TEST(DeckImport, ADeckWithTheColdStreamFirstRatesAlikeDirectlyAndThroughTheHost) {
  const ScratchFolder folder;
  CPlateEngine engine;
  host::HostValues imported(host::InputKeys());
  const std::string path = folder.Write("cooler.deck", kColdStreamFirst);
  engine.ImportDXI(path.c_str(), imported.scalars(), imported.arrays());
  EXPECT_EQ(imported.Number("StreamWasSwapped", 1), 1.0);
  // The 850 kg/m3 belong to the oil, stream 2 of the deck, so finding them in element 1 shows that
  // the properties moved with the stream.
  EXPECT_EQ(imported.Number("LiquidDensity", 1), 850.0);

  Outcome direct = Execute(engine);
  ASSERT_TRUE(direct.succeeded);
  EXPECT_NEAR(direct("TotalHeatExchanged"), 600e3, 60.0);
  Outcome handed_back = RunCase(TextOf(imported));
  EXPECT_EQ(TextOf(handed_back.results), TextOf(direct.results));
  // The import must leave the deck as it was.
  EXPECT_EQ(folder.Read("cooler.deck"), kColdStreamFirst);
}

}  // namespace
}  // namespace plate::testing_support
