# find_package(Velquorant) gives Velquorant::velquorant (the shared library) and
# Velquorant::velquorant_static (the static one, which carries everything it needs).
include(${CMAKE_CURRENT_LIST_DIR}/VelquorantTargets.cmake)
