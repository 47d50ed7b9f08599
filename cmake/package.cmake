# The Debian package, built by `cpack -G DEB` in the build folder (`make
# package`): the three programs, the pages, the completions and the sample
# under /usr. dpkg-shlibdeps finds the libraries' packages (ncurses, the C++
# runtime) from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kovpc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode viewer for ISDN protocol-monitor captures")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "kovpc shows the capture files of an ISDN terminal adapter's protocol\n"
       "monitor on an 80 x 25 text screen: LAPD with Q.931 call control on the\n"
       "D channel, X.75 and V.120 on the B channels and the AT dialogue, decoded\n"
       "page by page or as a hex dump, filtered by protocol and channel.\n"
       "\n"
       "kovdump writes the analysed text, or the frames as a pcapng file for\n"
       "packet analysers; kovmake builds captures from a readable description.\n"
       "A sample capture comes with them.")
set(CPACK_PACKAGE_CONTACT "kovpc maintainers <maintainers@users.noreply.c-seed-01fc9c5a.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) and file find the dependencies; without them
# CPack would write none at all, so the libraries the programs link are
# named by hand instead, without their versions.
find_program(KOV_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(KOV_FILE file)
if(KOV_DPKG_SHLIBDEPS AND KOV_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libncursesw6, libtinfo6")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as dpkg expects them whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
