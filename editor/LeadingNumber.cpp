#include "editor/LeadingNumber.h"

#include "editor/TextScanner.h"

namespace editor {

int LeadingNumber(std::string_view text) {
  int value = 0;
  return TextScanner(text).Int(value) ? value : 0;
}

}  // namespace editor
