/*
 * Reads, edits, searches, sorts and writes the plant grades and the nursery price lists. Reading
 * starts at a tag and a version; the version decides how strings are stored and whether a list has
 * items at all, while writing knows one form, version 627. Items refer to a grade by its index in
 * the grade list, so the two catalogues belong together. Changes made through a price list's
 * methods reach the owning collection's Ulozit flag by the Rodic pointer, and a finished save
 * clears it. The namespace functions at the end hold the program-wide instances and fill them from
 * the data folder.
 */
#include "plantdb/Ceniky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"

namespace {

constexpr char kZnackaSpecifikaci[4] = {'S', 'P', 'C', 0x1A};
constexpr char kZnackaCeniku[4] = {'C', 'E', 'N', 0x1A};
constexpr uint16_t kVerzeZapisu = 627;
// Combined versions (version x 10 + sub-version) at which the entry forms changed.
constexpr int kPosledniPevnaPole = 4872;
// Combined versions 4873 to 4899 already have strings of variable length, but still ANSI ones.
constexpr int kPrvniUnicode = 4900;
// A price list up to this version was only a head; its items were never stored.
constexpr uint16_t kPosledniBezPolozek = 300;

// Four bytes are consumed whether they match or not, so a caller that goes on after a mismatch has
// to restore the position itself.
bool CtiZnacku(TStream &s, const char (&znacka)[4]) {
    char z[4];
    s.ReadBuffer(z, 4);
    return std::equal(z, z + 4, znacka);
}

void CtiRetezec(TStream &s, int K, QString &text) {
    if (K < kPrvniUnicode)
        UNI::NactiAnsiString(s, text);
    else
        UNI::NactiString(s, false, text);
}

} // namespace

// --- grades ----------------------------------------------------------------------------

void tSpecifikaceObj::Put(TStream &s) const {
    UNI::ZapisString(s, Zkratka);
    UNI::ZapisString(s, Nazev);
    WriteValue(s, Ztratne);
}

// The old form takes 9 + 2 + 36 + 2 = 49 bytes: each short string has a length byte before its 8
// or 35 characters. The sizes given to CheckCount in the list reader must follow any change here.
void tSpecifikaceObj::Get(TStream &s, int K) {
    if (K > kPosledniPevnaPole) {
        CtiRetezec(s, K, Zkratka);
        CtiRetezec(s, K, Nazev);
    } else {
        UNI::NactiShortString(s, 8, Zkratka);
        ReadValueStrict<int16_t>(s);  // two bytes of alignment
        UNI::NactiShortString(s, 35, Nazev);
    }
    Ztratne = ReadValueStrict<int16_t>(s);
}

tSpecifikaceList::tSpecifikaceList() { VlozVychoziPolozku(); }

// Appends without clearing, so the entry gets index 0 only in an empty list.
void tSpecifikaceList::VlozVychoziPolozku() {
    tSpecifikaceObj o;
    o.Zkratka = QStringLiteral("BS");
    o.Nazev = QStringLiteral("(Bez specifikace)");
    o.Ztratne = 0;
    fPolozky.push_back(o);
}

// Unlike a failed load, this leaves no default entry either.
void tSpecifikaceList::Clear() {
    fPolozky.clear();
    Ulozit = false;
}

// Entries are collected aside and moved in at the end, so an exception leaves the present list as
// it was.
void tSpecifikaceList::NactiZeStreamu(TStream &s) {
    if (!CtiZnacku(s, kZnackaSpecifikaci)) throw ExStream(QStringLiteral("Soubor nemá formát seznamu specifikací."));
    const uint16_t V = ReadValueStrict<uint16_t>(s);
    const int16_t C = ReadValueStrict<int16_t>(s);
    const uint8_t S = ReadValueStrict<uint8_t>(s);
    ReadValueStrict<uint8_t>(s);
    // Version 487 with sub-version 2 gives 4872, the last fixed form; version 627 with 0 gives
    // 6270.
    const int K = int(V) * 10 + S;
    // Files before version 300 counted their entries from 0.
    const int pocet = int(C) + (V < 300 ? 1 : 0);
    // The smallest entry: two empty strings and the 2-byte field, or the fixed fields.
    CheckCount(s, pocet, K > kPosledniPevnaPole ? 4 + 4 + 2 : 9 + 2 + 36 + 2);
    // A negative count must not reach size_t, where it would turn into a huge size.
    std::vector<tSpecifikaceObj> nove(size_t(std::max(pocet, 0)));
    for (auto &o : nove) o.Get(s, K);
    fPolozky = std::move(nove);
}

