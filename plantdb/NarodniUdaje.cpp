/*
 * Keeps one language's name records in memory and carries each change over to that language's .dat
 * file. NastavJazyk closes whatever is open, picks the language and has Otevri lock the file, read
 * its records into fList and build fIndex, a list sorted by key that points back into fList.
 * Lookups search the index by halving; ZapisUdaje brings the list, the index and the file up to
 * date in one call. A record's place in fList is also its place in the file, so fList must not be
 * reordered.
 */
#include "plantdb/NarodniUdaje.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <sys/file.h>

#include "core/Chyby.h"

namespace {
QString ChybaUdaju() { return QStringLiteral("Chyba při práci s národními údaji."); }
constexpr int kHlavicka = 10;
} // namespace

QString tNarodniUdaje::NazevSouboru(tHtwJazyk jazyk) {
    return QStringLiteral("Dreviny-%1.dat").arg(jazyk == htwSlovenstina ? QStringLiteral("SK") : QStringLiteral("CS"));
}

void tNarodniUdaje::NastavJazyk(tHtwJazyk jazyk) {
    // Zavri has to come first: it also clears fJazykPrirazen, which Otevri needs to find set.
    Zavri();
    fAktJazyk = jazyk;
    fJazykPrirazen = true;
    Otevri();
}

void tNarodniUdaje::ZajistiJazyk(tHtwJazyk jazyk) {
    if (!fJazykPrirazen || fAktJazyk != jazyk) NastavJazyk(jazyk);
}

void tNarodniUdaje::Otevri() {
    if (fSoubor.isOpen() || !fJazykPrirazen) throw ExHortana(ChybaUdaju());
    const QString nazev = fSlozkaDat + NazevSouboru(fAktJazyk);
    if (!QFileInfo::exists(nazev)) {
        QFile novy(nazev);
        if (!novy.open(QIODevice::NewOnly | QIODevice::WriteOnly))
            throw ExHortana(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(nazev, novy.errorString()));
        // 627 is 0x273 and is stored low byte first, as 0x73 0x02.
        const unsigned char h[kHlavicka] = {0x44, 0x33, 0x1A, 627 & 0xFF, 627 >> 8, 255, 0, 0, 0, 0};
        if (novy.write(reinterpret_cast<const char *>(h), kHlavicka) != kHlavicka)
            throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(nazev, novy.errorString()));
    }
    fSoubor.setFileName(nazev);
    if (!fSoubor.open(QIODevice::ReadWrite))
        throw ExHortana(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(nazev, fSoubor.errorString()));
    // LOCK_NB makes a second program fail at once instead of waiting. The lock is held until the
    // file is closed.
    if (::flock(fSoubor.handle(), LOCK_EX | LOCK_NB) != 0) {
        fSoubor.close();
        throw ExHortana(QStringLiteral("Soubor %1 má otevřený jiný spuštěný program.").arg(nazev));
    }
    // An incomplete record at the end is not counted: a file of 620 bytes gives (620 - 10) / 255 =
    // 2 records.
    const int64_t n = std::max<int64_t>(0, (fSoubor.size() - kHlavicka) / int64_t(sizeof(tNarodniUdajeRec)));
    fSoubor.seek(kHlavicka);
    const QByteArray data = fSoubor.read(n * int64_t(sizeof(tNarodniUdajeRec)));
    if (data.size() != n * int64_t(sizeof(tNarodniUdajeRec))) {
        fSoubor.close();
        throw ExHortana(QStringLiteral("Soubor %1 nelze přečíst.").arg(nazev));
    }
    fList.clear();
    fList.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        // Each record has its own allocation, so a pointer handed out by DejUdajeP survives the
        // growth of fList and holds until Zavri.
        auto r = std::make_unique<tNarodniUdajeRec>();
        std::memcpy(r.get(), data.constData() + i * int64_t(sizeof(tNarodniUdajeRec)), sizeof(tNarodniUdajeRec));
        fList.push_back(std::move(r));
    }
    SestavIndex();
}

void tNarodniUdaje::Zavri() {
    fList.clear();
    fIndex.clear();
    fIndexSestaven = false;
    if (fSoubor.isOpen()) fSoubor.close();
    fJazykPrirazen = false;
}

void tNarodniUdaje::SestavIndex() {
    fIndex.clear();
    fIndex.reserve(fList.size());
    for (size_t i = 0; i < fList.size(); ++i) fIndex.push_back({fList[i]->Cislo, fList[i]->Zadal, int32_t(i)});
    // The sort is stable, so records with equal keys stay in file order and NajdiIndex finds the
    // earliest of them.
    std::stable_sort(fIndex.begin(), fIndex.end(), [](const tIndex &a, const tIndex &b) { return a.Klic() < b.Klic(); });
    fIndexSestaven = true;
}

int tNarodniUdaje::NajdiIndex(uint16_t cislo, uint16_t zadal) const {
    if (!fIndexSestaven) Abort();
    // Must be built the same way as tIndex::Klic: zadal 2 and cislo 5 give 2 * 65536 + 5 = 131077.
    const uint32_t klic = uint32_t(zadal) << 16 | cislo;
    auto it = std::lower_bound(fIndex.begin(), fIndex.end(), klic,
                               [](const tIndex &a, uint32_t k) { return a.Klic() < k; });
    return it != fIndex.end() && it->Klic() == klic ? it->Pozice : -1;
}

const tNarodniUdajeRec *tNarodniUdaje::DejUdajeP(uint16_t cislo, uint16_t zadal) const {
    const int i = NajdiIndex(cislo, zadal);
    return i < 0 ? nullptr : fList[size_t(i)].get();
}

// A missing record comes back as all zero bytes, so kam does not keep its former content.
void tNarodniUdaje::DejUdaje(uint16_t cislo, uint16_t zadal, tNarodniUdajeRec &kam) const {
    if (const tNarodniUdajeRec *r = DejUdajeP(cislo, zadal))
        kam = *r;
    else
        std::memset(&kam, 0, sizeof kam);
}

void tNarodniUdaje::ZapisUdaje(const tNarodniUdajeRec &zaznam) {
    if (!fSoubor.isOpen()) throw ExHortana(ChybaUdaju());
    int i = NajdiIndex(zaznam.Cislo, zaznam.Zadal);
    if (i < 0) {
        fList.push_back(std::make_unique<tNarodniUdajeRec>(zaznam));
        i = int(fList.size()) - 1;
        // Kept sorted by inserting in place; the same order as a rebuild.
        const tIndex novy{zaznam.Cislo, zaznam.Zadal, i};
        fIndex.insert(std::upper_bound(fIndex.begin(), fIndex.end(), novy,
                                       [](const tIndex &a, const tIndex &b) { return a.Klic() < b.Klic(); }),
                      novy);
    } else {
        *fList[size_t(i)] = zaznam;
    }
    // Record 2 starts at 10 + 2 * 255 = 520. A new record lands right behind the last whole one.
    const int64_t pozice = kHlavicka + int64_t(i) * int64_t(sizeof(tNarodniUdajeRec));
    if (!fSoubor.seek(pozice) ||
        fSoubor.write(reinterpret_cast<const char *>(&zaznam), sizeof zaznam) != int64_t(sizeof zaznam) ||
        !fSoubor.flush())
        throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(fSoubor.fileName(), fSoubor.errorString()));
}
