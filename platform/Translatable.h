#pragma once

// Marks a text of code without Qt that a window shows, for the translators: the text itself is
// unchanged (the command line and the trace print it as it is), and the window translates it
// with QCoreApplication::translate(context, text) when it shows it.
#define TARVISK_TRANSLATABLE(context, text) text
