#include <cstdlib>

// The linker sends every throw of the engine here; the sanitizer then prints where it came from.
extern "C" [[noreturn]] void __wrap___cxa_throw(void* /*exception*/, void* /*type*/, void (* /*destroy*/)(void*)) {
  std::abort();
}

// What the standard library throws is seen only when a handler of the engine takes it.
extern "C" [[noreturn]] void __wrap___cxa_begin_catch(void* /*exception*/) { std::abort(); }
