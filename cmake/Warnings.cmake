# The warnings of every target of ours, in one place: each links perch_warnings
# PRIVATE. Options that only one compiler knows are given to that compiler only.
add_library(perch_warnings INTERFACE)
target_compile_options(perch_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  # A local that hides another local or a parameter. Clang has no switch that
  # narrow: its -Wshadow also covers names of fields and of namespaces.
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  "$<$<CXX_COMPILER_ID:Clang>:-Wshadow;-Wshadow-uncaptured-local>"
  $<$<BOOL:${PERCH_WERROR}>:-Werror>
)
