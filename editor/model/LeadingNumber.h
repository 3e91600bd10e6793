#pragma once

#include <string_view>

namespace editor {

// The number at the start of a cell or edit text: leading white space is skipped, an optional
// sign is taken, then the leading decimal digits; whatever follows them is ignored. A text
// without digits there (an empty one included) gives 0. Held within the range of int.
int LeadingNumber(std::string_view text);

}  // namespace editor
