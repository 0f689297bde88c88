/*
 * Keeps the combined version of the data being read and written in process-wide values, and writes
 * and checks the file header. A read goes through tCteniVerze::Zacni, which takes the version from
 * the header for the record readers to consult, and the destructor puts the program's own version
 * back. A write is held by tVerzeZapisu, and records raise the required version through Vyzaduj
 * while it runs.
 */
#include "core/Verze.h"
#include "core/HlavickaDat.h"

#include <cstring>

#include "core/Prom.h"
#include "core/Stream.h"

namespace {
// Main thread only: one tagged read ends before the next begins.
int32_t gReadVersion = kAktualniVerze;
int32_t gWriteVersion = kAktualniVerze;
int32_t gVyzadovano = 0;
} // namespace

int32_t WriteVersion() { return gWriteVersion; }

tVerzeZapisu::tVerzeZapisu(uint8_t podverze) : fPredchozi(gWriteVersion) {
    gWriteVersion = KombinovanaVerze(kVerzeProgramu, podverze);
    // The requirement starts again with each write, so Vyzadovano has to be asked before another
    // tVerzeZapisu is made.
    gVyzadovano = gWriteVersion;
}

tVerzeZapisu::~tVerzeZapisu() { gWriteVersion = fPredchozi; }

void tVerzeZapisu::Vyzaduj(int32_t verze) {
    if (verze > gVyzadovano) gVyzadovano = verze;
}

int32_t tVerzeZapisu::Vyzadovano() const { return gVyzadovano; }

int32_t SetReadVersion(uint16_t verze, uint8_t podverze) {
    gReadVersion = KombinovanaVerze(verze, podverze);
    return gReadVersion;
}

int32_t ReadVersion() { return gReadVersion; }

bool ReadsAnsiStrings() { return Prom::JeVerzeAnsi(static_cast<uint16_t>(gReadVersion & 0xFFFF)); }

void ZapisHlavicku(TStream &s, const char tag[3]) { ZapisHlavicku(s, tag, kPodverzeProgramu); }

void ZapisHlavicku(TStream &s, const char tag[3], uint8_t podverze) {
    unsigned char h[kDelkaHlavicky] = {};
    std::memcpy(h, tag, 3);
    h[3] = 0x1A;
    // The version is stored low byte first whatever the machine: 627 is 0x0273, so the bytes are
    // 0x73 and 0x02.
    h[4] = kVerzeProgramu & 0xFF;
    h[5] = kVerzeProgramu >> 8;
    h[6] = podverze;
    s.WriteBuffer(h, kDelkaHlavicky);
}

tHlavicka NactiHlavicku(TStream &s, const char tag[3]) {
    unsigned char h[kDelkaHlavicky] = {};
    tHlavicka v;
    // A short read returns the default header, whose Platna is false.
    if (s.Read(h, kDelkaHlavicky) != kDelkaHlavicky) return v;
    v.Platna = std::memcmp(h, tag, 3) == 0 && h[3] == 0x1A;
    v.Verze = uint16_t(h[4] | (h[5] << 8));
    v.Podverze = h[6];
    return v;
}

// Runs also when Zacni refused the header or was never called.
tCteniVerze::~tCteniVerze() { Prom::NastavAktualniVerzi(); }

bool tCteniVerze::Zacni(TStream &s, const char tag[3]) {
    const tHlavicka h = NactiHlavicku(s, tag);
    if (!h.Platna) return false;
    SetReadVersion(h.Verze, h.Podverze);
    return true;
}
