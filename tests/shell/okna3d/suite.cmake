# The undo sweep of the 3D windows' dialogs (gl/ZpetVpredPoli3DGlTest.cpp) needs the X server's
# OpenGL windows; its three cases run as three shards side by side.
set(gl_shards 3)
# Each shard runs one to two minutes: they start with the longest tests.
math(EXPR gl_cost "${HORTANA_XVFB_COST} * 2")
