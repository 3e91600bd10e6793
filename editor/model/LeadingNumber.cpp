/*
 * Turns the scanner's success-or-failure answer into a plain number, 0 on failure.
 */
#include "editor/model/LeadingNumber.h"

#include "platform/TextScanner.h"

namespace editor {

int LeadingNumber(std::string_view text) {
  int value = 0;
  return platform::TextScanner(text).Int(value) ? value : 0;
}

}  // namespace editor
