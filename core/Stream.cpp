/*
 * Carries bytes between callers and memory, files, or a window that moves along a file. The inline
 * readers and writers of TStream try memory first and fall back to the routines here, which go
 * through the virtual Read and Write and turn a short count into an ExStream. Each stream keeps
 * one position shared by reading, writing and viewing. Pohled hands out pointers into the stream's
 * own storage, so they last only until that storage is changed or, for the file window, refilled.
 */
#include "core/Stream.h"


#include <QFileInfo>
#include <unistd.h>
#include <cerrno>
#include <algorithm>

namespace {
// The data end before a value that had to be there: a file cut short or damaged.
const QString kReadBeyondEnd = QStringLiteral("Poškozená data: soubor končí dříve, než by měl.");
}

// Reached when PohledVPameti could not serve the request. For a memory stream that means too few
// bytes are left, and Read still consumes them before the error is raised, so the position does
// not stay where it was.
void TStream::ReadBufferPomalu(void *buffer, int64_t count) {
    if (Read(buffer, count) != count) throw ExStream(kReadBeyondEnd);
}

// A stream whose Write returns 0, as the file window's does, ends in the error here for any
// positive count.
void TStream::WriteBufferPomalu(const void *buffer, int64_t count) {
    if (count <= 0) return;
    if (Write(buffer, count) != count) throw ExStream(QStringLiteral("Chyba při zápisu dat."));
}

int64_t TStream::CopyFrom(TStream &source, int64_t count) {
    if (count == 0) {
        // Zero means the whole source from its beginning, wherever its position was; any other
        // count copies from the current position.
        source.SetPosition(0);
        count = source.Size();
    }
    char buf[64 * 1024];
    int64_t left = count;
    while (left > 0) {
        // For example, 150000 bytes go as 65536, 65536 and 18928. When the source ends early, the
        // pieces already written stay in the target.
        const int64_t n = std::min<int64_t>(left, sizeof buf);
        source.ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        left -= n;
    }
    return count;
}

void CheckCountFailed(int64_t count) {
    if (count < 0) throw ExStream(QStringLiteral("Poškozená data: záporný počet položek (%1).").arg(count));
    throw ExStream(QStringLiteral("Poškozená data: počet položek (%1) přesahuje konec dat.").arg(count));
}

// --- TMemoryStream

int64_t TMemoryStream::Read(void *buffer, int64_t count) {
    // A seek may leave the position past the end; that reads as no data.
    if (count <= 0 || fPos >= fData.size()) return 0;
    const int64_t n = std::min<int64_t>(count, fData.size() - fPos);
    std::memcpy(buffer, fData.constData() + fPos, size_t(n));
    fPos += n;
    return n;
}

const unsigned char *TMemoryStream::Pohled(int64_t n) {
    // Comparing n with the bytes left avoids the sum fPos + n, which a huge n read from damaged
    // data could overflow.
    if (n < 0 || fPos < 0 || n > fData.size() - fPos) return nullptr;
    const auto *p = reinterpret_cast<const unsigned char *>(fData.constData()) + fPos;
    fPos += n;
    return p;
}

int64_t TMemoryStream::Write(const void *buffer, int64_t count) {
    if (count <= 0) return 0;
    const int64_t end = fPos + count;
    if (end > fData.size()) {
        // Grow geometrically so that many small writes stay linear.
        if (end > fData.capacity()) fData.reserve(std::max<int64_t>(end, fData.capacity() * 2));
        // With 10 bytes held and the position at 15, writing 5 first zeroes bytes 10 to 14, then
        // grows the data to 20 and copies into 15 to 19.
        Zvetsi(fPos);  // a gap after a seek past the end reads as zeros
        fData.resize(end);
    }
    std::memcpy(fData.data() + fPos, buffer, size_t(count));
    fPos = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, tSeekOrigin origin) {
    int64_t p = origin == tSeekOrigin::soBeginning ? offset
              : origin == tSeekOrigin::soCurrent   ? fPos + offset
                                                   : fData.size() + offset;
    // Only the lower bound is enforced: a position past the end is allowed, and the next Write
    // fills the gap.
    fPos = std::max<int64_t>(0, p);
    return fPos;
}

