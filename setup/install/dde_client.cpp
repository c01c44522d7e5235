/*
 * Wraps one client-only DDEML instance, opened by the constructor and closed by the destructor. A
 * caller makes string handles, connects with them, runs commands or requests on the conversation,
 * and then gives the handles back while the object still lives. The calls that yield a handle, and
 * both transactions, turn a failure into ESetupError.
 */
#include "setup/install/dde_client.h"

#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// DdeInitialize wants a callback even from a client that serves nothing, so this one answers 0 to
// whatever arrives.
rt::HDDEDATA IgnoreEveryTransaction(rt::UINT, rt::UINT, rt::HCONV, rt::HSZ, rt::HSZ, rt::HDDEDATA,
                                    std::uintptr_t, std::uintptr_t) {
  return 0;
}

std::string WithCode(const char* text, rt::UINT code) {
  return std::string(text) + " (code: " + std::to_string(code) + ")";
}

}  // namespace

TDDE::TDDE(rt::Dde& dde) : dde_(dde) {
  const rt::UINT code = dde_.DdeInitialize(&instance_, IgnoreEveryTransaction, rt::APPCMD_CLIENTONLY, 0);
  if (code != rt::DMLERR_NO_ERROR) {
    // When a constructor throws, the destructor does not run, so a failed start is never followed
    // by DdeUninitialize.
    instance_ = 0;
    throw ESetupError(WithCode("DDE: Unable to initialize DDE", code));
  }
}

TDDE::~TDDE() {
  if (instance_ != 0) dde_.DdeUninitialize(instance_);
}

rt::HSZ TDDE::CreateStringHandle(const std::string& text) {
  const rt::HSZ handle = dde_.DdeCreateStringHandle(instance_, text.c_str(), rt::CP_WINANSI);
  if (handle == 0) throw ESetupError("DDE: Unable to create string handle");
  return handle;
}

void TDDE::FreeStringHandle(rt::HSZ& handle) {
  dde_.DdeFreeStringHandle(instance_, handle);
  handle = 0;
}

rt::HCONV TDDE::Connect(rt::HSZ service, rt::HSZ topic) {
  const rt::HCONV conversation = dde_.DdeConnect(instance_, service, topic, nullptr);
  if (conversation == 0)
    throw ESetupError(WithCode("DDE: Unable to establish DDE connection", dde_.DdeGetLastError(instance_)));
  return conversation;
}

void TDDE::Disconnect(rt::HCONV& conversation) {
  dde_.DdeDisconnect(conversation);
  conversation = 0;
}

bool TDDE::Execute(rt::HCONV conversation, const std::string& command, bool ignoreNotProcessed) {
  // The command travels as the transaction's data, and its length counts the closing null: a
  // command of 11 characters goes out as 12 bytes. Item and format have no part in an execute and
  // stay 0.
  dde_.DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(command.c_str()),
                            static_cast<rt::DWORD>(command.size() + 1), conversation, 0, 0, rt::XTYP_EXECUTE,
                            kTimeout, nullptr);
  // Only the instance's last error tells whether the command was carried out.
  const rt::UINT error = dde_.DdeGetLastError(instance_);
  if (error == rt::DMLERR_NO_ERROR) return true;
  // Here the server was reached but did not carry the command out, which a caller may choose to
  // accept. Other codes, a timeout included, throw even when ignoreNotProcessed is set.
  if (error == rt::DMLERR_NOTPROCESSED) {
    if (ignoreNotProcessed) return false;
    throw ESetupError("DDE: Command was not successful");
  }
  throw ESetupError(WithCode("DDE: Error during execute transaction", error));
}

TDDE::Data TDDE::Request(rt::HCONV conversation, rt::HSZ item, rt::UINT format) {
  Data data;
  data.handle =
      dde_.DdeClientTransaction(nullptr, 0, conversation, item, format, rt::XTYP_REQUEST, kTimeout, nullptr);
  if (data.handle == 0)
    throw ESetupError(WithCode("DDE: Error during request transaction", dde_.DdeGetLastError(instance_)));
  // The bytes belong to DDEML and are only lent: the caller must finish reading them before
  // passing data.handle to Unaccess.
  data.bytes = dde_.DdeAccessData(data.handle, &data.size);
  if (data.bytes == nullptr)
    throw ESetupError(WithCode("DDE: Error accessing data", dde_.DdeGetLastError(instance_)));
  return data;
}

void TDDE::Unaccess(rt::HDDEDATA data) { dde_.DdeUnaccessData(data); }

}  // namespace setup
