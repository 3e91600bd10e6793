#pragma once

// Marks a text of code without Qt that a window shows, for the translators: the text itself is
// unchanged (the command line and the trace print it as it is), and the window translates it
// with QCoreApplication::translate(context, text) when it shows it.
#define TARVISK_TRANSLATABLE(context, text) text

// The same for a text that counts something with %n ("%n fields, not %1"): the window translates
// it with the count (QCoreApplication::translate(context, text, nullptr, n)), in the form its
// language wants for it; the English singular goes with it in the code (platform::Counted).
#define TARVISK_TRANSLATABLE_N(context, text) text
