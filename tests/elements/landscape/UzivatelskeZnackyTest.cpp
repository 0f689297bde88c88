// The user symbol library: its file against hand-built bytes, damaged files, ids, the picture
// folder, the editing of vector elements and how the three kinds of symbol draw.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <cstring>

#include "core/Verze.h"
#include "PomocneKrajiny.h"
#include "canvas/Grafika.h"
#include "common/PlnyDisk.h"
#include "common/ZaznamDialogu.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

// Little-endian bytes of a file built by hand.
struct tBajtyZnacek {
    QByteArray b;
    template <typename T> tBajtyZnacek &operator<<(T v) {
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
        return *this;
    }
    tBajtyZnacek &Text(const QString &t, bool ansi) {
        if (ansi) {
            const QByteArray a = Kodovani::Na1250(t);
            *this << int32_t(a.size());
            b.append(a);
        } else {
            *this << int32_t(t.size());
            b.append(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
        }
        return *this;
    }
    tBajtyZnacek &Hlavicka(uint16_t verze, uint8_t podverze, const char *tag = "ZNW") {
        b.append(tag, 3);
        b.append('\x1A');
        *this << verze << podverze << uint8_t(0) << uint8_t(0) << uint8_t(0);
        return *this;
    }
    // The common fields of a symbol after its kind byte.
    tBajtyZnacek &Spolecne(uint8_t typ, int16_t id, const QString &popis, bool ansi) {
        *this << typ << id << uint16_t(7) << uint8_t(1) << uint8_t(0);
        Text(popis, ansi);
        return *this << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4);
    }
};

