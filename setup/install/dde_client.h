#pragma once
// TDDE: the small DDE client Setup talks to Program Manager with. Every
// failure raises ESetupError with the user's text; handles are plain values the
// caller keeps and gives back.

#include <cstdint>
#include <string>

#include "runtime/win32/dde.h"

namespace setup {

class TDDE {
 public:
  explicit TDDE(rt::Dde& dde);  // a client-only instance
  ~TDDE();
  TDDE(const TDDE&) = delete;
  TDDE& operator=(const TDDE&) = delete;

  rt::HSZ CreateStringHandle(const std::string& text);
  void FreeStringHandle(rt::HSZ& handle);  // and sets it to 0
  rt::HCONV Connect(rt::HSZ service, rt::HSZ topic);
  void Disconnect(rt::HCONV& conversation);  // and sets it to 0
  // True when Program Manager carried the command out; false only when it
  // did not and `ignoreNotProcessed` says that is no error.
  bool Execute(rt::HCONV conversation, const std::string& command, bool ignoreNotProcessed);

  struct Data {
    rt::HDDEDATA handle = 0;
    const std::uint8_t* bytes = nullptr;
    rt::DWORD size = 0;
  };
  Data Request(rt::HCONV conversation, rt::HSZ item, rt::UINT format);
  void Unaccess(rt::HDDEDATA data);

  static constexpr rt::DWORD kTimeout = 7500;  // ms, for execute and request

 private:
  rt::Dde& dde_;
  rt::DWORD instance_ = 0;
};

}  // namespace setup
