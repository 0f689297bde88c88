#pragma once
// Hand-built record bytes and the read version for the tests of the project's settings records.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

#include "core/Stream.h"
#include "core/Verze.h"

// Little-endian bytes appended value by value: B().i16(5).f64(1.5).s(u"Abc").
class B {
public:
    B &u8(int v) { return raw(uint8_t(v)); }
    B &i16(int v) { return raw(int16_t(v)); }
    B &i32(int64_t v) { return raw(int32_t(v)); }
    B &u32(uint32_t v) { return raw(v); }
    B &i64(int64_t v) { return raw(v); }
    B &f32(float v) { return raw(v); }
    B &f64(double v) { return raw(v); }
    B &n(int count, int v = 0) {
        d.append(QByteArray(count, char(v)));
        return *this;
    }
    // The String form: Int32 count of UTF-16 units, then the units.
    B &s(const QString &t) {
        i32(t.size());
        d.append(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
        return *this;
    }
    // The legacy form: Int32 byte count, then the bytes (ASCII texts only here).
    B &a(const char *t) {
        i32(int32_t(std::strlen(t)));
        d.append(t);
        return *this;
    }
    B &add(const QByteArray &b) {
        d.append(b);
        return *this;
    }
    operator QByteArray() const { return d; }
    QByteArray d;

private:
    template <typename T> B &raw(T v) {
        d.append(reinterpret_cast<const char *>(&v), sizeof v);
        return *this;
    }
};

// Holds a combined read version for a scope and puts the program's own back.
class tPriVerzi {
public:
    explicit tPriVerzi(int32_t kombinovana) {
        if (kombinovana <= 330)
            SetReadVersion(uint16_t(kombinovana), 0);
        else
            SetReadVersion(uint16_t(kombinovana / 10), uint8_t(kombinovana % 10));
    }
    ~tPriVerzi() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
    tPriVerzi(const tPriVerzi &) = delete;
    tPriVerzi &operator=(const tPriVerzi &) = delete;
};

// What a record writes.
template <typename T> QByteArray Zapis(const T &zaznam) {
    TMemoryStream m;
    zaznam.Put(m);
    return m.Data();
}

// Reads the bytes into the record at the version; true when every byte was taken.
template <typename T, typename... A> bool Nacti(T &zaznam, const QByteArray &bajty, int32_t verze, A... args) {
    tPriVerzi v(verze);
    TMemoryStream m(bajty);
    zaznam.Get(m, args...);
    return m.Position() == m.Size();
}