struct tSlozkaZnacek {
    QTemporaryDir dir;
    tSlozkaZnacek() { UzivatelskeZnackyDat::NastavSlozkuDat(dir.path()); }
    ~tSlozkaZnacek() { UzivatelskeZnackyDat::NastavSlozkuDat(QString()); }
    QString Soubor() const { return UzivatelskeZnackyDat::Soubor(); }
    void Zapis(const QByteArray &b) const {
        QFile f(Soubor());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray Precti() const {
        QFile f(Soubor());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QByteArray ZapisDoPameti(const tZnacky &z) {
    TMemoryStream m;
    z.Put(m);
    return m.Data();
}

const tElementKruznice *Kruznice(const tZnacka *z, int i) {
    auto *n = dynamic_cast<const tNormalniZnacka *>(z);
    return n && i < n->Elementy.Count() ? dynamic_cast<const tElementKruznice *>(n->Elementy[i]) : nullptr;
}

QByteArray PngBajty(int w, int h, QColor barva, bool alfa = true) {
    QImage i(w, h, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    i.fill(barva);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

} // namespace

TEST(UserSymbolFile, OlderVersionsReadTheirOwnLayout) {
    // One vector symbol with one circle at each layout of the element record.
    struct tPripad {
        uint16_t verze;
        uint8_t podverze;
        bool legacy, styl, barvaCary;
    };
    const tPripad pripady[] = {
        {617, 8, true, false, false},   // legacy bytes, no style
        {617, 9, false, true, false},   // hatching, no own line colour
        {625, 2, false, true, false},
        {625, 3, false, true, true},
        {627, 0, false, true, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze * 10 + p.podverze);
        tBajtyZnacek b;
        b.Hlavicka(p.verze, p.podverze);
        b << int32_t(1) << uint8_t(1);
        b.Spolecne(1, 5, QStringLiteral("Lípa"), false);
        if (p.legacy) b << int32_t(-1);
        b << int32_t(1) << uint8_t(1);
        if (p.legacy) b << int32_t(-1);
        b << uint8_t(1);
        if (p.styl) b << uint8_t(1) << uint32_t(0xFF112233);
        if (p.barvaCary) b << uint32_t(0xFF445566);
        b << 0.25 << -0.5 << 0.75;
        tSlozkaZnacek s;
        s.Zapis(b.b);
        tZaznamDialogu d;
        tZnacky z;
        z.Nacti(s.Soubor());
        EXPECT_TRUE(d.zaznamy.empty());
        ASSERT_EQ(z.Count(), 1);
        EXPECT_EQ(z[0]->id, 5);
        EXPECT_EQ(z[0]->VhodnaPro, 7);
        EXPECT_TRUE(z[0]->KotovatDovnitr());
        EXPECT_EQ(z[0]->Popis, QStringLiteral("Lípa"));
        EXPECT_EQ(z[0]->Hranice.xmax, 3);
        const tElementKruznice *k = Kruznice(z[0], 0);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->Srafovat, p.styl ? 1 : 0);
        EXPECT_EQ(k->SrafovaniBarva, p.styl ? 0xFF112233u : 0u);
        EXPECT_EQ(k->CaraBarva, p.barvaCary ? 0xFF445566u : 0u);
        EXPECT_EQ(k->xx, 0.25);
        EXPECT_EQ(k->yy, -0.5);
        EXPECT_EQ(k->r, 0.75);
    }
}

TEST(UserSymbolFile, FractalBeforeForkProbabilityAndAnsiTexts) {
    tBajtyZnacek b;
    b.Hlavicka(480, 0);  // before Unicode strings and before the fork probability
    b << int32_t(3) << uint8_t(0) << uint8_t(2);
    b.Spolecne(2, 9, QStringLiteral("Smrk ztepilý"), true);
    b << int16_t(90) << int16_t(60) << int16_t(10) << int16_t(3) << int16_t(6) << int16_t(40) << int16_t(80)
      << int16_t(12) << 1.5 << uint8_t(0);
    b << uint8_t(3);
    b.Spolecne(3, 11, QStringLiteral("Obrázek"), true);
    b.Text(QStringLiteral("A.png"), true);
    b << 0.25 << 0.75 << 0.125 << uint8_t(0);
    tSlozkaZnacek s;
    s.Zapis(b.b);
    tZaznamDialogu d;
    tZnacky z;
    z.Nacti(s.Soubor());
    EXPECT_TRUE(d.zaznamy.empty());
    ASSERT_EQ(z.Count(), 2);  // the empty entry makes no symbol
    auto *f = dynamic_cast<tFraktalniZnacka *>(z[0]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Popis, QStringLiteral("Smrk ztepilý"));
    EXPECT_EQ(f->Plochost, 90);
    EXPECT_EQ(f->Vidlice2, 80);
    EXPECT_EQ(f->Rozvetveni, 100);
    EXPECT_EQ(f->Nahoda, 12);
    EXPECT_EQ(f->VlastniKoef, 1.5);  // as stored, not recomputed
    EXPECT_FALSE(f->Otaceni);
    auto *o = dynamic_cast<tObrazkovaZnacka *>(z[1]);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->SouborSObrazkem(), QStringLiteral("A.png"));
    EXPECT_EQ(o->StredY, 0.75);
    EXPECT_EQ(o->Polomer, 0.125);
    EXPECT_FALSE(o->PovolitOtaceni);
}

TEST(UserSymbolFile, EveryKindOpensWithItsValuesOnBothSidesOfEachVersionThatChangesItsRecord) {
    // Texts turn Unicode at 4900, the fractal stores its fork probability from 5211, the four
    // legacy bytes go and the element styles come after 6178, the elements' own line colour
    // after 6252.
    // One version per call, so that a row that stops early leaves the others checked.
    const auto radek = [](int v) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        const bool ansi = v < 4900, legacy = v <= 6178, styl = v > 6178, barvaCary = v > 6252;
        tBajtyZnacek b;
        b.Hlavicka(uint16_t(v / 10), uint8_t(v % 10));
        b << int32_t(5);
        // A vector symbol: a circle, an empty entry, a line and a curve.
        b << uint8_t(1);
        b.Spolecne(1, 5, QStringLiteral("Lípa srdčitá"), ansi);
        if (legacy) b << int32_t(-1);
        b << int32_t(4);
        const auto element = [&](uint8_t typ, int i) {
            b << typ;
            if (legacy) b << int32_t(-1);
            b << typ;
            if (styl) b << uint8_t(1) << uint32_t(0xFF112200u + uint32_t(i));
            if (barvaCary) b << uint32_t(0xFF445500u + uint32_t(i));
        };
        element(1, 0);
        b << 0.25 << -0.5 << 0.75;
        b << uint8_t(0);
        element(2, 2);
        b << int32_t(2) << 0.0 << 0.0 << 1.0 << 0.5;
        element(3, 3);
        b << int32_t(3) << -1.0 << 0.0 << 0.0 << 1.0 << 1.0 << 0.0;
        // A fractal symbol.
        b << uint8_t(2);
        b.Spolecne(2, 9, QStringLiteral("Smrk ztepilý"), ansi);
        b << int16_t(90) << int16_t(60) << int16_t(10) << int16_t(3) << int16_t(6) << int16_t(40) << int16_t(80);
        if (v >= 5211) b << int16_t(75);
        b << int16_t(12) << 1.5 << uint8_t(0);
        // An empty entry, then a picture symbol last: a record read short or past its end would
        // throw it off.
        b << uint8_t(0) << uint8_t(3);
        b.Spolecne(3, 11, QStringLiteral("Obrázek"), ansi);
        b.Text(QStringLiteral("Ž.png"), ansi);
        b << 0.25 << 0.75 << 0.125 << uint8_t(0);
        // A second picture symbol ends the file.
        b << uint8_t(3);
        b.Spolecne(3, 12, QStringLiteral("Konec"), ansi);
        b.Text(QStringLiteral("K.png"), ansi);
        b << 0.5 << 0.5 << 0.5 << uint8_t(1);
        tSlozkaZnacek s;
        s.Zapis(b.b);
        tZaznamDialogu d;
        tZnacky z;
        z.Nacti(s.Soubor());
        EXPECT_TRUE(d.zaznamy.empty());
        ASSERT_EQ(z.Count(), 4);
        EXPECT_EQ(z[0]->id, 5);
        EXPECT_EQ(z[0]->VhodnaPro, 7);
        EXPECT_TRUE(z[0]->KotovatDovnitr());
        EXPECT_FALSE(z[0]->ZobrazitStred);
        EXPECT_EQ(z[0]->Popis, QStringLiteral("Lípa srdčitá"));
        EXPECT_EQ(z[0]->Hranice.xmin, 1);
        EXPECT_EQ(z[0]->Hranice.ymax, 4);
        auto *n = dynamic_cast<const tNormalniZnacka *>(z[0]);
        ASSERT_TRUE(n);
        ASSERT_EQ(n->Elementy.Count(), 3);  // the empty entry makes no element
        for (int i = 0; i < 3; ++i) {
            const int stored = i == 0 ? 0 : i + 1;
            EXPECT_EQ(n->Elementy[i]->Srafovat, styl ? 1 : 0);
            EXPECT_EQ(n->Elementy[i]->SrafovaniBarva, styl ? 0xFF112200u + uint32_t(stored) : 0u);
            EXPECT_EQ(n->Elementy[i]->CaraBarva, barvaCary ? 0xFF445500u + uint32_t(stored) : 0u);
        }
        const tElementKruznice *k = Kruznice(z[0], 0);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->xx, 0.25);
        EXPECT_EQ(k->yy, -0.5);
        EXPECT_EQ(k->r, 0.75);
        auto *c = dynamic_cast<const tElementCara *>(n->Elementy[1]);
        ASSERT_TRUE(c);
        ASSERT_EQ(c->PocetBodu(), 2);
        EXPECT_EQ(c->Body[1].xx, 1.0);
        EXPECT_EQ(c->Body[1].yy, 0.5);
        auto *kr = dynamic_cast<const tElementKrivka *>(n->Elementy[2]);
        ASSERT_TRUE(kr);
        ASSERT_EQ(kr->PocetBodu(), 3);
        EXPECT_EQ(kr->Body[0].xx, -1.0);
        EXPECT_EQ(kr->Body[1].yy, 1.0);
        EXPECT_EQ(kr->Body[2].xx, 1.0);
        auto *f = dynamic_cast<const tFraktalniZnacka *>(z[1]);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->id, 9);
        EXPECT_EQ(f->Popis, QStringLiteral("Smrk ztepilý"));
        EXPECT_EQ(f->Plochost, 90);
        EXPECT_EQ(f->Ztenceni, 60);
        EXPECT_EQ(f->Tloustka, 10);
        EXPECT_EQ(f->Vetve, 3);
        EXPECT_EQ(f->Urovne, 6);
        EXPECT_EQ(f->Vidlice, 40);
        EXPECT_EQ(f->Vidlice2, 80);
        EXPECT_EQ(f->Rozvetveni, v >= 5211 ? 75 : 100);
        EXPECT_EQ(f->Nahoda, 12);
        EXPECT_EQ(f->VlastniKoef, 1.5);
        EXPECT_FALSE(f->Otaceni);
        auto *o = dynamic_cast<const tObrazkovaZnacka *>(z[2]);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->id, 11);
        EXPECT_EQ(o->Popis, QStringLiteral("Obrázek"));
        EXPECT_EQ(o->SouborSObrazkem(), QStringLiteral("Ž.png"));
        EXPECT_EQ(o->StredX, 0.25);
        EXPECT_EQ(o->StredY, 0.75);
        EXPECT_EQ(o->Polomer, 0.125);
        EXPECT_FALSE(o->PovolitOtaceni);
        auto *posledni = dynamic_cast<const tObrazkovaZnacka *>(z[3]);
        ASSERT_TRUE(posledni);
        EXPECT_EQ(posledni->id, 12);
        EXPECT_EQ(posledni->Popis, QStringLiteral("Konec"));
        EXPECT_EQ(posledni->SouborSObrazkem(), QStringLiteral("K.png"));
        EXPECT_EQ(posledni->Polomer, 0.5);
        EXPECT_TRUE(posledni->PovolitOtaceni);
        EXPECT_FALSE(z.Zmenen);
    };
    // 6270 is what the program writes; 6271 is what it wrote before the library file got the
    // sub-version of its own format, and such files must still read whole.
    for (int v : {4899, 4900, 5210, 5211, 6178, 6179, 6252, 6253, 6270, 6271}) radek(v);
}

