# The shards of the shell's program hold the undo sweep of every dialog field, half a minute
# to a minute each on two cores: they start with the X server tests, not after the quick
# unit tests (whose shards cost their count of cases).
get_directory_property(shell_testy TESTS)
foreach(t IN LISTS shell_testy)
  if(t MATCHES "^shell_[0-9]+_of_[0-9]+$")
    set_property(TEST ${t} PROPERTY COST ${HORTANA_XVFB_COST})
  endif()
endforeach()
