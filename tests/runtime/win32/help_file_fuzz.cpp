// The help file reader on hostile text: a help file or HelpFileError, never a
// crash; every topic of a file it reads can be found and shown.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/win32/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const rt::HelpFile file = rt::ParseHelpFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const rt::HelpTopic& topic : file.Topics()) {
      if (file.Find(topic.id) != &topic) std::abort();
      rt::TopicHtml(file, topic);
    }
    for (const rt::HelpIndexEntry& entry : file.Index())
      for (const std::string& id : entry.topicIds)
        if (!file.Find(id)) std::abort();
  } catch (const rt::HelpFileError&) {
  }
  return 0;
}