TEST(UserSymbolFile, WritesTheCurrentVersionAndReadsBackByteForByte) {
    tSlozkaZnacek s;
    tZnacky z;
    auto v = std::make_unique<tNormalniZnacka>();
    v->id = 3;
    v->Popis = QStringLiteral("Keř");
    auto c = std::make_unique<tElementKrivka>();
    c->Body = {{0, 0}, {1, 0.5}, {0, 1}};
    c->CaraBarva = 0xFF0000FFu;
    v->Elementy.Polozky.push_back(std::move(c));
    v->Elementy.Polozky.push_back(std::make_unique<tElementKruznice>());
    z.Polozky.push_back(std::move(v));
    auto f = std::make_unique<tFraktalniZnacka>();
    f->id = 1;
    z.Polozky.push_back(std::move(f));
    auto o = std::make_unique<tObrazkovaZnacka>();
    o->id = 2;
    o->NastavSouborSObrazkem(QStringLiteral("X.png"));
    z.Polozky.push_back(std::move(o));
    z.Zmenen = true;
    z.Zapis(s.Soubor());
    EXPECT_FALSE(z.Zmenen);
    const QByteArray prvni = s.Precti();
    ASSERT_GE(prvni.size(), 10);
    EXPECT_EQ(prvni.left(4), QByteArray("ZNW\x1A"));
    EXPECT_EQ(uint8_t(prvni[4]) | uint8_t(prvni[5]) << 8, kVerzeProgramu);
    // The library holds no plan element: its format has sub-version 0, whatever the project
    // file's sub-version is.
    EXPECT_EQ(int(prvni[6]), 0);
    EXPECT_EQ(prvni.mid(7, 3), QByteArray(3, '\0'));
    tZnacky znovu;
    znovu.Nacti(s.Soubor());
    ASSERT_EQ(znovu.Count(), 3);
    EXPECT_EQ(znovu[0]->id, 3);
    EXPECT_EQ(znovu[1]->TypZnacky, zn_Fraktalni);
    EXPECT_EQ(ZapisDoPameti(znovu), ZapisDoPameti(z));
    // A second save keeps the first as the backup and writes the same bytes.
    znovu.Zapis(s.Soubor());
    EXPECT_EQ(s.Precti(), prvni);
    QFile bak(s.dir.path() + QStringLiteral("/Znacky.bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), prvni);
}

TEST(UserSymbolFile, BadFilesAreReportedAndKeepWholeSymbols) {
    tBajtyZnacek dobra;
    dobra.Hlavicka(627, 0);
    dobra << int32_t(3) << uint8_t(2);
    dobra.Spolecne(2, 1, QStringLiteral("A"), false);
    dobra << int16_t(80) << int16_t(70) << int16_t(24) << int16_t(4) << int16_t(7) << int16_t(50) << int16_t(100)
          << int16_t(90) << int16_t(34) << 1.0 << uint8_t(1);
    const QByteArray zaklad = dobra.b;
    const QString poskozen = QStringLiteral(
        "Soubor s uživatelskými značkami dřevin (%1) je zřejmě poškozen. Značky se nepodařilo načíst.");
    struct tPripad {
        const char *nazev;
        QByteArray bajty;
        bool dos;
        int symbolu;
    };
    QByteArray dos = zaklad;
    dos[2] = 'A';
    QByteArray tag = zaklad;
    tag[0] = 'X';
    QByteArray neznamy = zaklad + QByteArray("\x07", 1);
    QByteArray useknuty = zaklad + QByteArray("\x02\x02\x05\x00", 4);
    QByteArray text = zaklad;
    {
        // A second symbol whose description claims far more characters than the file holds.
        tBajtyZnacek b;
        b << uint8_t(1) << uint8_t(1) << int16_t(2) << uint16_t(31) << uint8_t(0) << uint8_t(0) << int32_t(1000000);
        text += b.b;
    }
    QByteArray pocet = zaklad;
    pocet[10] = '\xFF';
    pocet[11] = '\xFF';
    pocet[12] = '\xFF';
    pocet[13] = '\x7F';
    const tPripad pripady[] = {
        {"dos", dos, true, 0},           {"tag", tag, false, 0},
        {"unknown kind", neznamy, false, 1}, {"truncated", useknuty, false, 1},
        {"string", text, false, 1},      {"count", pocet, false, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tSlozkaZnacek s;
        s.Zapis(p.bajty);
        tZaznamDialogu d;
        tZnacky z;
        z.Polozky.push_back(std::make_unique<tFraktalniZnacka>());
        z.Nacti(s.Soubor());
        ASSERT_EQ(d.zaznamy.size(), 1u);
        EXPECT_EQ(d.zaznamy[0].text, p.dos ? QStringLiteral("Soubor s uživatelskými značkami z DOSu nelze importovat.")
                                           : poskozen.arg(QDir::toNativeSeparators(s.Soubor())));
        EXPECT_EQ(z.Count(), p.symbolu);
        EXPECT_FALSE(z.Zmenen);
        if (p.symbolu) EXPECT_EQ(z[0]->Popis, QStringLiteral("A"));
    }
    {
        // A file that cannot be opened (here a folder of that name) is named as such, not as
        // a damaged one.
        tSlozkaZnacek s;
        ASSERT_TRUE(QDir().mkpath(s.Soubor()));
        tZaznamDialogu d;
        tZnacky z;
        z.Polozky.push_back(std::make_unique<tFraktalniZnacka>());
        z.Nacti(s.Soubor());
        ASSERT_EQ(d.zaznamy.size(), 1u);
        EXPECT_EQ(d.zaznamy[0].text,
                  QStringLiteral("Soubor %1 nelze otevřít.").arg(QDir::toNativeSeparators(s.Soubor())));
        EXPECT_EQ(z.Count(), 0);
        EXPECT_FALSE(z.Zmenen);
    }
    // A missing file: an empty library without a word.
    tSlozkaZnacek s;
    tZaznamDialogu d;
    tZnacky z;
    z.Polozky.push_back(std::make_unique<tFraktalniZnacka>());
    z.Nacti(s.Soubor());
    EXPECT_EQ(z.Count(), 0);
    EXPECT_TRUE(d.zaznamy.empty());
}

TEST(UserSymbolLibrary, NewIdsLookupAndCopies) {
    tZnacky z;
    EXPECT_EQ(z.DejNoveID(), 1);
    for (int16_t id : {4, 9, 2}) {
        auto n = std::make_unique<tNormalniZnacka>();
        n->id = id;
        z.Polozky.push_back(std::move(n));
    }
    EXPECT_EQ(z.DejNoveID(), 10);
    EXPECT_EQ(z.NajdiZnacku(9), z[1]);
    EXPECT_EQ(z.NajdiZnacku(5), nullptr);
    // A deleted symbol's id never comes again, not even the largest, nor after the library is
    // written and read back; a file without the block of the largest id given starts from its
    // symbols' ids.
    z.Odstran(1);
    EXPECT_TRUE(z.Zmenen);
    EXPECT_EQ(z.Count(), 2);
    EXPECT_EQ(z.NajdiZnacku(9), nullptr);
    EXPECT_EQ(z.DejNoveID(), 10);
    {
        TMemoryStream m;
        z.Put(m);
        tZnacky znovu;
        m.SetPosition(0);
        znovu.Get(m, 6270);
        EXPECT_EQ(znovu.Count(), 2);
        EXPECT_EQ(znovu.DejNoveID(), 10);
        // Cut before the block: as a file of an older program.
        const QByteArray bezBloku = m.Data().left(m.Data().size() - 6);
        TMemoryStream stary(bezBloku);
        znovu.Get(stary, 6270);
        EXPECT_EQ(znovu.Count(), 2);
        EXPECT_EQ(znovu.DejNoveID(), 5);
    }
    {
        // The largest id taken: no wrap to a negative id, the first free one instead.
        tZnacky plna;
        for (int16_t id : {int16_t(1), int16_t(2), int16_t(4), int16_t(INT16_MAX)}) {
            auto n = std::make_unique<tNormalniZnacka>();
            n->id = id;
            plna.Polozky.push_back(std::move(n));
        }
        EXPECT_EQ(plna.DejNoveID(), 3);
    }
    z.Vymaz();
    EXPECT_TRUE(z.Zmenen);
    EXPECT_EQ(z.Count(), 0);
    EXPECT_EQ(z.DejNoveID(), 10);

    // A copy between kinds does nothing; within a kind it takes every stored field.
    tFraktalniZnacka f;
    f.id = 7;
    f.Vetve = 9;
    tNormalniZnacka n;
    n.id = 1;
    n.CopyFrom(f);
    EXPECT_EQ(n.id, 1);
    tFraktalniZnacka g;
    g.CopyFrom(f);
    EXPECT_EQ(g.id, 7);
    EXPECT_EQ(g.Vetve, 9);
}

TEST(UserSymbolLibrary, PictureImportSharesOneFileByContent) {
    tSlozkaZnacek s;
    const QString zdroj = s.dir.path() + QStringLiteral("/kresba.png");
    const QByteArray png = PngBajty(4, 2, Qt::red);
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    const QString a = tZnacky::PrevezmiObrazekDoSlozky(zdroj);
    const QString b = tZnacky::PrevezmiObrazekDoSlozky(zdroj);
    EXPECT_EQ(a, b);
    const QByteArray sha = QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex().toUpper();
    EXPECT_EQ(a, QString::fromLatin1(sha.mid(0, 10) + '-' + sha.mid(10, 10) + '-' + sha.mid(20, 10) + '-' +
                                     sha.mid(30, 10) + ".png"));
    QDir d(UzivatelskeZnackyDat::SlozkaObrazku());
    EXPECT_EQ(d.entryList(QDir::Files), QStringList{a});
    EXPECT_TRUE(tZnacky::PrevezmiObrazekDoSlozky(s.dir.path() + QStringLiteral("/neni.png")).isEmpty());
    // Only bare names inside the folder are ever opened.
    for (const char *n : {"../Znacky.dat", "a/b.png", "..", ""})
        EXPECT_FALSE(UzivatelskeZnackyDat::JeHolyNazev(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(UzivatelskeZnackyDat::JeHolyNazev(a));
}

// A disk that takes only part of a file: the library the dialog saves on closing and a
// picture it takes into the symbol folder are refused as a whole, the user hears of it, and
// what was saved before stays as it was.
TEST(UserSymbolFile, RefusedWritesLeaveTheSavedFilesWhole) {
    tSlozkaZnacek s;
    tZnacky &z = UzivatelskeZnacky();
    auto v = std::make_unique<tNormalniZnacka>();
    v->id = 1;
    v->Popis = QStringLiteral("Keř");
    z.Polozky.push_back(std::move(v));
    z.Zmenen = true;
    UzivatelskeZnackyDat::UlozZmeny();
    const QByteArray prvni = s.Precti();
    ASSERT_GE(prvni.size(), 10);

    auto w = std::make_unique<tNormalniZnacka>();
    w->id = 2;
    w->Popis = QString(20000, u'x');
    z.Polozky.push_back(std::move(w));
    z.Zmenen = true;
    {
        tPlnyDisk disk(rlim_t(prvni.size()) + 4096);
        EXPECT_THROW(UzivatelskeZnackyDat::UlozZmeny(), ExHortana);
    }
    EXPECT_EQ(s.Precti(), prvni);
    EXPECT_TRUE(z.Zmenen);  // still to be saved
    tZnacky znovu;
    znovu.Nacti(s.Soubor());
    EXPECT_EQ(znovu.Count(), 1);
    EXPECT_EQ(QDir(s.dir.path()).entryList({QStringLiteral("*tmp*")}, QDir::Files), QStringList{});
    z.Polozky.clear();
    z.Zmenen = false;

    // A picture of noise does not compress below the limit.
    QImage obr(96, 96, QImage::Format_ARGB32);
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) obr.setPixel(x, y, QRandomGenerator::global()->generate());
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    obr.save(&buf, "PNG");
    ASSERT_GT(png.size(), 16 * 1024);
    const QString zdroj = s.dir.path() + QStringLiteral("/sum.png");
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    QString nazev = QStringLiteral("?");
    {
        tPlnyDisk disk(8 * 1024);
        nazev = tZnacky::PrevezmiObrazekDoSlozky(zdroj);
    }
    EXPECT_TRUE(nazev.isEmpty());
    EXPECT_EQ(QDir(UzivatelskeZnackyDat::SlozkaObrazku()).entryList(QDir::Files), QStringList{});
    // With room on the disk the same picture is taken whole.
    nazev = tZnacky::PrevezmiObrazekDoSlozky(zdroj);
    ASSERT_FALSE(nazev.isEmpty());
    QFile f(UzivatelskeZnackyDat::SlozkaObrazku() + nazev);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), png);
}

TEST(UserSymbolElements, EditingOperations) {
    // A click away from both ends adds a vertex at the nearer end.
    tElementCara c;
    c.Body = {{0, 0}, {1, 0}, {2, 0}};
    int bod = -1;
    c.Kliknul(-0.5, 0.1, 0.01, bod);
    EXPECT_EQ(bod, 1);
    ASSERT_EQ(c.PocetBodu(), 4);
    EXPECT_EQ(c.Body[0].xx, -0.5);
    c.Kliknul(2.5, 0, 0.01, bod);
    EXPECT_EQ(bod, 5);
    c.Kliknul(1.05, 0, 0.01, bod);  // near vertex 3: picked, not added
    EXPECT_EQ(bod, 3);
    EXPECT_EQ(c.PocetBodu(), 5);

    // A vertex dropped onto its neighbour merges with it; one further away stays.
    tElementCara m;
    m.Body = {{0, 0}, {1, 0}, {1.05, 0}};
    m.DokoncilTazeni(3, 0.01);
    EXPECT_EQ(m.PocetBodu(), 2);
    m.Body.push_back({2, 0});
    m.DokoncilTazeni(3, 0.01);
    EXPECT_EQ(m.PocetBodu(), 3);

    // Snap of a line: a vertex wins while it is less than three times as far as the nearest
    // point of a segment.
    tElementCara l;
    l.Body = {{0, 0}, {10, 0}};
    struct tSnap {
        double x, y, ox, oy;
    };
    for (const tSnap &p : {tSnap{1.0, 0.5, 0, 0}, tSnap{2.0, 0.5, 2, 0}, tSnap{1.4, 0.5, 0, 0}, tSnap{1.6, 0.5, 1.6, 0}}) {
        double x = p.x, y = p.y;
        l.PrichytBod(x, y, -1);
        EXPECT_NEAR(x, p.ox, 1e-12) << p.x;
        EXPECT_NEAR(y, p.oy, 1e-12) << p.x;
    }
    // The circle offers its centre and its circumference; the list keeps the nearest.
    tElementy e;
    auto k = std::make_unique<tElementKruznice>();
    k->r = 1;
    e.Polozky.push_back(std::move(k));
    double x = 0.1, y = 0.05;
    EXPECT_TRUE(e.PrichytBod(x, y, -1, -1));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = 0.1;
    y = 0.05;
    EXPECT_TRUE(e.PrichytBod(x, y, 0, 1));  // without the centre: the circumference
    EXPECT_NEAR(std::hypot(x, y), 1, 1e-12);
    tElementy prazdne;
    EXPECT_FALSE(prazdne.PrichytBod(x, y, -1, -1));

    // Closed and degenerate shapes.
    tElementKrivka kr;
    kr.Body = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
    EXPECT_TRUE(kr.JeUzavreny());
    kr.Body.pop_back();
    EXPECT_FALSE(kr.JeUzavreny());
    kr.Body = {{1, 1}, {1, 1 + 1e-6}};
    EXPECT_TRUE(kr.JeDegenerovany());
}

// ---- drawing ----

namespace {
struct tKresleniZnacky : tKontext {
    tKresleniZnacky() : tKontext(10) { kde.BezierNLQ1 = 1e-6; }
    size_t Pocet(const char *druh) const { return canvas->Druhu(QString::fromLatin1(druh)).size(); }
};

std::unique_ptr<tFraktalniZnacka> Fraktal(int vetve, int urovne, int plochost, int rozvetveni, int nahoda) {
    auto f = std::make_unique<tFraktalniZnacka>();
    f->Vetve = int16_t(vetve);
    f->Urovne = int16_t(urovne);
    f->Plochost = int16_t(plochost);
    f->Rozvetveni = int16_t(rozvetveni);
    f->Nahoda = int16_t(nahoda);
    f->Otaceni = false;
    f->UpravKoef();
    return f;
}

std::vector<std::pair<tBod, tBod>> Segmenty(const tFraktalniZnacka &f, double R) {
    std::vector<std::pair<tBod, tBod>> v;
    f.Generuj(0, 0, R, 0, 0, 0, false, true,
              [&](float, float, const tBod &p, float, const tBod &e) { v.push_back({p, e}); });
    return v;
}
} // namespace

TEST(UserSymbolDrawing, HatchedCircleSegmentsAndRestoredState) {
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlneSrafovani();
    sr.BarvaBgra = 0xFF00FF00u;
    for (const auto &[koef, ocekavany] : {std::pair{0.1, 20}, std::pair{25.0, 500}, std::pair{1000.0, 5000}}) {
        tKresleniZnacky k;
        tNormalniZnacka z;
        auto c = std::make_unique<tElementKruznice>();
        c->r = 1;
        c->Srafovat = 1;
        c->SrafovaniBarva = 0xFF0000FFu;
        c->CaraBarva = 0xFFFF0000u;
        z.Elementy.Polozky.push_back(std::move(c));
        k.canvas->XXPen.SetColorBgra(0xFF123456u);
        z.Zobraz(&k.kde, 0, 0, koef, true, true, &sr, true, 0);
        const auto poly = k.canvas->Druhu(QStringLiteral("Polygon"));
        ASSERT_FALSE(poly.empty()) << koef;
        EXPECT_EQ(int(poly[0].Body.size()) - 1, ocekavany) << koef;
        EXPECT_EQ(poly[0].Stetec, Barva::BgraNaColor(0xFF0000FFu) & 0xFFFFFF) << "own hatching colour";
        const auto el = k.canvas->Druhu(QStringLiteral("Ellipse"));
        ASSERT_EQ(el.size(), 1u);
        EXPECT_EQ(el[0].Pero, 0xFFFF0000u);
        // The caller's pen and hatching are as before.
        EXPECT_EQ(k.canvas->XXPen.ColorBgra(), 0xFF123456u);
        EXPECT_EQ(sr.BarvaBgra, 0xFF00FF00u);
        EXPECT_FALSE(sr.VlastniBarva);
    }
}

TEST(UserSymbolDrawing, OwnHatchingColoursPerElement) {
    // Each element fills with its own colour, and one without falls back to the plant's.
    tSrafovaniVPudoryseObj sr;
    sr.NastavPlneSrafovani();
    sr.BarvaBgra = 0xFF00FF00u;
    sr.VlastniBarva = true;
    const TAlphaColor vlastni[] = {0xFF0000FFu, 0xFFFF0000u, 0};
    tKresleniZnacky k;
    tNormalniZnacka z;
    for (TAlphaColor b : vlastni) {
        auto c = std::make_unique<tElementKruznice>();
        c->r = 1;
        c->Srafovat = 1;
        c->SrafovaniBarva = b;
        z.Elementy.Polozky.push_back(std::move(c));
    }
    z.Zobraz(&k.kde, 0, 0, 25, true, true, &sr, true, 0);
    const auto poly = k.canvas->Druhu(QStringLiteral("Polygon"));
    ASSERT_EQ(poly.size(), 3u);
    EXPECT_EQ(poly[0].Stetec, Barva::BgraNaColor(0xFF0000FFu) & 0xFFFFFF);
    EXPECT_EQ(poly[1].Stetec, Barva::BgraNaColor(0xFFFF0000u) & 0xFFFFFF);
    EXPECT_EQ(poly[2].Stetec, Barva::BgraNaColor(0xFF00FF00u) & 0xFFFFFF);
    EXPECT_EQ(sr.BarvaBgra, 0xFF00FF00u);
}

TEST(UserSymbolDrawing, CurvesStraightAndSmooth) {
    tMaticeZnacky m;
    tElementKrivka k;
    k.Body = {{0, 0}, {2, 1}};
    const auto rovna = k.Zplosti(m, 1e-8);
    ASSERT_EQ(rovna.size(), 2u);
    EXPECT_EQ(rovna[1].xx, 2);
    // A closed square of control points: the curve starts and ends at the midpoint of the
    // first and the last side, and its direction does not turn there.
    k.Body = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    const auto b = k.Zplosti(m, 1e-8);
    ASSERT_GE(b.size(), 8u);
    EXPECT_NEAR(b.front().xx, 0, 1e-12);
    EXPECT_NEAR(b.front().yy, 1, 1e-12);
    EXPECT_NEAR(b.back().xx, b.front().xx, 1e-12);
    EXPECT_NEAR(b.back().yy, b.front().yy, 1e-12);
    const double a1 = std::atan2(b[1].yy - b[0].yy, b[1].xx - b[0].xx);
    const double a2 = std::atan2(b.back().yy - b[b.size() - 2].yy, b.back().xx - b[b.size() - 2].xx);
    EXPECT_NEAR(std::remainder(a1 - a2, 2 * M_PI), 0, 0.02);
    for (const tBod &p : b) {
        EXPECT_GE(p.xx, -1e-12);
        EXPECT_LE(p.xx, 2 + 1e-12);
    }
    // A damaged file's control point far out: the flattening stops at 1,024 pieces a span
    // instead of halving hundreds of times, and still ends at the end point.
    k.Body = {{0, 0}, {1e300, 1e300}, {2, 0}};
    const auto daleko = k.Zplosti(m, 1e-8);
    EXPECT_LE(daleko.size(), 2u * 1024u + 1u);
    ASSERT_FALSE(daleko.empty());
    EXPECT_EQ(daleko.back().xx, 2);
    EXPECT_EQ(daleko.back().yy, 0);
}

TEST(UserSymbolDrawing, FractalTreeShapes) {
    // Flat length with five levels and no forks: five segments of R/5 in a line.
    {
        auto f = Fraktal(1, 5, 100, 0, 0);
        const auto s = Segmenty(*f, 10);
        ASSERT_EQ(s.size(), 5u);
        for (const auto &[p, e] : s) EXPECT_NEAR(std::hypot(e.xx - p.xx, e.yy - p.yy), 2, 1e-5);
        EXPECT_NEAR(s.back().second.yy, -10, 1e-4);  // angle 0 points down
    }
    // Never forks at 0: one chain per main branch; at 100 every level forks.
    EXPECT_EQ(Segmenty(*Fraktal(3, 6, 80, 0, 30), 10).size(), 18u);
    {
        auto f = Fraktal(1, 4, 80, 100, 0);
        // Without randomness nothing is drawn for the fork decision: only the spread draws
        // (two per fork), and the generator moves by exactly that many steps.
        Grafika::NastavStavNahody(77);
        const auto s = Segmenty(*f, 10);
        EXPECT_EQ(s.size(), 15u);
        uint32_t stav = 77;
        for (int i = 0; i < 1 + 2 * 7; ++i) stav = stav * 134775813u + 1u;
        EXPECT_EQ(Grafika::DejStavNahody(), stav);
        // Nahoda 0: every fork spreads by exactly the spread angle.
        const auto &[p0, e0] = s[0];
        const auto &[p1, e1] = s[1];
        const double a0 = std::atan2(e0.xx - p0.xx, -(e0.yy - p0.yy));
        const double a1 = std::atan2(e1.xx - p1.xx, -(e1.yy - p1.yy));
        EXPECT_NEAR(a0 - a1, f->Vidlice * M_PI / 2 * 0.01, 1e-5);
    }
    // Nahoda 0: main branches at equal angles.
    {
        auto f = Fraktal(4, 1, 80, 0, 0);
        const auto s = Segmenty(*f, 10);
        ASSERT_EQ(s.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const double a = std::atan2(s[size_t(i)].second.xx, -s[size_t(i)].second.yy);
            EXPECT_NEAR(std::remainder(a - i * M_PI / 2, 2 * M_PI), 0, 1e-5) << i;
        }
    }
    // Parameters from a damaged file are kept within the editor's ranges.
    {
        auto f = Fraktal(1, 12, 100, 100, 0);
        const size_t plny = Segmenty(*f, 10).size();
        f->Urovne = 32767;
        f->Vetve = 300;
        const auto s = Segmenty(*f, 10);
        EXPECT_EQ(s.size(), plny * 10);
    }
}

TEST(UserSymbolDrawing, FractalSeedAndOwnScale) {
    auto f = std::make_unique<tFraktalniZnacka>();
    f->id = 1;
    // The same seed gives the same tree; another seed another one.
    auto kresli = [&](uint32_t semeno) {
        tKresleniZnacky k;
        Grafika::NastavStavNahody(semeno);
        f->Zobraz(&k.kde, 1, 2, 3, true, true, nullptr, true, 0);
        return k.canvas->Radky();
    };
    const QStringList a = kresli(5);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(kresli(5), a);
    EXPECT_NE(kresli(6), a);
    // The own scale brings the tips to the plant's circle and costs the plan nothing.
    Grafika::NastavStavNahody(1234);
    f->UpravKoef();
    EXPECT_EQ(Grafika::DejStavNahody(), 1234u);
    const double k1 = f->VlastniKoef;
    f->UpravKoef();
    EXPECT_EQ(f->VlastniKoef, k1);
    double nejdal = 0;
    Grafika::NastavStavNahody(0);
    f->Generuj(0, 0, f->VlastniKoef, 0, 0, 0, false, false, [&](float, float, const tBod &, float, const tBod &e) {
        nejdal = std::max(nejdal, std::hypot(e.xx, e.yy));
    });
    EXPECT_NEAR(nejdal, 1, 1e-4);
    // Nothing to measure: the scale stays finite.
    f->Plochost = 0;
    f->Urovne = 1;
    f->Vetve = 0;
    f->UpravKoef();
    EXPECT_EQ(f->VlastniKoef, 1.0);
    // Culled: only the centre sign.
    tKresleniZnacky k;
    k.kde.LimX1 = 100;
    f->ZobrazitStred = true;
    f->Vetve = 4;
    f->Zobraz(&k.kde, 0, 0, 1, true, true, nullptr, true, 0);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Polygon")).empty());
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Line")).empty());
}

TEST(UserSymbolDrawing, PictureSizeTintAndMissingFile) {
    tSlozkaZnacek s;
    const QString zdroj = s.dir.path() + QStringLiteral("/a.png");
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PngBajty(20, 40, Qt::blue));
    }
    tObrazkovaZnacka o;
    o.PovolitOtaceni = false;
    o.NastavSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(zdroj));
    // The narrow picture spans 2k upright and k across with its top-left corner at (-k/2, k);
    // half the radius fraction doubles k.
    for (const auto &[polomer, kk] : {std::pair{0.5, 1.0}, std::pair{0.25, 2.0}}) {
        tKresleniZnacky k;
        o.Polomer = polomer;
        o.Zobraz(&k.kde, 0, 0, 1, true, true, nullptr, true, 0);
        const auto b = k.canvas->Druhu(QStringLiteral("Bitmap"));
        ASSERT_EQ(b.size(), 1u);
        ASSERT_EQ(b[0].Body.size(), 2u);
        const tBod roh = k.Plan(b[0].Body[0]), protejsi = k.Plan(b[0].Body[1]);
        EXPECT_NEAR(roh.xx, -0.5 * kk, 1e-9);
        EXPECT_NEAR(roh.yy, kk, 1e-9);
        EXPECT_NEAR(protejsi.xx, 0.5 * kk, 1e-9);
        EXPECT_NEAR(protejsi.yy, -kk, 1e-9);
    }
    // A missing or undecodable picture draws nothing.
    for (const QString &nazev : {QStringLiteral("neni.png"), QStringLiteral("../a.png")}) {
        tObrazkovaZnacka m;
        m.NastavSouborSObrazkem(nazev);
        tKresleniZnacky kk;
        m.Zobraz(&kk.kde, 0, 0, 1, true, true, nullptr, true, 0);
        EXPECT_TRUE(kk.canvas->Druhu(QStringLiteral("Bitmap")).empty());
    }
}

