/*
 * Expands and runs the script's programs one after another. A failed start costs a message and
 * nothing more: no error is raised to the caller.
 */
#include "setup/install/run_records.h"

#include "runtime/win32/process.h"
#include "setup/script/constants.h"

#include "runtime/forbidden.h"

namespace setup {

void RunPrograms(rt::Machine& machine, rt::MessageBoxService& messages, const TSetupState& state,
                 const std::vector<TScriptRunRecord>& runs, const std::function<void()>& dispatch) {
  for (const TScriptRunRecord& run : runs) {
    const std::string commandLine = QuoteIfBlank(ExpandConstants(run.runFile, state.Folders())) + " " +
                                    ExpandConstants(run.runParameters, state.Folders());
    rt::ProcessInformation process;
    if (!rt::CreateProcess(machine, commandLine, "", process)) {
      // Read at once, before the message box can make calls that change the last error.
      const rt::DWORD error = machine.GetLastError();
      ShowSetupMessage(messages,
                       "Unable to execute file:\r\n" + commandLine + "\r\n\r\nError #" +
                           std::to_string(error) + ": " + rt::SystemErrorText(error),
                       "", mkCriticalError, rt::MsgButtons::Ok);
      continue;
    }
    // Bit 0 set means the next program starts without waiting for this one. An empty `dispatch` is
    // replaced by a function that does nothing, since calling an empty std::function throws.
    if (!(run.runFlags & 1))
      rt::WaitForProcess(
          process, dispatch ? dispatch : [] {});
  }
}

}  // namespace setup