void tSpecifikaceList::Nacti(const QString &soubor) {
    fPolozky.clear();
    try {
        TFileStream f(soubor, tFileMode::fmOpenRead);
        NactiZeStreamu(f);
        Ulozit = false;
    } catch (const ExAbort &) {
        // An abort goes on to the caller and is not answered with the default entry; the list
        // stays empty then.
        throw;
    } catch (const ExHortana &) {
        // Without a readable file the list starts afresh; it is written out once changed.
        fPolozky.clear();
        VlozVychoziPolozku();
        Ulozit = true;
    }
}

void tSpecifikaceList::UlozDoStreamu(TStream &s) const {
    s.WriteBuffer(kZnackaSpecifikaci, 4);
    // The head mirrors the reader: version, count, sub-version and one byte the reader skips. The
    // version is above 300, so the count is stored as it is.
    WriteValues(s, kVerzeZapisu, int16_t(fPolozky.size()), uint8_t(0), uint8_t(0));
    for (const auto &o : fPolozky) o.Put(s);
}

void tSpecifikaceList::Uloz(const QString &soubor) {
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) { UlozDoStreamu(s); }, true);
    // Reached only when the replacement raised nothing; after a failed save the flag keeps its
    // value.
    Ulozit = false;
}

// --- one price list ----------------------------------------------------------------------------

void tCenik::Zmenil() {
    // A list without an owner has nobody to notify. The public fields, such as the name, are
    // assigned directly and do not pass through here.
    if (Rodic) Rodic->Ulozit = true;
}

void tCenik::Pridej(const tPolozkaCeniku &p) {
    fPolozky.push_back(p);
    Zmenil();
}

void tCenik::Nahrad(int index, const tPolozkaCeniku &p) {
    // An index out of range is ignored and does not mark the lists as changed.
    if (index < 0 || index >= Count()) return;
    fPolozky[size_t(index)] = p;
    Zmenil();
}

void tCenik::Odstran(int index) {
    if (index < 0 || index >= Count()) return;
    // Later items move down by one, so indexes obtained earlier from a search no longer fit.
    fPolozky.erase(fPolozky.begin() + index);
    Zmenil();
}

void tCenik::Clear() {
    fPolozky.clear();
    Zmenil();
}

int tCenik::Najdi(int16_t rost, int16_t spec, int16_t vOd, int16_t vDo) const {
    for (int i = 0; i < Count(); ++i) {
        const tPolozkaCeniku &p = fPolozky[size_t(i)];
        if (p.Rost == rost && p.Spec == spec && p.vOd == vOd && p.vDo == vDo) return i;
    }
    return -1;
}

// The loop runs to the end because the last match wins, where Najdi stops at the first. Both ends
// of a range count: with items for 10 to 20 and then 20 to 30, size 20 gives the second. Without a
// match the output item is left untouched.
int tCenik::Vyhledej(int16_t rost, int16_t spec, int16_t velikost, bool bezVelikosti, tPolozkaCeniku &vysledek) const {
    int nalezeno = -1;
    for (int i = 0; i < Count(); ++i) {
        const tPolozkaCeniku &p = fPolozky[size_t(i)];
        if (p.Rost == rost && p.Spec == spec && (bezVelikosti || (p.vOd <= velikost && velikost <= p.vDo)))
            nalezeno = i;
    }
    if (nalezeno >= 0) vysledek = fPolozky[size_t(nalezeno)];
    return nalezeno;
}