TEST(UserSymbolDrawing, PicturePixelsOnAPainter) {
    // On real pixels: half the radius fraction draws the picture twice as large, and without
    // own colours it takes the selection colour.
    tSlozkaZnacek s;
    const QString zdroj = s.dir.path() + QStringLiteral("/b.png");
    {
        QFile f(zdroj);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PngBajty(10, 10, QColor(200, 200, 200)));
    }
    tObrazkovaZnacka o;
    o.PovolitOtaceni = false;
    o.NastavSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(zdroj));
    auto kresli = [&](double polomer, bool vlastni) {
        QImage img(200, 200, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        tPlatno kde;
        kde.fKX = 1;
        kde.fKY = -1;
        kde.PlusX = 100;
        kde.PlusY = 100;
        kde.PripravProPainter_RenderTarget(&p, img.rect(), true);
        kde.LimX1 = kde.LimY1 = -100;
        kde.LimX2 = kde.LimY2 = 100;
        kde.Vybrane = 0x0000FF;  // red as a TColor
        o.Polomer = polomer;
        kde.UniCanvas->BeginDraw();
        o.Zobraz(&kde, 0, 0, 20, true, true, nullptr, vlastni, 0);
        kde.UniCanvas->EndDraw();
        p.end();
        return img;
    };
    auto sirka = [](const QImage &img) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, 100) != QColor(Qt::white)) ++n;
        return n;
    };
    const QImage pul = kresli(0.5, true), ctvrt = kresli(0.25, true);
    EXPECT_NEAR(sirka(pul), 40, 2);
    EXPECT_NEAR(sirka(ctvrt), 80, 2);
    const QColor stred = kresli(0.5, false).pixelColor(100, 100);
    // The tint keeps the picture's lightness in the selection colour.
    EXPECT_GT(stred.red(), 150);
    EXPECT_LT(stred.green(), 60);
    EXPECT_LT(stred.blue(), 60);
    EXPECT_EQ(pul.pixelColor(100, 100), QColor(200, 200, 200));
    // The scaled copies kept for the old picture are not drawn for the new one of the same size.
    const QString druhy = s.dir.path() + QStringLiteral("/c.png");
    {
        QFile f(druhy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PngBajty(10, 10, QColor(50, 100, 150)));
    }
    o.NastavSouborSObrazkem(tZnacky::PrevezmiObrazekDoSlozky(druhy));
    EXPECT_EQ(kresli(0.5, true).pixelColor(100, 100), QColor(50, 100, 150));
}

