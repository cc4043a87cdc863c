# The Debian package, made by CPack from the install rules: its name and
# version are the project's, its dependencies come from the shared libraries
# the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rosace)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbers written in a base, drawn as rosettes")
set(CPACK_PACKAGE_CONTACT "${ROSACE_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rosace)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ROSACE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ROSACE_HOMEPAGE}")
# The long description: each line after the summary starts with a space.
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "rosace follows the long division of every fraction k/n in a base b and
draws the cycles of remainders as polygons of chords between the n
residues placed on a circle, with the arithmetic of the pair around it:
the inverse of the base, the smallest primitive root, the discrete
exponents and the factorisations. A plan of all bases on a dial, random
pairs, a screen saver and a gallery of 24 favourite pairs come with it.

It is a faithful rebuild of a French DOS program, in 640 x 480 and 16
colours; all its screens are in French. It also runs without a display,
driven by a script of keys, for tests and pictures in batch.")

include(CPack)
