# Run at install time after the bundled tools are copied to lib/kestrova: the unpacked package
# root keeps what the launchers start (ImageMagick, avifenc, avifdec, perl with ExifTool) and
# their libraries, modules and configuration, and loses the rest of those packages: package
# management programs, manual pages, translations of messages, fonts, icons, libtool archives
# (but ImageMagick's, by which it finds its coders), and each package's documentation but its
# copyright file.
set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/kestrova/root")
file(GLOB _programs LIST_DIRECTORIES false "${_root}/usr/bin/*")
foreach(_program IN LISTS _programs)
    get_filename_component(_name "${_program}" NAME)
    if(NOT _name MATCHES "^(magick-im7\\.q16|avifenc|avifdec|exiftool|perl|perl5\\.[0-9.]+)$")
        file(REMOVE "${_program}")
    endif()
endforeach()
foreach(_gone IN ITEMS var usr/sbin usr/libexec/dpkg usr/share/man usr/share/bug usr/share/lintian usr/share/debconf
                       usr/share/doc-base usr/share/fonts usr/share/icons usr/share/pixmaps usr/share/applications
                       usr/share/bash-completion usr/share/polkit-1 usr/share/gdb usr/share/locale usr/share/dpkg
                       usr/share/perl5/Debconf usr/share/perl5/Debian etc/fonts etc/rmt etc/cron.daily
                       etc/logrotate.d etc/apt etc/dpkg etc/alternatives etc/debconf.conf)
    file(REMOVE_RECURSE "${_root}/${_gone}")
endforeach()
# find(1) lists without following links (some point outside the root).
execute_process(COMMAND find "${_root}/usr/lib" "${_root}/usr/share/doc" -type f OUTPUT_VARIABLE _files)
string(REPLACE "\n" ";" _files "${_files}")
foreach(_file IN LISTS _files)
    if((_file MATCHES "\\.la$" AND NOT _file MATCHES "/ImageMagick-[^/]*/modules-")
       OR (_file MATCHES "/usr/share/doc/" AND NOT _file MATCHES "/copyright$"))
        file(REMOVE "${_file}")
    endif()
endforeach()
