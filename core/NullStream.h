#pragma once
// A stream that keeps nothing and only counts: it tells how large something would be once
// written, without holding its bytes (the encoded size of a picture, for instance).
#include "core/Stream.h"

class tNullStream final : public TStream {
public:
    int64_t Read(void *, int64_t) override { return 0; }
    int64_t Write(const void *, int64_t count) override {
        if (count <= 0) return 0;
        fPosition += count;
        if (fPosition > fSize) fSize = fPosition;
        return count;
    }
    // The new position, held within 0 and the size.
    int64_t Seek(int64_t offset, tSeekOrigin origin) override {
        int64_t p = offset;
        if (origin == tSeekOrigin::soCurrent) p = fPosition + offset;
        else if (origin == tSeekOrigin::soEnd) p = fSize + offset;
        fPosition = p < 0 ? 0 : p > fSize ? fSize : p;
        return fPosition;
    }
    int64_t Size() const override { return fSize; }
    int64_t Position() const override { return fPosition; }
    void SetSize(int64_t size) {
        fSize = size < 0 ? 0 : size;
        if (fPosition > fSize) fPosition = fSize;
    }
    void Clear() { fSize = fPosition = 0; }
    // Takes the other stream's size as if its bytes had been copied in.
    void LoadFromStream(const TStream &s) { fSize = fPosition = s.Size(); }

private:
    int64_t fSize = 0;
    int64_t fPosition = 0;
};