void TMemoryStream::SetSize(int64_t size) {
    if (size > fData.size()) Zvetsi(size);
    else fData.resize(std::max<int64_t>(0, size));
    // Shrinking pulls the position back to the new end, so a later write appends there instead of
    // making a gap.
    if (fPos > fData.size()) fPos = fData.size();
}

// Grows the data to size bytes, the new ones zero: a grown buffer would otherwise hold
// whatever the memory held before, and that could end up in a file.
void TMemoryStream::Zvetsi(int64_t size) {
    const int64_t stara = fData.size();
    if (size <= stara) return;
    fData.resize(size);
    std::memset(fData.data() + stara, 0, size_t(size - stara));
}

// --- TReadOnlyMemoryStream

int64_t TReadOnlyMemoryStream::Read(void *buffer, int64_t count) {
    if (count <= 0 || fPos >= fSize) return 0;
    const int64_t n = std::min(count, fSize - fPos);
    std::memcpy(buffer, fData + fPos, size_t(n));
    fPos += n;
    return n;
}

const unsigned char *TReadOnlyMemoryStream::Pohled(int64_t n) {
    if (n < 0 || fPos < 0 || n > fSize - fPos) return nullptr;
    // The pointer leads into the memory given to the constructor, which is not copied and must
    // outlive both the stream and the views taken from it.
    const unsigned char *p = fData + fPos;
    fPos += n;
    return p;
}

int64_t TReadOnlyMemoryStream::Write(const void *, int64_t) {
    throw ExStream(QStringLiteral("Do datového proudu nelze zapisovat."));
}

int64_t TReadOnlyMemoryStream::Seek(int64_t offset, tSeekOrigin origin) {
    int64_t p = origin == tSeekOrigin::soBeginning ? offset
              : origin == tSeekOrigin::soCurrent   ? fPos + offset
                                                   : fSize + offset;
    fPos = std::max<int64_t>(0, p);
    return fPos;
}

// --- TFileStream

TFileStream::TFileStream(const QString &fileName, tFileMode mode) : fFile(fileName), fFileName(fileName) {
    QIODevice::OpenMode m = QIODevice::ReadOnly;
    if (mode == tFileMode::fmOpenReadWrite) m = QIODevice::ReadWrite;
    if (mode == tFileMode::fmCreate) m = QIODevice::ReadWrite | QIODevice::Truncate;
    if (!fFile.open(m)) {
        if (mode == tFileMode::fmCreate)
            throw ExStream(QStringLiteral("Nelze vytvořit soubor \"%1\".").arg(fileName));
        throw ExStream(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(fileName));
    }
}

// Closing writes out what is still buffered but raises nothing, so a writer that needs to know the
// outcome calls Flush first.
TFileStream::~TFileStream() { fFile.close(); }

int64_t TFileStream::Read(void *buffer, int64_t count) {
    if (count <= 0) return 0;
    const qint64 n = fFile.read(static_cast<char *>(buffer), count);
    // Qt reports a read error as -1; as 0 it looks like the end of data, and ReadBuffer then
    // raises its short-read error.
    return n < 0 ? 0 : n;
}

namespace {
// The error of a file the disk would not take, with the reason the user can act on (Qt calls
// a short write on a full disk an unknown error).
ExStream ChybaZapisu(const QFile &f, const QString &fileName, int chyba) {
    QString duvod;
    switch (chyba) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: duvod = QStringLiteral("na disku není dost místa"); break;
    case EACCES:
    case EPERM:
    case EROFS: duvod = QStringLiteral("složka nepovoluje zápis"); break;
    default: duvod = f.errorString(); break;
    }
    return ExStream(QStringLiteral("Chyba při zápisu souboru \"%1\" (%2).").arg(fileName, duvod));
}
} // namespace

int64_t TFileStream::Write(const void *buffer, int64_t count) {
    if (count <= 0) return 0;
    // Cleared so that a failure which sets no errno falls through to Qt's own text instead of a
    // reason left by an earlier call.
    errno = 0;
    const qint64 n = fFile.write(static_cast<const char *>(buffer), count);
    // A file that takes fewer bytes than it was given is a failed write, never a short one.
    if (n != count) throw ChybaZapisu(fFile, fFileName, errno);
    return n;
}

