/*
 * Keeps the catalogue of sprinklers, with its file, filters and sorted selections, and adds up
 * sprinklers, pipes and flows by section. The catalogue owns its records; selections hold plain
 * pointers into it, which are valid only while their record stays there. The summaries keep their
 * rows sorted at all times: MistoKlice finds the place of a key by halving, and adding and
 * searching must use the same CompareWith and the same IgnorovatSekce setting, or existing rows
 * are missed.
 */
#include "survey/ZavlahyDb.h"
#include "core/HlavickaDat.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLocale>
#include <algorithm>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIRazeni.h"
#include "core/UNISoubory.h"
#include "core/Verze.h"

namespace {

// Three bytes without a closing zero, so this is not a C string. Uloz writes the mark and Nacti
// refuses a file without it.
constexpr char kZnackaZavlah[3] = {'Z', 'V', '1'};

// Orders texts by the rules of the language and ignores case, so texts that differ only in case
// compare as equal and fall into one summary row.
int PorovnejBezVelikosti(const QString &a, const QString &b) {
    return UNI::KolatorJazyka(Qt::CaseInsensitive).compare(a, b);
}

// Equality is exact, without a tolerance: prices of 12.5 and 12.51 make two rows.
int PorovnejCislaZavlah(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// The lower bound of a key in rows kept sorted by CompareWith, by halving.
template <typename R, typename F> size_t MistoKlice(const std::vector<R> &radky, F porovnej) {
    // porovnej tells how a row stands to the key, negative when the row comes first. For D among
    // A, C, E the range 0..3 tries C, moves lo to 2, tries E, sets hi to 2 and returns 2, the
    // place where D belongs. A key after all rows gives the size, which is a valid place to insert
    // but not to read.
    size_t lo = 0, hi = radky.size();
    while (lo < hi) {
        const size_t m = (lo + hi) / 2;
        if (porovnej(radky[m]) < 0) lo = m + 1;
        else hi = m;
    }
    return lo;
}

template <typename R, typename F> int NajdiKlic(const std::vector<R> &radky, F porovnej) {
    const size_t i = MistoKlice(radky, porovnej);
    // The lower bound may be a larger row or the end, so a match has to be confirmed before the
    // index is returned.
    return i < radky.size() && porovnej(radky[i]) == 0 ? int(i) : -1;
}

} // namespace

// --- one record ------------------------------------------------------------------------

double tZavlahyDbPostrikovac::Rozsah(double od, double doHodnoty) {
    // A negative bound means not given. From 2 and 4 comes the middle 3, from -1 and 4 the one
    // known bound 4; with both missing the mean is negative and so still reads as not given.
    if ((od >= 0) == (doHodnoty >= 0)) return (od + doHodnoty) / 2;
    return od >= 0 ? od : doHodnoty;
}

void tZavlahyDbPostrikovac::Put(TStream &s) const {
    WriteValue(s, fTyp);
    UNI::ZapisString(s, fVyrobce);
    UNI::ZapisString(s, fModel);
    UNI::ZapisString(s, fPopis);
    // The values carry no names or lengths of their own in the stream, only their order. Get reads
    // them in this same order, so a change here must be made there too, with a version test for
    // older files.
    WriteValues(s, fPrumerPotrubi, fZavit, fTlakOd, fTlakDo, fPrutokOd, fPrutokDo, fVysuvOd, fVysuvDo, fPolomerOd,
                fPolomerDo, fUhelOd, fUhelDo, fSirka, fDelka, fCena);
}

void tZavlahyDbPostrikovac::Get(TStream &s, int32_t verze) {
    // The file's version decides how the three texts are decoded; the numbers are read the same
    // way for every version.
    const bool ansi = verze < kVerzeUnicode;
    fTyp = ReadValueStrict<uint8_t>(s);
    UNI::NactiString(s, ansi, fVyrobce);
    UNI::NactiString(s, ansi, fModel);
    UNI::NactiString(s, ansi, fPopis);
    ReadValuesStrict(s, fPrumerPotrubi, fZavit, fTlakOd, fTlakDo, fPrutokOd, fPrutokDo, fVysuvOd, fVysuvDo,
                     fPolomerOd, fPolomerDo, fUhelOd, fUhelDo, fSirka, fDelka, fCena);
}

void tZavlahyDbPostrikovac::Assign(const tZavlahyDbPostrikovac *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

bool tZavlahyDbPostrikovac::SplnujePodminku(const QString &aVyrobce, const QString &aHledat) const {
    // Both sides are converted to upper case, so case does not matter, and a part of the text is
    // enough. The two conditions must hold together, the search text being looked for in the model
    // or the description; an empty condition lets every record pass.
    const QLocale l;
    const QString v = l.toUpper(aVyrobce), h = l.toUpper(aHledat);
    if (!v.isEmpty() && !l.toUpper(fVyrobce).contains(v)) return false;
    return h.isEmpty() || l.toUpper(fModel).contains(h) || l.toUpper(fPopis).contains(h);
}

// --- the catalogue ---------------------------------------------------------------------

QString &tZavlahyDbPostrikovace::SlozkaDat() {
    // Returned by reference so that the program can set the folder by assigning to it. Until then
    // it is empty and file names are used as given.
    static QString slozka;
    return slozka;
}

QString tZavlahyDbPostrikovace::CestaSouboru(const QString &aSoubor) {
    // A name containing "/" already says where the file is. With the folder "/data" a plain
    // "a.dat" becomes "/data/a.dat".
    if (aSoubor.contains(QLatin1Char('/')) || SlozkaDat().isEmpty()) return aSoubor;
    return QDir(SlozkaDat()).filePath(aSoubor);
}

void tZavlahyDbPostrikovace::Remove(const tZavlahyDbPostrikovac *z) {
    // The record is looked for by its address, not its contents, so an equal copy removes nothing.
    // The record found is destroyed, and z must not be used afterwards.
    const auto it = std::find_if(fZaznamy.begin(), fZaznamy.end(), [z](const auto &p) { return p.get() == z; });
    if (it != fZaznamy.end()) fZaznamy.erase(it);
}

void tZavlahyDbPostrikovace::Put(TStream &s) const {
    WriteValue(s, int32_t(fZaznamy.size()));
    for (const auto &z : fZaznamy) z->Put(s);
}

void tZavlahyDbPostrikovace::Get(TStream &s, int32_t verze) {
    // The records read are added to those already held; Nacti empties the catalogue first.
    const int32_t n = ReadValueStrict<int32_t>(s);
    if (n < 0) throw ExStream(QStringLiteral("Poškozená databáze postřikovačů: neplatný počet záznamů (%1).").arg(n));
    // Room only for as many records as the bytes left can hold (each takes at least its
    // fixed part and three empty strings): a count that lies allocates nothing, and the
    // records of a cut file are read one by one until the cut, those before it kept.
    fZaznamy.reserve(fZaznamy.size() + size_t(std::min<int64_t>(n, s.Remaining() / (114 + 3 * 4))));
    for (int32_t i = 0; i < n; ++i) {
        auto z = std::make_unique<tZavlahyDbPostrikovac>();
        // A record joins the catalogue only after it has been read whole. If reading throws, the
        // unfinished one is freed and the list holds complete records only.
        z->Get(s, verze);
        fZaznamy.push_back(std::move(z));
    }
}

void tZavlahyDbPostrikovace::Nacti(const QString &aSoubor) {
    // The old records go before the file is looked at: a missing file leaves an empty catalogue
    // without an error, and a file with another mark throws with the catalogue already empty.
    Clear();
    const QString cesta = CestaSouboru(aSoubor);
    if (!QFileInfo::exists(cesta)) return;
    TFileStream f(cesta, tFileMode::fmOpenRead);
    const tHlavicka h = NactiHlavicku(f, kZnackaZavlah);
    if (!h.Platna) throw ExHortana(QStringLiteral("Soubor %1 neobsahuje databázi postřikovačů.").arg(cesta));
    Get(f, KombinovanaVerze(h.Verze, h.Podverze));
}

void tZavlahyDbPostrikovace::Uloz(const QString &aSoubor) const {
    // Header and records are written in the order in which Nacti reads them. The subversion stored
    // here goes into the version by which Get later decodes the texts.
    UNI::NahradSouborBezpecne(CestaSouboru(aSoubor), [this](TStream &s) {
        ZapisHlavicku(s, kZnackaZavlah, kPodverzeDat);
        Put(s);
    });
}

void tZavlahyDbPostrikovace::Vyber(const QString &aVyrobce, const QString &aHledat,
                                   std::vector<tZavlahyDbPostrikovac *> *cil) const {
    if (!cil) return;
    // The previous selection is replaced, not extended. The new one follows the order of the
    // catalogue until SeradVyber sorts it.
    cil->clear();
    for (const auto &z : fZaznamy)
        if (z->SplnujePodminku(aVyrobce, aHledat)) cil->push_back(z.get());
}

void tZavlahyDbPostrikovace::SeradVyber(std::vector<tZavlahyDbPostrikovac *> &aVyber) {
    // Only the pointers are rearranged, so the catalogue and its file keep their order. Records
    // with the same manufacturer and model stay as they were selected.
    std::stable_sort(aVyber.begin(), aVyber.end(), [](const tZavlahyDbPostrikovac *a, const tZavlahyDbPostrikovac *b) {
        const int v = PorovnejBezVelikosti(a->fVyrobce, b->fVyrobce);
        return v != 0 ? v < 0 : PorovnejBezVelikosti(a->fModel, b->fModel) < 0;
    });
}

void tZavlahyDbPostrikovace::DejVyrobce(QStringList &cil) const {
    cil.clear();
    for (const auto &z : fZaznamy) {
        // A name counts as known if it matches without regard to case, either by general rules or
        // by the upper case of the user's language. The first spelling met is kept: "Alfa",
        // "ALFA", "Beta" give "Alfa" and "Beta".
        const bool uz = std::any_of(cil.begin(), cil.end(), [&](const QString &v) {
            return v.compare(z->fVyrobce, Qt::CaseInsensitive) == 0 || QLocale().toUpper(v) == QLocale().toUpper(z->fVyrobce);
        });
        if (!uz) cil << z->fVyrobce;
    }
    std::sort(cil.begin(), cil.end(), [](const QString &a, const QString &b) { return PorovnejBezVelikosti(a, b) < 0; });
}

tZavlahyDbPostrikovace &ZavlahyDb() {
    // Created on the first call and shared by all callers, so a reload through one of them is seen
    // by the others.
    static tZavlahyDbPostrikovace db;
    return db;
}

// --- summaries -------------------------------------------------------------------------

int tZavlahySouhrnPostrikovac::CompareWith(const QString &aSekce, const QString &aVyrobce, const QString &aModel,
                                           double aCena) const {
    // The keys go from coarse to fine, so the rows of a section lie together, and within it those
    // of a manufacturer. The order also serves the halving search, so it must not change while
    // rows exist.
    if (const int c = PorovnejBezVelikosti(Sekce, aSekce)) return c;
    if (const int c = PorovnejBezVelikosti(Vyrobce, aVyrobce)) return c;
    if (const int c = PorovnejBezVelikosti(Model, aModel)) return c;
    return PorovnejCislaZavlah(Cena, aCena);
}

int tZavlahySouhrnPotrubi::CompareWith(const QString &aSekce, double aPrumer, double aCena) const {
    // Sections are compared here by plain character codes with case counting, as in the section
    // rows, while the sprinkler rows ignore case.
    if (const int c = Sekce.compare(aSekce)) return c;
    if (const int c = PorovnejCislaZavlah(PrumerPotrubi, aPrumer)) return c;
    return PorovnejCislaZavlah(CenaZaMetr, aCena);
}

int tZavlahySouhrnJednaSekce::CompareWith(const QString &aSekce) const { return Sekce.compare(aSekce); }

// A flow of zero or less counts as unknown: the sprinkler is counted but adds nothing to the sum.
// Flows of 2.5, 0 and -1 give a sum of 2.5, three sprinklers and two without a flow.
void tZavlahySouhrnJednaSekce::PripocitejPostrikovac(double aPrutok) {
    fPrutokCelkem += std::max(aPrutok, 0.0);
    ++fPocetPostrikovacuCelkem;
    if (!(aPrutok > 0)) ++fPocetPostrikovacuBezPrutoku;
}

size_t tZavlahySouhrnPostrikovacu::tHashKlice::operator()(const tPresnyKlic &k) const noexcept {
    // Exactly the fields of the key are hashed, in their exact spelling; keys that compare equal
    // must give equal hashes, or the map would not find them.
    return qHashMulti(0, k.Sekce, k.Vyrobce, k.Model, k.Cena);
}

void tZavlahySouhrnPostrikovacu::Pridej(const QString &aSekce, const QString &aVyrobce, const QString &aModel,
                                        double aCena) {
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    tPresnyKlic klic{sekce, aVyrobce, aModel, aCena};
    // The exact key is tried first, which saves the slower language comparisons when the same
    // sprinkler is added again and again.
    if (const auto it = fPresne.find(klic); it != fPresne.end()) {
        ++it->second->fPocet;
        return;
    }
    auto porovnej = [&](const std::unique_ptr<tZavlahySouhrnPostrikovac> &r) {
        return r->CompareWith(sekce, aVyrobce, aModel, aCena);
    };
    // Another spelling misses the map but can still belong to an existing row: "ALFA" after "Alfa"
    // is found here and raises the count of that row, which keeps its first spelling.
    const size_t i = MistoKlice(fRadky, porovnej);
    tZavlahySouhrnPostrikovac *radek;
    if (i < fRadky.size() && porovnej(fRadky[i]) == 0) {
        radek = fRadky[i].get();
        ++radek->fPocet;
    } else {
        // The rows are held by unique_ptr, so inserting in the middle moves only the owners. The
        // row pointers kept in fPresne therefore stay valid. A new row starts with a count of 1.
        radek = fRadky
                    .insert(fRadky.begin() + std::ptrdiff_t(i),
                            std::make_unique<tZavlahySouhrnPostrikovac>(
                                tZavlahySouhrnPostrikovac{1, sekce, aVyrobce, aModel, aCena}))
                    ->get();
    }
    // Each new spelling is remembered with its row, also when the row existed before, so the next
    // sprinkler spelled like this takes the short way.
    fPresne.emplace(std::move(klic), radek);
}

int tZavlahySouhrnPostrikovacu::Najdi(const QString &aSekce, const QString &aVyrobce, const QString &aModel,
                                      double aCena) const {
    // When sections are ignored, rows are stored under an empty section, so the searched key has
    // to lose its section too.
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    return NajdiKlic(fRadky, [&](const std::unique_ptr<tZavlahySouhrnPostrikovac> &r) {
        return r->CompareWith(sekce, aVyrobce, aModel, aCena);
    });
}

void tZavlahySouhrnVsechPotrubi::Pridej(const QString &aSekce, double aPrumerPotrubi, double aCenaZaMetr,
                                        double aDelka) {
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    auto porovnej = [&](const tZavlahySouhrnPotrubi &r) { return r.CompareWith(sekce, aPrumerPotrubi, aCenaZaMetr); };
    const size_t i = MistoKlice(fRadky, porovnej);
    if (i < fRadky.size() && porovnej(fRadky[i]) == 0) {
        // Pipes equal in section, diameter and price per metre share a row: lengths of 12 and 8
        // give one row with 20.
        fRadky[i].fDelka += aDelka;
        return;
    }
    // The place found by the search is where the row belongs, so inserting there keeps the order
    // without sorting again. Rows are held by value and may move, so references to them do not
    // outlast this call.
    fRadky.insert(fRadky.begin() + std::ptrdiff_t(i), tZavlahySouhrnPotrubi{aDelka, sekce, aPrumerPotrubi, aCenaZaMetr});
}

int tZavlahySouhrnVsechPotrubi::Najdi(const QString &aSekce, double aPrumerPotrubi, double aCenaZaMetr) const {
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    return NajdiKlic(fRadky, [&](const tZavlahySouhrnPotrubi &r) { return r.CompareWith(sekce, aPrumerPotrubi, aCenaZaMetr); });
}

// Gives the row of a section and creates it on first use, so a section with pipes alone gets a row
// as well. The reference points into the vector and is valid only until the next insertion; both
// callers use it at once.
tZavlahySouhrnJednaSekce &tZavlahySouhrnVsechSekci::Radek(const QString &aSekce) {
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    auto porovnej = [&](const tZavlahySouhrnJednaSekce &r) { return r.CompareWith(sekce); };
    const size_t i = MistoKlice(fRadky, porovnej);
    if (i < fRadky.size() && porovnej(fRadky[i]) == 0) return fRadky[i];
    tZavlahySouhrnJednaSekce r;
    r.Sekce = sekce;
    return *fRadky.insert(fRadky.begin() + std::ptrdiff_t(i), r);
}

void tZavlahySouhrnVsechSekci::PridejPostrikovac(const QString &aSekce, double aPrutok) {
    Radek(aSekce).PripocitejPostrikovac(aPrutok);
}

void tZavlahySouhrnVsechSekci::PridejPotrubi(const QString &aSekce, double aDelka) {
    Radek(aSekce).PripocitejPotrubi(aDelka);
}

int tZavlahySouhrnVsechSekci::Najdi(const QString &aSekce) const {
    const QString sekce = IgnorovatSekce ? QString() : aSekce;
    return NajdiKlic(fRadky, [&](const tZavlahySouhrnJednaSekce &r) { return r.CompareWith(sekce); });
}

double tZavlahySouhrnVsechSekci::DejMaxPrutok() const {
    // Starting from 0 gives 0 for a summary without sections. The sums themselves cannot fall
    // below 0, as PripocitejPostrikovac adds no negative flow.
    double m = 0;
    for (const auto &r : fRadky) m = std::max(m, r.fPrutokCelkem);
    return m;
}
