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
    inline int64_t Remaining() const;
    // Reads exactly count bytes or raises the short-read error.
    inline void ReadBuffer(void *buffer, int64_t count);
    // Pohled for the memory streams and the file window without a virtual call, nullptr for
    // any other stream or when fewer bytes are left in memory (the position then stays).
    // Record readers make several small reads per element, and lists of hundreds of thousands
    // of elements are read this way: the calls would cost more than the copying.
    inline const unsigned char *PohledVPameti(int64_t n);
    // Writes exactly count bytes or raises an error. Appending to a memory stream with room
    // left takes no virtual call: records of many small fields are written for every element
    // of a project (its save, each undo step and its swap, the clipboard).
    inline void WriteBuffer(const void *buffer, int64_t count);
    // Copies count bytes (all that is left when count is 0) from source; returns the count.
    int64_t CopyFrom(TStream &source, int64_t count);

protected:
    enum class tPamet : uint8_t { Zadna, Menitelna, JenCteni, Okno };
    explicit TStream(tPamet pamet = tPamet::Zadna) : fPamet(pamet) {}

private:
    void ReadBufferPomalu(void *buffer, int64_t count);
    void WriteBufferPomalu(const void *buffer, int64_t count);
    // Which of the memory streams this is: set by their constructors only, and all of them are
    // final, so their reads cannot differ from what PohledVPameti does.
    tPamet fPamet;
};

// Raises the program's error when count items of itemSize bytes cannot be left in the stream.
// Every count read from a stream passes through this before anything is allocated.
inline void CheckCount(const TStream &stream, int64_t count, int64_t itemSize);
// The error of CheckCount, raised out of line.
[[noreturn]] void CheckCountFailed(int64_t count);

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

// Records stored packed, field after field: every field in order, as its own type. The fields
// of one call go to the stream in one write.
template <typename... T> inline void WriteValues(TStream &s, const T &...v) {
    static_assert((std::is_trivially_copyable_v<T> && ...));
    unsigned char buf[(sizeof(T) + ...)];
    unsigned char *p = buf;
    ((std::memcpy(p, &v, sizeof(T)), p += sizeof(T)), ...);
    s.WriteBuffer(buf, sizeof buf);
}
// Reads them all or, when the stream ends first, none (the short-read error).
template <typename... T> inline void ReadValuesStrict(TStream &s, T &...v);

class TMemoryStream final : public TStream {
public:
    TMemoryStream() : TStream(tPamet::Menitelna) {}
    explicit TMemoryStream(QByteArray data) : TStream(tPamet::Menitelna), fData(std::move(data)) {}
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
    friend class TStream;
    void Zvetsi(int64_t size);
    QByteArray fData;
    int64_t fPos = 0;
};

// A stream over memory owned elsewhere (a mapped file, a buffer); read-only.
class TReadOnlyMemoryStream final : public TStream {
public:
    TReadOnlyMemoryStream(const void *data, int64_t size)
        : TStream(tPamet::JenCteni), fData(static_cast<const unsigned char *>(data)), fSize(size) {}
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *, int64_t) override;
    int64_t Seek(int64_t offset, tSeekOrigin origin) override;
    int64_t Size() const override { return fSize; }
    int64_t Position() const override { return fPos; }
    const unsigned char *Pohled(int64_t n) override;
    const unsigned char *Memory() const { return fData; }

private:
    friend class TStream;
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

// A file read from start to end through a window of memory that moves along it: the record
// readers take their bytes in place, as from a memory stream, while only the window's bytes
// are held. A large file is parsed while its bytes are still in the processor's cache, and it
// is never held whole. Read-only; the size is the file's size when it was opened.
class TOknoSouboru final : public TStream {
public:
    // Raises ExStream with a Czech message when the file cannot be opened.
    explicit TOknoSouboru(const QString &fileName, int64_t velikostOkna = kVelikostOkna);
    ~TOknoSouboru() override;
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *, int64_t) override { return 0; }
    int64_t Seek(int64_t offset, tSeekOrigin origin) override;
    int64_t Size() const override { return fVelikost; }
    int64_t Position() const override { return fPos; }
    const unsigned char *Pohled(int64_t n) override;

    static constexpr int64_t kVelikostOkna = 1024 * 1024;

private:
    friend class TStream;
    // Fills the window from the position on; false when the file gives fewer than n bytes there.
    bool Napln(int64_t n);
    QFile fFile;
    unsigned char *fOkno = nullptr;
    int64_t fKapacita;
    int64_t fZacatek = 0, fDelka = 0;  // the window: fDelka bytes of the file from fZacatek
    int64_t fPos = 0, fVelikost = 0;
};

