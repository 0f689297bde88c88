// Every field of every dialog the axonometric and the perspective window open, changed alone as
// the user changes it (see KazdePoleDialogu.h): the view's own dialog (F8), the sun and shadows,
// and the settings and selection dialogs the 3D window enables, each opened in its 3D window.
// A field that changes the garden must take one undo step, which Ctrl+Z in the plan (a 3D
// window offers no Undo) takes back byte for byte, and Alt+Backspace forward; a field of the
// view must change the view the file keeps with the window, leave the garden byte for byte and
// take no step. The 3D windows need the OpenGL windows of the X server.
#include <gtest/gtest.h>

#include "shell/KazdePoleDialogu.h"

namespace {
// The offscreen platform has no OpenGL windows.
const bool kPlatformaXPole3D = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// The 3D windows' dialogs dealt out among three cases, one a shard: each field redraws both 3D
// windows several times, which costs some four times a field of the plan's sweep.
constexpr int kDilu3D = 3;
} // namespace

class ZpetVpredPoli3DGl : public ::testing::TestWithParam<int> {};

TEST_P(ZpetVpredPoli3DGl, EveryFieldOfEveryDialogOfThe3DWindowsChangedAloneIsOneUndoStepInThePlan) {
    KazdePoleDialogu::Projdi(GetParam(), kDilu3D, true);
}

INSTANTIATE_TEST_SUITE_P(Dil, ZpetVpredPoli3DGl, ::testing::Range(0, kDilu3D));