int64_t TFileStream::Seek(int64_t offset, tSeekOrigin origin) {
    int64_t p = origin == tSeekOrigin::soBeginning ? offset
              : origin == tSeekOrigin::soCurrent   ? fFile.pos() + offset
                                                   : fFile.size() + offset;
    fFile.seek(std::max<int64_t>(0, p));
    return fFile.pos();
}

int64_t TFileStream::Size() const { return fFile.size(); }
int64_t TFileStream::Position() const { return fFile.pos(); }

void TFileStream::Flush() {
    errno = 0;
    if (!fFile.flush()) throw ChybaZapisu(fFile, fFileName, errno);
}

// The virtual Pohled gets a second chance because the file window can refill itself there, which
// PohledVPameti never does. Requests it cannot serve, such as one larger than the window, are
// copied into buffer, so the result may point to either place.
const unsigned char *CtiBajtyPomalu(TStream &s, void *buffer, int64_t n) {
    if (const unsigned char *pamet = s.Pohled(n)) return pamet;
    s.ReadBuffer(buffer, n);
    return static_cast<const unsigned char *>(buffer);
}

TOknoSouboru::TOknoSouboru(const QString &fileName, int64_t velikostOkna)
    : TStream(tPamet::Okno), fFile(fileName), fKapacita(std::max<int64_t>(velikostOkna, 16)) {
    // Napln reads through the descriptor into the window, so a buffer in QFile would serve
    // nothing.
    if (!fFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ExStream(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(fileName));
    fVelikost = std::max<int64_t>(0, fFile.size());
    // Allocated last: if opening throws, the destructor does not run and there is nothing to free.
    fOkno = new unsigned char[size_t(fKapacita)];
}

TOknoSouboru::~TOknoSouboru() { delete[] fOkno; }

// Restarts the window at fPos and overwrites its contents, so pointers handed out earlier no
// longer show their bytes. The caller keeps n within fKapacita.
bool TOknoSouboru::Napln(int64_t n) {
    fZacatek = fPos;
    fDelka = 0;
    const int fd = fFile.handle();
    while (fDelka < fKapacita) {
        // pread may deliver less than asked, so the loop goes on until n bytes are there; it stops
        // then rather than insisting on a full window.
        const ssize_t r = ::pread(fd, fOkno + fDelka, size_t(fKapacita - fDelka), off_t(fZacatek + fDelka));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        fDelka += r;
        if (fDelka >= n) break;
    }
    return fDelka >= n;
}

const unsigned char *TOknoSouboru::Pohled(int64_t n) {
    if (n < 0 || n > fKapacita || n > fVelikost - fPos) return nullptr;
    // With a 16-byte window over bytes 0 to 15 and the position at 12, a view of 8 finds only 4.
    // Napln restarts the window at 12, and the second try returns its first byte and moves the
    // position to 20.
    if (const unsigned char *p = PohledVPameti(n)) return p;
    if (!Napln(n)) return nullptr;
    return PohledVPameti(n);
}

int64_t TOknoSouboru::Read(void *buffer, int64_t count) {
    auto *cil = static_cast<unsigned char *>(buffer);
    int64_t precteno = 0;
    while (precteno < count && fPos < fVelikost) {
        const int64_t uvnitr = fPos - fZacatek;
        if (uvnitr < 0 || uvnitr >= fDelka) {
            // One byte is enough to go on, which lets a read larger than the window proceed piece
            // by piece. If the file yields nothing, the count read so far is returned.
            if (!Napln(1)) break;
            continue;
        }
        const int64_t k = std::min(count - precteno, fDelka - uvnitr);
        std::memcpy(cil + precteno, fOkno + uvnitr, size_t(k));
        precteno += k;
        fPos += k;
    }
    return precteno;
}

int64_t TOknoSouboru::Seek(int64_t offset, tSeekOrigin origin) {
    const int64_t p = origin == tSeekOrigin::soBeginning ? offset : origin == tSeekOrigin::soCurrent ? fPos + offset : fVelikost + offset;
    // Unlike the memory streams, the position is also held to the file's end. The window stays as
    // it is, so a seek inside it costs no new read.
    fPos = std::clamp<int64_t>(p, 0, fVelikost);
    return fPos;
}
