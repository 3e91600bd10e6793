#pragma once

#include <string>
#include <string_view>

#include "editor/formats/ClfFile.h"
#include "editor/model/ChannelList.h"
#include "platform/TextFile.h"

namespace fuzzsupport {

// The editor's channel list, saved and loaded through the text-mode file as the File menu does it.
struct ChannelListTables {
  editor::ChannelList list;

  // The bytes "File > Save" writes.
  std::string Save() const { return platform::ToTextMode(editor::WriteChannelList(list)); }
  // "File > Load" of a file holding `raw`: how far it got.
  editor::ClfRead Load(std::string_view raw) {
    return editor::ReadChannelList(platform::FromTextMode(raw), list);
  }
};

}  // namespace fuzzsupport
