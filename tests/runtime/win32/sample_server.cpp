// A tiny shared library with the two registration entries, for the tests of
// library loading: each call appends a line to the file $KAVLOR_SAMPLE_LOG and
// answers $KAVLOR_SAMPLE_RESULT (0 when unset).

#include <cstdio>
#include <cstdlib>

namespace {

int Record(const char* what) {
  if (const char* log = std::getenv("KAVLOR_SAMPLE_LOG")) {
    if (std::FILE* file = std::fopen(log, "a")) {
      std::fprintf(file, "%s\n", what);
      std::fclose(file);
    }
  }
  const char* result = std::getenv("KAVLOR_SAMPLE_RESULT");
  return result ? std::atoi(result) : 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int DllRegisterServer() { return Record("register"); }
extern "C" __attribute__((visibility("default"))) int DllUnregisterServer() { return Record("unregister"); }
