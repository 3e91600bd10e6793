# Precompiled headers for the targets with many files that include the same heavy headers (Qt's
# widgets, GoogleTest): each such target compiles them once instead of once a file. Switch them off
# with -DTARVISK_PRECOMPILE=OFF (for example to check that every file includes what it uses).
option(TARVISK_PRECOMPILE "Precompile the heavy headers of the larger targets" ON)

# tarvisk_precompile(<target> [GTEST]): the standard library's and Qt Widgets' most used headers,
# and with GTEST GoogleTest's, precompiled for <target>.
function(tarvisk_precompile target)
  if(NOT TARVISK_PRECOMPILE)
    return()
  endif()
  cmake_parse_arguments(ARG "GTEST" "" "" ${ARGN})
  set(headers <algorithm> <functional> <memory> <string> <vector> <QApplication> <QLabel>
              <QMenu> <QPushButton> <QString> <QTimer> <QWidget>)
  if(ARG_GTEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
