#pragma once
// OpenGL context creation for a window or an off-screen surface: the surface format, a
// legacy or a version-specific context, and the swap-interval entry point. Errors are
// raised as rglOpenGlException.
#include <QSurfaceFormat>

#include "core/Chyby.h"

class QOpenGLContext;
class QSurface;

class rglOpenGlException : public ExHortana {
public:
    using ExHortana::ExHortana;
};

// The requested format: RGBA 8 bits each, depth 24, double-buffered when asked.
QSurfaceFormat rglSetupPixelFormat(bool aDoubleBuffer);

// Creates the context, makes it current on the surface and returns it (the caller owns
// it). Below version 3 a legacy context (no version asked); from 3 on the version with the
// compatibility or core profile and the debug flag. A context of a lower version than asked
// counts as a failure. On failure nothing new is left current (the context current before
// is current again) and rglOpenGlException is raised.
QOpenGLContext *rglCreateRenderingContext(QSurface *aSurface, int aMajor, int aMinor, QOpenGLContext *aShare,
                                          bool aCompatibilityProfile, bool aDebug);

// The swap-interval entry point of the current context, or nullptr.
using tSwapIntervalProc = int (*)(int);
inline tSwapIntervalProc wglSwapIntervalEXT = nullptr;
void rglLoadSwapIntervalExt();
