/*
 * Keeps the irrigation labelling settings and a colour per section name, copies and streams them,
 * and draws colour swatches. The colour list is held sorted by name, ignoring case, with each name
 * once, since lookups by name are binary searches. Both ways of filling it, Get and
 * PridejBarvuSekce, restore that state before they return. Put writes a single layout, while Get
 * skips or converts fields by the file's version, so the two must change together.
 */
#include "project/OznaceniZavlah.h"

#include <QCollator>
#include <QPainter>
#include <QRectF>
#include <algorithm>

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIRazeni.h"
#include "core/Verze.h"

namespace {
// Sorting and searching both end here; under differing rules the binary search could miss entries
// that are in the list.
int PorovnejSekce(const QString &a, const QString &b) {
    return UNI::KolatorJazyka(Qt::CaseInsensitive).compare(a, b);
}
} // namespace

void tOznaceniZavlahBarvaSekce::Put(TStream &s) const {
    UNI::ZapisString(s, Sekce);
    WriteValue<uint32_t>(s, BarvaBgra);
}

void tOznaceniZavlahBarvaSekce::Get(TStream &s) {
    UNI::NactiString(s, ReadsAnsiStrings(), Sekce);
    // Files before version 5085 hold a palette colour, which is converted on reading; later ones
    // hold the full 32 bits that Put writes.
    BarvaBgra = ReadVersion() < 5085 ? UNI::NactiBarvuPalety(s) : ReadValueStrict<uint32_t>(s);
}

int tOznaceniZavlahBarvaSekce::CompareWithSekce(const QString &sekce) const { return PorovnejSekce(Sekce, sekce); }

void tOznaceniZavlah::NastavVychoziParametry() {
    PostrikovacModel = true;
    PostrikovacDosah = true;
    PotrubiPrumer = true;
    PotrubiDelka = true;
    Pismo = QStringLiteral("Arial");
    VelikostPisma = 0.7;
    ZobrazitBarvySekci = true;
    PostrikovacVysrafovat = false;
    PostrikovacSrafovani.NastavPlnouBarvuRGB(128, 204, 255, 0.15f);
}

void tOznaceniZavlah::Assign(const tOznaceniZavlah *zdroj) {
    if (!zdroj || zdroj == this) return;
    PostrikovacSekce = zdroj->PostrikovacSekce;
    PostrikovacModel = zdroj->PostrikovacModel;
    PostrikovacUhel = zdroj->PostrikovacUhel;
    PostrikovacPrutok = zdroj->PostrikovacPrutok;
    PostrikovacDosah = zdroj->PostrikovacDosah;
    PostrikovacVysrafovat = zdroj->PostrikovacVysrafovat;
    PostrikovacSrafovani.Assign(&zdroj->PostrikovacSrafovani);
    PotrubiSekce = zdroj->PotrubiSekce;
    PotrubiPrumer = zdroj->PotrubiPrumer;
    PotrubiDelka = zdroj->PotrubiDelka;
    Pismo = zdroj->Pismo;
    VelikostPisma = zdroj->VelikostPisma;
    ZobrazitBarvySekci = zdroj->ZobrazitBarvySekci;
    // PridejBarvuSekce merges by name, so without clearing, sections the source lacks would stay.
    // It allocates a new entry each time, so the two objects share none.
    BarvySekci.clear();
    for (const auto &b : zdroj->BarvySekci) PridejBarvuSekce(b->Sekce, b->BarvaBgra);
}

void tOznaceniZavlah::Put(TStream &s) const {
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t>(
        s, PostrikovacSekce, PostrikovacModel, PostrikovacUhel, PostrikovacPrutok, PostrikovacDosah,
        PostrikovacVysrafovat);
    PostrikovacSrafovani.Put(s);
    WriteValues<uint8_t, uint8_t, uint8_t>(s, PotrubiSekce, PotrubiPrumer, PotrubiDelka);
    UNI::ZapisString(s, Pismo);
    WriteValues<double, uint8_t>(s, VelikostPisma, ZobrazitBarvySekci);
    WriteValue<int32_t>(s, int32_t(BarvySekci.size()));
    for (const auto &b : BarvySekci) b->Put(s);
}

