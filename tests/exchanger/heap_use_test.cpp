#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "support/test_exchanger.h"

namespace {
std::size_t allocations = 0;
}  // namespace

// These replace the allocation functions of the whole test program. They are kept out of line, or the compiler would
// take the pairing of operator new with free for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace plate {
namespace {

using namespace testing_support;

TEST(Rating, AllocatesNothingWithOneStreamCondensingAndTheOtherBoiling) {
  const std::size_t at_start = allocations;
  TestExchanger exchanger;
  ASSERT_GT(allocations, at_start);
  AddWaterAndSteam(exchanger.engine.properties, 1, kWaterAt10Bar);
  AddWaterAndSteam(exchanger.engine.properties, 2, kWaterAt1Bar);
  exchanger.streams.arMassFlowRate = {0.5, 0.5};
  exchanger.SetInlet(1, FlashKind::kTemperature, 470.0);
  exchanger.SetInlet(2, FlashKind::kTemperature, 350.0);
  exchanger.Route({1, 1}, {1, 4}, 10, 10);

  const std::size_t before = allocations;
  exchanger.Check(1.05e6);
  exchanger.control.FlowDistributionCalcs = FlowDistribution::kOn;
  exchanger.Simulate(5e5);
  EXPECT_EQ(allocations, before);
  EXPECT_EQ(exchanger.counts.errors, 0);
}

}  // namespace
}  // namespace plate