TEST(UserSymbolDrawing, PlantSeedDoesNotDependOnWhatWasDrawnBefore) {
    EXPECT_EQ(Prvky1::SemenoZnacky(10, 20), uint32_t(int64_t(std::trunc(200 * 1.123436))));
    EXPECT_EQ(Prvky1::SemenoZnacky(-3, 7), uint32_t(uint64_t(int64_t(std::trunc(-21 * 1.123436)))));
    EXPECT_EQ(Prvky1::SemenoZnacky(1e300, 1e300), 0u);
    // A plant with a fractal symbol looks the same whatever state the generator was in.
    tZnacky knihovna;
    auto f = std::make_unique<tFraktalniZnacka>();
    f->id = 4;
    knihovna.Polozky.push_back(std::move(f));
    auto predchozi = Prvky1::NajdiZnacku(4);
    (void)predchozi;
    Prvky1::NastavHledaniZnacek([&](int c) -> tZnackaRostliny * { return knihovna.NajdiZnacku(int16_t(c)); });
    const auto rostliny = ZkusebniRostliny();
    auto kresli = [&](uint32_t stav) {
        tKresleniZnacky k;
        Grafika::NastavStavNahody(stav);
        Prvky1::NakresliZnackuRostliny(nullptr, 4, true, nullptr, true, true, 1, rostliny[0], 0, 4, 3.5, 2.5, &k.kde);
        return k.canvas->Radky();
    };
    const QStringList a = kresli(1);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(kresli(99999), a);
    Prvky1::NastavHledaniZnacek({});
}
