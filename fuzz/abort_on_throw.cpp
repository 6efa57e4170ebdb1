#include <cstdlib>

// The linker sends every throw of the engine here; the sanitizer then prints where it came from.
extern "C" [[noreturn]] void __wrap___cxa_throw(void* /*exception*/, void* /*type*/, void (* /*destroy*/)(void*)) {
  std::abort();
}
