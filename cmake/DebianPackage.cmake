# The Debian package: `cpack -G DEB` in a build folder configured with KESTROVA_TOOLS=system
# (or the package_deb target) makes kestrova_<version>-1~deb12_<arch>.deb (or ~deb13). The image
# tools are the release's own packages, in Depends; lib/kestrova holds only what the release
# lacks, built here from source against its libraries (KESTROVA_PRIVATE_TOOLS). Depends on
# libraries comes from dpkg-shlibdeps over the programs and those tools.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Kestrova developers <contact@kestrova.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch image converter for JPEG XL, AVIF, WebP, JPEG and PNG")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrova converts many images at once: drop images or folders, pick a\n"
    "target format (JPEG XL, AVIF, WebP, JPEG, PNG, lossless JPEG to JPEG XL\n"
    "recompression and back, or the smallest lossless file), optionally a\n"
    "downscaling and a metadata mode, and convert. Every image is converted\n"
    "in parallel by the distribution's own image tools (libjxl-tools,\n"
    "ImageMagick, libavif-bin, ExifTool), with a\n"
    "fixed naming and collision policy, a per-file error table and a CSV\n"
    "report. kestrova-cli converts the same way without a window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(KESTROVA_DEBIAN_RELEASE STREQUAL "trixie")
    set(CPACK_DEBIAN_PACKAGE_RELEASE "1~deb13")
elseif(KESTROVA_DEBIAN_RELEASE STREQUAL "bookworm")
    set(CPACK_DEBIAN_PACKAGE_RELEASE "1~deb12")
else()
    message(FATAL_ERROR "KESTROVA_DEBIAN_RELEASE must be bookworm or trixie, not ${KESTROVA_DEBIAN_RELEASE}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrova.example.org")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/;/bin/linux/")
# dpkg-shlibdeps runs over the programs and the tools built here (cmake/DebianDepends.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(KESTROVA_SHLIBDEPS_FILES "$<TARGET_FILE:kestrova>;$<TARGET_FILE:kestrova-cli>")
if(KESTROVA_TOOLS STREQUAL "bundled")
    foreach(tool IN ITEMS cjxl djxl jxlinfo cjpegli ssimulacra2 kestrova-score)
        list(APPEND KESTROVA_SHLIBDEPS_FILES "${PROJECT_SOURCE_DIR}/bin/linux/${tool}")
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
else()
    foreach(tool IN LISTS KESTROVA_PRIVATE_TOOLS)
        list(APPEND KESTROVA_SHLIBDEPS_FILES "${PROJECT_SOURCE_DIR}/bin/linux/${tool}")
    endforeach()
    # What each feature needs, from the release itself. Debian 12 has ImageMagick 6 (used
    # through convert and identify) and avifenc 0.11 (through its quantizers); Debian 13 ships
    # the scorer of Target Score in libjxl-devtools. No release has oxipng yet: PNG results are
    # written without its pass unless the user installs one.
    set(KESTROVA_SYSTEM_TOOL_DEPENDS "libjxl-tools, imagemagick, libavif-bin, libimage-exiftool-perl")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
    if(KESTROVA_DEBIAN_RELEASE STREQUAL "trixie" AND NOT "ssimulacra2" IN_LIST KESTROVA_PRIVATE_TOOLS)
        string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", libjxl-devtools")
    endif()
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "oxipng")
endif()
configure_file(cmake/DebianDepends.cmake.in "${CMAKE_BINARY_DIR}/DebianDepends.cmake.gen" @ONLY)
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/DebianDepends.cmake" INPUT "${CMAKE_BINARY_DIR}/DebianDepends.cmake.gen")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/DebianDepends.cmake")

# What Debian asks of every package: its copyright file and its changelog, compressed.
install(FILES packaging/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/changelog.Debian.gz"
                   COMMAND "${GZIP_PROGRAM}" -9n -c "${PROJECT_SOURCE_DIR}/packaging/changelog.Debian"
                           > "${CMAKE_BINARY_DIR}/changelog.Debian.gz"
                   DEPENDS packaging/changelog.Debian)
add_custom_target(debian_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/changelog.Debian.gz")
install(FILES "${CMAKE_BINARY_DIR}/changelog.Debian.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# lintian's overrides, each with its reason in the file.
if(KESTROVA_TOOLS STREQUAL "system")
    install(FILES packaging/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME kestrova)
endif()

include(CPack)
if(KESTROVA_TOOLS STREQUAL "system")
    add_custom_target(package_deb COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                      DEPENDS kestrova kestrova-cli man_pages debian_changelog VERBATIM)
else()
    # The bundled tools carry a private userland no distribution would take into a package.
    add_custom_target(package_deb COMMAND "${CMAKE_COMMAND}" -E echo
                      "package_deb: configure a build folder with -DKESTROVA_TOOLS=system (see packaging/build-deb.sh)"
                      COMMAND "${CMAKE_COMMAND}" -E false VERBATIM)
endif()
