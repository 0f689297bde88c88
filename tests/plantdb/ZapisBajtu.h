#pragma once
// Hand-built record bytes and the read version for the record tests.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/Verze.h"

// Bytes written field by field as the format tables give them.
struct tBajty {
    QByteArray b;
    template <typename T> tBajty &hod(T v) {
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
        return *this;
    }
    tBajty &u8(int v) { return hod(uint8_t(v)); }
    tBajty &i16(int v) { return hod(int16_t(v)); }
    tBajty &u16(int v) { return hod(uint16_t(v)); }
    tBajty &i32(int32_t v) { return hod(v); }
    tBajty &u32(uint32_t v) { return hod(v); }
    tBajty &f64(double v) { return hod(v); }
    // A stream string: Int32 count of UTF-16 code units, then the units.
    tBajty &str(const QString &s) {
        i32(int32_t(s.size()));
        b.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        return *this;
    }
    // The legacy stream string: Int32 byte count, then Windows-1250 bytes.
    tBajty &ansi(const QString &s) {
        const QByteArray a = Kodovani::Na1250(s);
        i32(int32_t(a.size()));
        b += a;
        return *this;
    }
    // A fixed field: a length byte and n bytes of Windows-1250.
    tBajty &shortstr(const QString &s, int n) {
        QByteArray a = Kodovani::Na1250(s);
        u8(int(a.size()));
        a.resize(n, '\0');
        b += a;
        return *this;
    }
    tBajty &raw(const QByteArray &a) {
        b += a;
        return *this;
    }
};

// Holds a combined read version for a scope (a stream read as if from a file of that version).
struct tCtiVerzi {
    explicit tCtiVerzi(int v) {
        if (v <= 330) SetReadVersion(uint16_t(v), 0);
        else SetReadVersion(uint16_t(v / 10), uint8_t(v % 10));
    }
    ~tCtiVerzi() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

template <typename T> QByteArray Zapis(const T &o) {
    TMemoryStream m;
    o.Put(m);
    return m.Data();
}

template <typename T> void Precti(T &o, const QByteArray &b, int verze = kAktualniVerze) {
    tCtiVerzi v(verze);
    TMemoryStream m(b);
    o.Get(m);
    if (m.Position() != m.Size()) throw std::runtime_error("record not read to its end");
}
