// Takes any bytes as a keyword deck: imports it, runs it, and runs it again from the values that the host received.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checked_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plate;
  const std::string_view deck(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::Folder().Write("fuzz.deck", deck);

  CPlateEngine engine;
  host::HostValues inputs(host::InputKeys());
  engine.ImportDXI(path.c_str(), inputs.scalars(), inputs.arrays());
  fuzz::ExecuteAndCheck(engine);
  if (fuzz::Folder().Read("fuzz.deck") != deck) fuzz::Fail("the deck was changed");

  engine.TransferData(inputs.scalars(), inputs.arrays());
  fuzz::ExecuteAndCheck(engine);
  return 0;
}