void tCenik::Serad(const int16_t *poradi, int pocet, const tSpecifikaceList &specifikace) {
    // Inverts the given order into a table from plant number to position. With the order 5, 3
    // plant 5 gets position 0 and plant 3 position 1, while an unlisted plant 7 stays at 7. A null
    // order leaves each number at itself.
    std::array<int16_t, 2001> pozice;
    for (int i = 0; i <= 2000; ++i) pozice[size_t(i)] = int16_t(i);
    for (int i = 0; poradi && i < pocet && i <= 32767; ++i) {
        const int cislo = poradi[i];
        if (cislo >= 0 && cislo <= 2000) pozice[size_t(cislo)] = int16_t(i);
    }
    auto poziceRostliny = [&pozice](int16_t r) { return r >= 0 && r <= 2000 ? int(pozice[size_t(r)]) : int(r); };
    // A grade index outside the list gives an empty abbreviation, which sorts before the others.
    auto zkratka = [&specifikace](int16_t i) {
        return i >= 0 && i < specifikace.Count() ? specifikace[i].Zkratka : QString();
    };
    // The sort is stable: items equal in all four keys keep their order, on which the last match
    // in Vyhledej depends.
    std::stable_sort(fPolozky.begin(), fPolozky.end(), [&](const tPolozkaCeniku &a, const tPolozkaCeniku &b) {
        const int pa = poziceRostliny(a.Rost), pb = poziceRostliny(b.Rost);
        if (pa != pb) return pa < pb;
        if (a.vOd != b.vOd) return a.vOd < b.vOd;
        if (a.vDo != b.vDo) return a.vDo < b.vDo;
        return QString::compare(zkratka(a.Spec), zkratka(b.Spec), Qt::CaseSensitive) < 0;
    });
}

void tCenik::Put(TStream &s) const {
    s.WriteBuffer(kZnackaCeniku, 4);
    // With the tag this makes the 10-byte head that the collection's reader counts on as the
    // smallest list.
    WriteValues(s, kVerzeZapisu, uint16_t(0), uint8_t(0), uint8_t(0));
    UNI::ZapisString(s, Jmeno);
    UNI::ZapisString(s, Zkratka);
    WriteValues(s, PorizNaklady, MinOdber, int32_t(fPolozky.size()));
    // The packed record is the item's stored form, field for field.
    if (!fPolozky.empty()) s.WriteBuffer(fPolozky.data(), int64_t(fPolozky.size() * sizeof(tPolozkaCeniku)));
}

// Fills the object step by step, so after an exception it may be half read; the readers in the
// collection drop it then.
void tCenik::Get(TStream &s) {
    if (!CtiZnacku(s, kZnackaCeniku)) throw ExStream(QStringLiteral("Ceník nemá správné označení."));
    const uint16_t V = ReadValueStrict<uint16_t>(s);
    ReadValueStrict<uint16_t>(s);
    const uint8_t S = ReadValueStrict<uint8_t>(s);
    ReadValueStrict<uint8_t>(s);
    // Set before the early return, because the collection's reader recognises a list that is only
    // a head by it.
    Verze = V;
    fPolozky.clear();
    if (V <= kPosledniBezPolozek) return;
    const int K = int(V) * 10 + S;
    CtiRetezec(s, K, Jmeno);
    CtiRetezec(s, K, Zkratka);
    ReadValuesStrict(s, PorizNaklady, MinOdber);
    const int32_t M = ReadValueStrict<int32_t>(s);
    // The count is checked before memory is allocated by it.
    CheckCount(s, M, int64_t(sizeof(tPolozkaCeniku)));
    std::vector<tPolozkaCeniku> nove(static_cast<size_t>(M));
    if (M > 0) s.ReadBuffer(nove.data(), int64_t(nove.size() * sizeof(tPolozkaCeniku)));
    fPolozky = std::move(nove);
}

// --- the price lists ---------------------------------------------------------------------------

void tCeniky::Pridej(std::unique_ptr<tCenik> c) {
    if (!c) return;
    // The list may have been made for another owner; from now on its changes must mark this
    // collection.
    c->Rodic = this;
    fCeniky.push_back(std::move(c));
    Ulozit = true;
}