// The next n bytes of the stream, which moves past them: in place for the memory streams and
// the file window (project files, undo and the clipboard are read through them, so record
// readers take the bytes where they lie), else read into buffer, which holds at least n
// bytes. Fewer than n bytes left raise the stream's short-read error.
const unsigned char *CtiBajtyPomalu(TStream &s, void *buffer, int64_t n);
inline const unsigned char *CtiBajty(TStream &s, void *buffer, int64_t n) {
    if (const unsigned char *p = s.PohledVPameti(n)) return p;
    return CtiBajtyPomalu(s, buffer, n);
}

namespace StreamDetail {
template <typename T> inline void Vezmi(const unsigned char *&p, T &v) {
    if constexpr (std::is_same_v<T, bool>) {
        static_assert(sizeof(bool) == 1, "a Boolean is stored as one byte");
        v = *p != 0;
        p += 1;
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(&v, p, sizeof(T));
        p += sizeof(T);
    }
}
} // namespace StreamDetail

// The fields of one call are taken with one look at the stream: records of many small fields
// are read for every element of a project.
template <typename... T> inline void ReadValuesStrict(TStream &s, T &...v) {
    unsigned char buf[(sizeof(T) + ...)];
    const unsigned char *p = CtiBajty(s, buf, sizeof buf);
    (StreamDetail::Vezmi(p, v), ...);
}

const unsigned char *TStream::PohledVPameti(int64_t n) {
    const unsigned char *data;
    int64_t velikost, *pozice;
    switch (fPamet) {
    case tPamet::Menitelna: {
        auto &m = static_cast<TMemoryStream &>(*this);
        data = reinterpret_cast<const unsigned char *>(m.fData.constData());
        velikost = m.fData.size();
        pozice = &m.fPos;
        break;
    }
    case tPamet::JenCteni: {
        auto &m = static_cast<TReadOnlyMemoryStream &>(*this);
        data = m.fData;
        velikost = m.fSize;
        pozice = &m.fPos;
        break;
    }
    case tPamet::Okno: {
        // GCC, seeing a file stream inlined here, cannot tell that the kind rules this branch out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
        auto &o = static_cast<TOknoSouboru &>(*this);
        const int64_t uvnitr = o.fPos - o.fZacatek;
        if (n < 0 || uvnitr < 0 || n > o.fDelka - uvnitr) return nullptr;
        o.fPos += n;
        return o.fOkno + uvnitr;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    }
    default:
        return nullptr;
    }
    if (n < 0 || *pozice < 0 || n > velikost - *pozice) return nullptr;
    const unsigned char *p = data + *pozice;
    *pozice += n;
    return p;
}

int64_t TStream::Remaining() const {
    int64_t r;
    switch (fPamet) {
    case tPamet::Menitelna: {
        const auto &m = static_cast<const TMemoryStream &>(*this);
        r = m.fData.size() - m.fPos;
        break;
    }
    case tPamet::JenCteni: {
        const auto &m = static_cast<const TReadOnlyMemoryStream &>(*this);
        r = m.fSize - m.fPos;
        break;
    }
    case tPamet::Okno: {
        const auto &o = static_cast<const TOknoSouboru &>(*this);
        r = o.fVelikost - o.fPos;
        break;
    }
    default:
        r = Size() - Position();
    }
    return r > 0 ? r : 0;
}

void CheckCount(const TStream &stream, int64_t count, int64_t itemSize) {
    // Element lists check two counts per element: the test stays inline, the message not.
    if (count < 0) CheckCountFailed(count);
    if (itemSize <= 0) return;
    if (count > stream.Remaining() / itemSize) CheckCountFailed(count);
}

void TStream::WriteBuffer(const void *buffer, int64_t count) {
    if (fPamet == tPamet::Menitelna) {
        auto &m = static_cast<TMemoryStream &>(*this);
        // At the end of a buffer of its own with room: the bytes go in and the size grows in
        // place, without the out-of-line resize (millions of small fields an undo step).
        // The room after the size always holds the terminating zero a byte array keeps.
        auto &d = m.fData.data_ptr();
        if (m.fPos == d.size && count > 0 && !d.needsDetach() && count <= d.freeSpaceAtEnd()) {
            char *konec = d.data() + d.size;
            std::memcpy(konec, buffer, size_t(count));
            konec[count] = '\0';
            d.size += qsizetype(count);
            m.fPos += count;
            return;
        }
    }
    WriteBufferPomalu(buffer, count);
}

void TStream::ReadBuffer(void *buffer, int64_t count) {
    if (count <= 0) return;
    if (const unsigned char *p = PohledVPameti(count)) {
        std::memcpy(buffer, p, size_t(count));
        return;
    }
    ReadBufferPomalu(buffer, count);
}
