/*
 * Reads and writes the list of map servers as a tagged binary stream and holds the one list the
 * program shares. Loading goes from the constructor through the ten-byte head to the list and then
 * to each record. The flag fNactenCely is set only once that path has ended without an exception,
 * and Zavri asks for it before saving. Servery gives null until Otevri has run, and again after
 * Zavri.
 */
#include "exchange/webcache/WmsServery.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"

namespace {
constexpr char kZnackaWms[4] = {'W', 'M', 'S', 0x1A};
constexpr uint16_t kVerzeUnicodeWms = 4900;

std::unique_ptr<tWmsServeryInfo> &GlobalniServery() {
    static std::unique_ptr<tWmsServeryInfo> s;
    return s;
}
} // namespace

void tWmsServerInfo::Put(TStream &s) const {
    UNI::ZapisString(s, fNazev);
    UNI::ZapisString(s, fAdresa);
    UNI::ZapisString(s, fPoznamka);
}

void tWmsServerInfo::Get(TStream &s, uint16_t verze) {
    const bool ansi = verze < kVerzeUnicodeWms;
    // Older records start with a 16-bit value that is read only to move past it; it makes their
    // smallest size 14 bytes instead of 12.
    if (ansi) ReadValueStrict<uint16_t>(s);
    fNazev = UNI::NactiString(s, ansi);
    fAdresa = UNI::NactiString(s, ansi);
    fPoznamka = UNI::NactiString(s, ansi);
}

tWmsServeryInfo::tWmsServeryInfo(const QString &soubor) : fSoubor(soubor) {
    try {
        NactiZeSouboru();
    } catch (const ExHortana &) {
        // What was read before the damage stays; the file is left as it is.
    }
}

void tWmsServeryInfo::NactiZeSouboru() {
    fServery.clear();
    fNactenCely = false;
    if (!QFileInfo::exists(fSoubor)) {
        // A missing file counts as read whole, so that Zavri can create it.
        fNactenCely = true;
        return;
    }
    TFileStream f(fSoubor, tFileMode::fmOpenRead);
    NactiZeStreamu(f);
}

void tWmsServeryInfo::NactiZeStreamu(TStream &s) {
    fServery.clear();
    fNactenCely = false;
    // Tag in bytes 0-3, version in 4-5; the last four are ignored here and written as zeros by
    // Put.
    char hlava[10] = {};
    const int64_t n = s.Read(hlava, sizeof hlava);
    if (n < 4 || memcmp(hlava, kZnackaWms, 4) != 0) return;
    if (n < int64_t(sizeof hlava)) throw ExHortana(QStringLiteral("Soubor %1 je poškozený.").arg(fSoubor));
    uint16_t verze = 0;
    memcpy(&verze, hlava + 4, 2);
    Get(s, verze);
    fNactenCely = true;
}

void tWmsServeryInfo::Get(TStream &s, uint16_t verze) {
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Every server holds at least its three string counts.
    CheckCount(s, n, 3 * 4 + (verze < kVerzeUnicodeWms ? 2 : 0));
    for (int32_t i = 0; i < n; ++i) {
        tWmsServerInfo server;
        server.Get(s, verze);
        // Added only after all its strings were read: damage in the third record leaves two
        // servers.
        fServery.push_back(std::move(server));
    }
}

void tWmsServeryInfo::Put(TStream &s) const {
    s.WriteBuffer(kZnackaWms, 4);
    WriteValue<uint16_t>(s, kVerzeSouboru);
    WriteValue<uint8_t>(s, 0);
    const char nuly[3] = {};
    s.WriteBuffer(nuly, 3);
    WriteValue<int32_t>(s, int32_t(fServery.size()));
    for (const tWmsServerInfo &server : fServery) server.Put(s);
}

void tWmsServeryInfo::UlozDoSouboru() const {
    UNI::NahradSouborBezpecne(fSoubor, [this](TStream &s) { Put(s); }, true);
}

namespace WmsServeryGlobalne {
void Otevri(const QString &slozkaDat) {
    // The name is appended directly, so the folder must end with a separator.
    GlobalniServery() = std::make_unique<tWmsServeryInfo>(slozkaDat + QStringLiteral("WmsSrvrs.dat"));
}

tWmsServeryInfo *Servery() { return GlobalniServery().get(); }

void Zavri() {
    // Emptying the global first frees the list on every way out.
    std::unique_ptr<tWmsServeryInfo> s = std::move(GlobalniServery());
    if (!s || !s->SmiUlozit()) return;
    try {
        s->UlozDoSouboru();
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}
} // namespace WmsServeryGlobalne
