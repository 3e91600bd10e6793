#pragma once

// Texts of the Qt-free layers that the windows show, translated as they are shown: the grid's
// column headers, the line of an empty memory, and the memory numbers' column. The layers below
// keep their English texts for the command line and the files.

#include <QCoreApplication>
#include <QString>

#include "editor/model/ChannelList.h"
#include "editor/model/ChannelTexts.h"
#include "editor/model/ListDifferences.h"
#include "platform/Latin1.h"

namespace editor {

// The header of a grid column (ChannelTexts.h's kColumnHeaders).
inline QString ColumnHeader(int column) {
  return QCoreApplication::translate("ChannelColumns", kColumnHeaders[column]);
}

// A memory as one line (MemoryLine), "Empty" in the user's language.
inline QString ShownMemoryLine(const ChannelList& list, int memory) {
  if (!list.Memory(memory).filled)
    return QCoreApplication::translate("ListDifferences", kEmptyMemoryLine);
  return platform::ToQString(MemoryLine(list, memory));
}

// What the grid's "Memory" column shows for memory n: its number, and "Empty" after it for an
// empty memory.
inline QString ShownMemoryText(const ChannelList& list, int memory) {
  const QString number = platform::ToQString(MemoryText(memory));
  if (list.Memory(memory).filled) return number;
  //: The grid's memory column for an empty memory: %1 is the memory's number.
  return QCoreApplication::translate("ChannelColumns", "%1  Empty").arg(number);
}

}  // namespace editor
