#pragma once
// Setup's errors carry the text the user sees; each installation step catches
// them and offers Retry, Ignore or Abort. EAbort is the silent one: a cancel
// that rolls back without a message.

#include <stdexcept>
#include <string>

namespace setup {

class ESetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EZlibError : public ESetupError {
 public:
  using ESetupError::ESetupError;
};

// Bad or mismatching data.
class EZlibDataError : public EZlibError {
 public:
  using EZlibError::EZlibError;
};

// The decompressor reported a state it should never be in.
class EZlibInternalError : public EZlibError {
 public:
  using EZlibError::EZlibError;
};

class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace setup