void tOznaceniZavlah::Get(TStream &s) {
    const int32_t v = ReadVersion();
    PostrikovacSekce = ReadValueStrict<bool>(s);
    PostrikovacModel = ReadValueStrict<bool>(s);
    PostrikovacUhel = ReadValueStrict<bool>(s);
    PostrikovacPrutok = ReadValueStrict<bool>(s);
    // A field the file is too old to have keeps the value the object already held. Version 5000,
    // for example, has PostrikovacDosah but no hatching, so the next byte read is PotrubiSekce.
    if (v >= 4693) PostrikovacDosah = ReadValueStrict<bool>(s);
    if (v >= 6105) {
        PostrikovacVysrafovat = ReadValueStrict<bool>(s);
        PostrikovacSrafovani.Get(s);
    }
    PotrubiSekce = ReadValueStrict<bool>(s);
    PotrubiPrumer = ReadValueStrict<bool>(s);
    PotrubiDelka = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
    VelikostPisma = ReadValueStrict<double>(s);
    // Before version 4109 the record ends here, and reading on would consume bytes of whatever
    // follows. The colour list then stays as it was.
    if (v < 4109) return;
    ZobrazitBarvySekci = ReadValueStrict<bool>(s);
    BarvySekci.clear();
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // Each entry holds at least its string count and one colour byte.
    CheckCount(s, pocet, 4 + (v < 5085 ? 1 : 4));
    std::vector<std::unique_ptr<tOznaceniZavlahBarvaSekce>> nactene;
    nactene.reserve(size_t(std::max(pocet, 0)));
    for (int32_t i = 0; i < pocet; ++i) {
        auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
        b->Get(s);
        nactene.push_back(std::move(b));
    }
    BarvySekci = std::move(nactene);
    // The lookups search by halves: a list in file order, or one that names a section twice,
    // would answer wrongly. Of equal names the last one read wins, as adding one by one would.
    std::stable_sort(BarvySekci.begin(), BarvySekci.end(),
                     [](const auto &a, const auto &b) { return a->CompareWith(*b) < 0; });
    std::vector<std::unique_ptr<tOznaceniZavlahBarvaSekce>> jedinecne;
    for (auto &b : BarvySekci) {
        // After the stable sort equal names stand together in reading order, so overwriting the
        // last kept entry lets the later one win: "Zona", "Alej", "zona" ends as "Alej", "zona".
        if (!jedinecne.empty() && jedinecne.back()->CompareWith(*b) == 0)
            jedinecne.back() = std::move(b);
        else
            jedinecne.push_back(std::move(b));
    }
    BarvySekci = std::move(jedinecne);
}

// Needs the list sorted by the same comparison. Searching "d" in A, B, C, D looks at positions 1,
// 2 and 3 and returns 3; for "e" lo then passes hi and the answer is -1.
int tOznaceniZavlah::DejIndexSekce(const QString &nazev) const {
    int lo = 0, hi = int(BarvySekci.size()) - 1;
    while (lo <= hi) {
        const int stred = (lo + hi) / 2;
        const int c = BarvySekci[size_t(stred)]->CompareWithSekce(nazev);
        if (c == 0) return stred;
        if (c < 0) lo = stred + 1;
        else hi = stred - 1;
    }
    return -1;
}

TAlphaColor tOznaceniZavlah::DejBarvuSekceBgra(const QString &nazev) const {
    const int i = DejIndexSekce(nazev);
    return i < 0 ? 0 : BarvySekci[size_t(i)]->BarvaBgra;
}

void tOznaceniZavlah::PridejBarvuSekce(const QString &nazev, TAlphaColor barva) {
    const int i = DejIndexSekce(nazev);
    // The old entry goes, spelling included, so that the name stays unique: adding "ZONA" over
    // "Zona" leaves only "ZONA".
    if (i >= 0) BarvySekci.erase(BarvySekci.begin() + i);
    auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
    b->Sekce = nazev;
    b->BarvaBgra = barva;
    BarvySekci.push_back(std::move(b));
    SeradBarvySekci();
}

void tOznaceniZavlah::SeradBarvySekci() {
    std::stable_sort(BarvySekci.begin(), BarvySekci.end(),
                     [](const auto &a, const auto &b) { return a->CompareWith(*b) < 0; });
}

void tOznaceniZavlah::DejJmenaSekciSBarvou(QStringList *seznam) const {
    if (!seznam) return;
    seznam->clear();
    for (const auto &b : BarvySekci) seznam->append(b->Sekce);
}

void tOznaceniZavlah::VykresliNahledBarvy(const QString &nazev, QPainter &platno, const QRectF &obdelnik) const {
    // Asks for the index, not the colour, because 0 may be a stored colour as well as the answer
    // for an absent name.
    const int i = DejIndexSekce(nazev);
    if (i < 0) return;
    // A 60 by 18 rectangle gives a margin of 3 and a swatch of 54 by 12.
    const double okraj = obdelnik.height() / 6.0;
    const QRectF r = obdelnik.adjusted(okraj, okraj, -okraj, -okraj);
    const TAlphaColor c = BarvySekci[size_t(i)]->BarvaBgra;
    platno.save();
    platno.setPen(QPen(Qt::black));
    // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7. The alpha byte is left out, so
    // the swatch is opaque: 0x8080CCFF paints 128, 204, 255.
    platno.setBrush(QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    platno.drawRect(r);
    platno.restore();
}