// Appends to the lists already held, one by one, so those read before an exception remain.
void tCeniky::NactiZeStreamu(TStream &s) {
    const int32_t N = ReadValueStrict<int32_t>(s);
    CheckCount(s, N, 10);  // every list has at least its 10-byte head
    for (int32_t i = 0; i < N; ++i) {
        auto c = std::make_unique<tCenik>(this);
        c->Get(s);
        if (c->Verze <= kPosledniBezPolozek && i + 1 < N) {
            // An old list is only its head. Whatever follows must be the next list's head: an old
            // list that carried more would have it read as the next list, giving prices that
            // were never in the file.
            const int64_t poz = s.Position();
            char z[4] = {};
            const bool dalsi = s.Remaining() >= 4 && (s.ReadBuffer(z, 4), std::equal(z, z + 4, kZnackaCeniku));
            // The peeked tag is given back, since the next list's Get reads it again.
            s.SetPosition(poz);
            if (!dalsi)
                throw ExStream(QStringLiteral("Ceník č. %1 má starou verzi %2, kterou nelze správně přečíst.")
                                   .arg(i + 1)
                                   .arg(c->Verze));
        }
        fCeniky.push_back(std::move(c));
    }
}

void tCeniky::NactiCeniky(const QString &soubor) {
    fCeniky.clear();
    std::unique_ptr<TFileStream> f;
    try {
        f = std::make_unique<TFileStream>(soubor, tFileMode::fmOpenRead);
    } catch (const ExHortana &) {
        // With no file to read, the flag asks for one to be written.
        Ulozit = true;
        return;
    }
    try {
        NactiZeStreamu(*f);
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        // The lists before the damage stay; nothing is written back, so the file keeps what
        // the reader could not understand.
        Ulozit = false;
        throw ExHortana(QStringLiteral("Soubor s ceníky \"%1\" je poškozený: %2\r\nNačteny jsou jen ceníky před "
                                       "poškozeným místem (%3).")
                            .arg(QDir::toNativeSeparators(soubor), e.Zprava())
                            .arg(Count()));
    }
    Ulozit = false;
}

void tCeniky::UlozDoStreamu(TStream &s) const {
    WriteValue(s, int32_t(fCeniky.size()));
    for (const auto &c : fCeniky) c->Put(s);
}

void tCeniky::UlozCeniky(const QString &soubor) {
    // The backup comes first, while the old file is still in place.
    UNI::ZalohujSoubor(soubor, false, true);  // a failed backup is shown and does not stop the save
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) { UlozDoStreamu(s); }, false);
    Ulozit = false;
}

// Each file is a single list beginning with its tag, without a leading count. The pattern also
// matches "Ceniky.dat"; that file begins with a count, fails the tag check and is skipped.
void tCeniky::NactiCenikyOld(const QString &slozka) {
    const QDir d(slozka);
    const QFileInfoList soubory =
        d.entryInfoList({QStringLiteral("Cenik*.dat")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &fi : soubory) {
        try {
            TFileStream f(fi.absoluteFilePath(), tFileMode::fmOpenRead);
            auto c = std::make_unique<tCenik>(this);
            c->Get(f);
            fCeniky.push_back(std::move(c));
        } catch (const ExAbort &) {
            throw;
        } catch (const ExHortana &) {
        }
    }
}

namespace Ceniky {

tSpecifikaceList &Specifikace() {
    // Created at the first call; later calls return the same object.
    static tSpecifikaceList s;
    return s;
}

tCeniky &Seznam() {
    static tCeniky c;
    return c;
}

void NactiSpecifikace(const QString &slozkaDat) {
    Specifikace().Nacti(QDir(slozkaDat).filePath(QStringLiteral("Specifikace.dat")));
}

void NactiCeniky(const QString &slozkaDat) {
    try {
        Seznam().NactiCeniky(QDir(slozkaDat).filePath(QStringLiteral("Ceniky.dat")));
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        // The message replaces the exception, so the start-up continues with what was read.
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

} // namespace Ceniky
