# The Debian package of the tool set: scripts/package.sh runs cpack on the build tree. The package
# holds what `cmake --install` installs, under /usr; its library dependencies come from
# dpkg-shlibdeps.

# CPack builds the tree's "preinstall" target before it installs; without this that would build
# everything (the tests and benchmarks as well). scripts/package.sh builds what the package holds
# (the target installables, data/) and nothing else. `cmake --install` never builds anyway.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TARVISK_PACKAGE_MAINTAINER "Tarvisk tools developers <developers@tarvisktools.org>"
    CACHE STRING "Maintainer field of the Debian package (name <e-mail>)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvisk-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvisk tools")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "PC tools for the Tarvisk handheld TV signal meter")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVISK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' icons are SVG, drawn by Qt's SVG plugins, which no program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The T/T2 module's firmware goes through lpc21isp, and the editor's import offers the transponder
# tables of dtv-scan-tables; everything else works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "lpc21isp, dtv-scan-tables")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary above it. It ends in a line end, which CPack drops.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The PC side of the Tarvisk handheld satellite and terrestrial TV signal meter,
connected by a serial line (a USB serial adapter or a built-in port):
 - chanedit: the channel list editor (the meter's channel memories and
   satellite names; .clf channel list files)
 - fwsend: the firmware downloader (the meter, its DVB and T/T2 modules, and
   the channel tables)
 - fwbasic: the firmware downloader without the channel tables transfer
 - tarvisk-sim: a virtual meter on a pseudo-terminal, to try the tools
   without the hardware
")

# The package's documentation folder (/usr/share/doc/tarvisk-tools) holds examples that the
# package ships but does not put to work: the udev rule that sets the latency timer of FTDI USB
# serial adapters to 1 ms for good (the README says when it helps). Nothing goes to
# /etc/udev or /lib/udev: the person decides.
set(TARVISK_PACKAGE_EXAMPLES ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/data/udev/99-tarvisk-usb-serial-low-latency.rules
        DESTINATION ${TARVISK_PACKAGE_EXAMPLES})

include(CPack)
