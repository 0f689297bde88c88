#pragma once
// Fixed-size runs of element records read in place: project files are read from memory and
// undo and the clipboard are memory streams, so a reader can take the bytes where they lie
// instead of copying them into a buffer first. Other streams read into the caller's buffer.
#include <typeinfo>

#include "core/Stream.h"

// The next n bytes of the stream, which moves past them: in place for the two memory
// streams, else read into buffer (of at least n bytes). Fewer than n bytes left raise the
// stream's short-read error.
inline const unsigned char *CtiBajty(TStream &s, void *buffer, int64_t n) {
    const std::type_info &typ = typeid(s);
    const unsigned char *pamet = nullptr;
    if (typ == typeid(TReadOnlyMemoryStream))
        pamet = static_cast<TReadOnlyMemoryStream &>(s).Memory();
    else if (typ == typeid(TMemoryStream))
        pamet = reinterpret_cast<const unsigned char *>(static_cast<const TMemoryStream &>(s).Memory());
    if (pamet) {
        const int64_t pozice = s.Position();
        if (pozice >= 0 && n <= s.Size() - pozice) {
            s.Seek(n, tSeekOrigin::soCurrent);
            return pamet + pozice;
        }
    }
    s.ReadBuffer(buffer, n);
    return static_cast<const unsigned char *>(buffer);
}
