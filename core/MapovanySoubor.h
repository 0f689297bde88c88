#pragma once
// A file mapped into memory for reading whole, safe against another program shortening it
// while it is read.
//
// Nothing on Linux keeps another program from shortening a file that is mapped; a page past
// the new end then raises SIGBUS, which would end the program. While a mapping lives, a
// handler of ours answers such a fault inside it by putting zero pages in place of the rest
// of the mapping and noting it: the reader reads on over zeros (which no reader takes for a
// valid ending) and asks Zkracen() when it is done, to throw away what it built and say so.
// The handler passes every other SIGBUS on to the handler it replaced, and that handler comes
// back when the last mapping is gone.
//
// A mapping is read by the thread that made it (the fault is answered on that thread).
#include <QByteArray>
#include <QString>
#include <csignal>
#include <cstdint>

class tMapovanySoubor {
public:
    // Opens and maps the file; raises ExStream when it cannot be opened. An empty file has no
    // bytes (Data() is null). Where the system cannot map it, the file is read whole instead.
    explicit tMapovanySoubor(const QString &aSoubor);
    ~tMapovanySoubor();
    tMapovanySoubor(const tMapovanySoubor &) = delete;
    tMapovanySoubor &operator=(const tMapovanySoubor &) = delete;

    const unsigned char *Data() const { return fData; }
    int64_t Size() const { return fSize; }
    // Whether another program has shortened the file since it was mapped, so that what was
    // read may not be what the file held.
    bool Zkracen() const;

private:
    friend struct tObsluhaZkraceni;
    int fFd = -1;
    void *fMapa = nullptr;
    size_t fDelkaMapy = 0;
    QByteArray fKopie;
    const unsigned char *fData = nullptr;
    int64_t fSize = 0;
    volatile sig_atomic_t fZkracenPriCteni = 0;
    tMapovanySoubor *fDalsi = nullptr; // the thread's other live mappings
};
