#pragma once
// The byte stream that every binary record of the program is read from and written to,
// with a memory stream and a file stream.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/Chyby.h"

enum class tSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;
    // Reads up to count bytes into buffer; returns how many were read.
    virtual int64_t Read(void *buffer, int64_t count) = 0;
    // Writes count bytes; returns how many were written.
    virtual int64_t Write(const void *buffer, int64_t count) = 0;
    // Moves the position and returns the new one.
    virtual int64_t Seek(int64_t offset, tSeekOrigin origin) = 0;
    virtual int64_t Size() const = 0;
    virtual int64_t Position() const = 0;
    // The next n bytes where they lie, with the position moved past them; nullptr when the
    // stream keeps no such memory or fewer bytes are left (the position then stays).
    virtual const unsigned char *Pohled(int64_t n) { return nullptr; }

    void SetPosition(int64_t pos) { Seek(pos, tSeekOrigin::soBeginning); }
    int64_t Remaining() const {
        const int64_t r = Size() - Position();
        return r > 0 ? r : 0;
    }
    // Reads exactly count bytes or raises the short-read error.
    void ReadBuffer(void *buffer, int64_t count);
    // Writes exactly count bytes or raises an error.
    void WriteBuffer(const void *buffer, int64_t count);
    // Copies count bytes (all that is left when count is 0) from source; returns the count.
    int64_t CopyFrom(TStream &source, int64_t count);
};

// Raises the program's error when count items of itemSize bytes cannot be left in the stream.
// Every count read from a stream passes through this before anything is allocated.
void CheckCount(const TStream &stream, int64_t count, int64_t itemSize);

// Fixed-size values are stored as their little-endian memory image.
static_assert(std::endian::native == std::endian::little, "the stored layout is little-endian");

template <typename T> inline void WriteValue(TStream &s, const T &v) {
    static_assert(std::is_trivially_copyable_v<T>);
    s.WriteBuffer(&v, sizeof(T));
}

namespace StreamDetail {
// A Boolean is one byte, and any byte other than 0 reads as true: copying a damaged byte such
// as 2 straight into a bool would give a value that is neither true nor false.
template <typename T, bool Strict> inline T Read(TStream &s) {
    static_assert(std::is_trivially_copyable_v<T>);
    using tUlozeny = std::conditional_t<std::is_same_v<T, bool>, unsigned char, T>;
    unsigned char buf[sizeof(tUlozeny)] = {};
    if constexpr (Strict) s.ReadBuffer(buf, sizeof buf);
    else s.Read(buf, sizeof buf);
    tUlozeny v{};
    std::memcpy(&v, buf, sizeof v);
    if constexpr (std::is_same_v<T, bool>) return v != 0;
    else return v;
}
} // namespace StreamDetail

// Reads a value; a short read leaves the missing bytes zero (the callers check counts themselves).
template <typename T> inline T ReadValue(TStream &s) { return StreamDetail::Read<T, false>(s); }
// Reads a value and raises the short-read error when the stream ends first.
template <typename T> inline T ReadValueStrict(TStream &s) { return StreamDetail::Read<T, true>(s); }

// Records stored packed, field after field: every field in order, as its own type.
template <typename... T> inline void WriteValues(TStream &s, const T &...v) { (WriteValue(s, v), ...); }
template <typename... T> inline void ReadValuesStrict(TStream &s, T &...v) { ((v = ReadValueStrict<T>(s)), ...); }

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray data) : fData(std::move(data)) {}
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *buffer, int64_t count) override;
    int64_t Seek(int64_t offset, tSeekOrigin origin) override;
    int64_t Size() const override { return fData.size(); }
    int64_t Position() const override { return fPos; }
    const unsigned char *Pohled(int64_t n) override;

    void SetSize(int64_t size);
    void Clear() { fData.clear(); fPos = 0; }
    const QByteArray &Data() const { return fData; }
    QByteArray &Data() { return fData; }
    const char *Memory() const { return fData.constData(); }

private:
    void Zvetsi(int64_t size);
    QByteArray fData;
    int64_t fPos = 0;
};

// A stream over memory owned elsewhere (a mapped file, a buffer); read-only.
class TReadOnlyMemoryStream : public TStream {
public:
    TReadOnlyMemoryStream(const void *data, int64_t size)
        : fData(static_cast<const unsigned char *>(data)), fSize(size) {}
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *, int64_t) override;
    int64_t Seek(int64_t offset, tSeekOrigin origin) override;
    int64_t Size() const override { return fSize; }
    int64_t Position() const override { return fPos; }
    const unsigned char *Pohled(int64_t n) override;
    const unsigned char *Memory() const { return fData; }

private:
    const unsigned char *fData;
    int64_t fSize;
    int64_t fPos = 0;
};

enum class tFileMode { fmOpenRead, fmOpenReadWrite, fmCreate };

class TFileStream : public TStream {
public:
    // Raises ExStream with a Czech message when the file cannot be opened or created.
    TFileStream(const QString &fileName, tFileMode mode);
    ~TFileStream() override;
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *buffer, int64_t count) override;
    int64_t Seek(int64_t offset, tSeekOrigin origin) override;
    int64_t Size() const override;
    int64_t Position() const override;
    // Writes everything buffered to the disk; raises an error when the disk refuses it.
    void Flush();
    const QString &FileName() const { return fFileName; }

private:
    QFile fFile;
    QString fFileName;
};

// The next n bytes of the stream, which moves past them: in place for the two memory streams
// (project files, undo and the clipboard are read from memory, so record readers take the
// bytes where they lie), else read into buffer, which holds at least n bytes. Fewer than n
// bytes left raise the stream's short-read error.
const unsigned char *CtiBajty(TStream &s, void *buffer, int64_t n);
