// A session manager of the smallest kind, for the tests in real windows: it
// lets clients register and, when the line "end" comes on standard input, ends
// the session as a desktop's logout does: SaveYourself with shutdown to every
// client, Die to each once it has said it is done. It prints the address
// clients find it by (for SESSION_MANAGER) first, then "registered" for every
// client that joins, "saved" for every client done saving and "closed" for
// every client gone, and ends when the
// session has ended and its last client is gone.
//
// Its ICE sockets live under /tmp/.ICE-unix; the ones it made are removed
// when it ends, by SIGTERM too.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Client {
  SmsConn conn = nullptr;
  IceConn ice = nullptr;
  bool registered = false;
};

std::vector<Client*> clients;
std::vector<IceConn> connections;
bool ending = false;
volatile std::sig_atomic_t stopped = 0;  // SIGTERM: a test that failed ends us

void OnTerm(int) { stopped = 1; }

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer data, char* previousId) {
  auto* client = static_cast<Client*>(data);
  char* id = SmsGenerateClientID(conn);
  SmsRegisterClientReply(conn, id ? id : const_cast<char*>("kavlor-test-client"));
  std::free(id);
  std::free(previousId);
  client->registered = true;
  Say("registered");
  return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int) { SmsInteract(conn); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void SaveYourselfDone(SmsConn conn, SmPointer, Bool) {
  Say("saved");
  if (ending) SmsDie(conn);
}

void CloseConnection(SmsConn conn, SmPointer data, int count, char** reasons) {
  auto* client = static_cast<Client*>(data);
  SmFreeReasons(count, reasons);
  IceConn ice = SmsGetIceConnection(conn);
  SmsCleanUp(conn);
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
  clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
  delete client;
  Say("closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  auto* client = new Client{conn, SmsGetIceConnection(conn)};
  clients.push_back(client);
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
          SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
          SmsGetPropertiesProcMask;
  callbacks->register_client = {RegisterClient, client};
  callbacks->interact_request = {InteractRequest, client};
  callbacks->interact_done = {InteractDone, client};
  callbacks->save_yourself_request = {SaveYourselfRequest, client};
  callbacks->save_yourself_phase2_request = {SaveYourselfPhase2Request, client};
  callbacks->save_yourself_done = {SaveYourselfDone, client};
  callbacks->close_connection = {CloseConnection, client};
  callbacks->set_properties = {SetProperties, client};
  callbacks->delete_properties = {DeleteProperties, client};
  callbacks->get_properties = {GetProperties, client};
  return 1;
}

// The test's clients carry no ICE cookie: a client on this machine's own
// sockets is let in, none over the network.
Bool AnyHost(char* hostName) {
  const std::string host = hostName ? hostName : "";  // ICE's own string: it frees it
  return host.rfind("local/", 0) == 0 || host.rfind("unix/", 0) == 0;
}

void Watch(IceConn ice, IcePointer, Bool opening, IcePointer*) {
  if (opening)
    connections.push_back(ice);
  else
    connections.erase(std::remove(connections.begin(), connections.end(), ice), connections.end());
}

// The socket files of the local transports in a network id list.
std::vector<std::string> SocketFiles(const std::string& ids) {
  std::vector<std::string> files;
  std::size_t start = 0;
  while (start < ids.size()) {
    std::size_t end = ids.find(',', start);
    if (end == std::string::npos) end = ids.size();
    const std::string id = ids.substr(start, end - start);
    if (id.rfind("local/", 0) == 0 || id.rfind("unix/", 0) == 0)
      if (const std::size_t colon = id.find(':'); colon != std::string::npos)
        files.push_back(id.substr(colon + 1));
    start = end + 1;
  }
  return files;
}

}  // namespace

int main() {
  char error[256] = "";
  if (!SmsInitialize("kavlor-test", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
    std::fprintf(stderr, "session_manager: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "session_manager: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AnyHost);
  IceAddConnectionWatch(Watch, nullptr);
  char* ids = IceComposeNetworkIdList(count, listeners);
  const std::vector<std::string> sockets = SocketFiles(ids);
  Say(ids);
  std::free(ids);

  struct sigaction action {};
  action.sa_handler = OnTerm;
  sigaction(SIGTERM, &action, nullptr);  // no SA_RESTART: poll returns
  bool input = true;
  while (!(ending && clients.empty()) && !stopped) {
    std::vector<pollfd> fds;
    if (input) fds.push_back({STDIN_FILENO, POLLIN, 0});
    for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    const std::vector<IceConn> open = connections;
    for (IceConn ice : open) fds.push_back({IceConnectionNumber(ice), POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) continue;
    std::size_t k = 0;
    if (input && (fds[k++].revents & (POLLIN | POLLHUP))) {
      char line[64];
      if (!std::fgets(line, sizeof line, stdin)) {
        input = false;
      } else if (std::strncmp(line, "end", 3) == 0) {
        ending = true;
        for (Client* client : clients)
          if (client->registered) SmsSaveYourself(client->conn, SmSaveBoth, True, SmInteractStyleAny, False);
      }
    }
    for (int i = 0; i < count; ++i, ++k) {
      if (!(fds[k].revents & POLLIN)) continue;
      IceAcceptStatus status;
      IceConn ice = IceAcceptConnection(listeners[i], &status);
      if (!ice) continue;
      IceConnectStatus state;
      while ((state = IceConnectionStatus(ice)) == IceConnectPending)
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) break;
      if (state != IceConnectAccepted) IceCloseConnection(ice);
    }
    for (IceConn ice : open) {
      if (!(fds[k++].revents & (POLLIN | POLLHUP))) continue;
      if (std::find(connections.begin(), connections.end(), ice) == connections.end()) continue;
      if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) {
        // Gone without closing its session: it is gone all the same.
        for (Client* client : clients)
          if (client->ice == ice) {
            SmsCleanUp(client->conn);
            clients.erase(std::find(clients.begin(), clients.end(), client));
            delete client;
            Say("closed");
            break;
          }
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
      }
    }
  }
  IceFreeListenObjs(count, listeners);
  for (const std::string& file : sockets) unlink(file.c_str());
  return 0;
}
