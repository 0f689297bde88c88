#pragma once
// Reading the pending OpenGL error flags away before a query whose own error is to be told
// apart. An implementation keeps at most one flag per kind of error, so a handful of reads
// clears them all; a lost context, though, answers GL_CONTEXT_LOST to every read, so the
// reading stops after a bound instead of hanging the program.

constexpr int kNejvicChybGl = 32;

// Returns how many flags were read (kNejvicChybGl when the errors did not stop).
template <class tCtiChybu>
int VyprazdniChybyGl(tCtiChybu &&ctiChybu) {
    int n = 0;
    while (n < kNejvicChybGl && ctiChybu() != 0) ++n;
    return n;
}
