# The Debian package: `cpack -G DEB` in the build folder (or the package_deb target) makes
# kestrova_<version>-<revision>_<arch>.deb from the installed layout. Depends is worked out
# by dpkg-shlibdeps from the programs and the tools built here (cmake/DebianDepends.cmake);
# the tools unpacked from packages bring their own libraries and loader.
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
    "in parallel by command-line tools that come with the package, with a\n"
    "fixed naming and collision policy, a per-file error table and a CSV\n"
    "report. kestrova-cli converts the same way without a window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrova.example.org")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/;/bin/linux/")
# dpkg-shlibdeps over every ELF file would walk the bundled libraries; it runs over ours only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(KESTROVA_SHLIBDEPS_FILES "$<TARGET_FILE:kestrova>;$<TARGET_FILE:kestrova-cli>")
if(KESTROVA_TOOLS STREQUAL "bundled")
    foreach(tool IN ITEMS cjxl djxl jxlinfo cjpegli ssimulacra2)
        list(APPEND KESTROVA_SHLIBDEPS_FILES "${PROJECT_SOURCE_DIR}/bin/linux/${tool}")
    endforeach()
else()
    set(KESTROVA_SYSTEM_TOOL_DEPENDS "imagemagick, libavif-bin, libjxl-tools, oxipng, libimage-exiftool-perl")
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
# lintian learns why the bundled tools carry their own libraries.
if(KESTROVA_TOOLS STREQUAL "bundled")
    install(FILES packaging/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME kestrova)
endif()

include(CPack)
add_custom_target(package_deb COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                  DEPENDS kestrova kestrova-cli man_pages debian_changelog VERBATIM)
