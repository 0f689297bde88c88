/*
 * Checks how line styles, the tables built from them and layer lists behave in memory and in their
 * stored byte form. Records are written with Put into a memory stream, compared with literal bytes
 * or read back with Get. Get is not told the version of the data: a tVerzeCteni object sets it for
 * reads made while it is in scope, so it must be created before Get, and blocks keep it from
 * reaching later cases. The remaining tests cover merging of styles, unique layer names, sorted
 * views and the set of visible layers.
 */
#include <gtest/gtest.h>

#include "TestovaciPrvky.h"
#include "common/Fixtures.h"
#include "core/UNI.h"
#include "project/CaraBgra.h"
#include "project/Vrstvy.h"

namespace {

QByteArray Zapis(const auto &zaznam) {
    TMemoryStream s;
    zaznam.Put(s);
    return s.Data();
}

} // namespace

// A field that differs between the merged styles becomes a "keep" marker, while an equal one keeps
// its value. Applying the result skips the markers, so the red line stays red.
TEST(CaraBgra, MergingDifferentStylesKeepsEveryDifferingFieldAndApplyingItChangesNothing) {
    tCaraBgra cervena, modra;
    cervena.Init();
    cervena.BarvaBgra = 0xFFFF0000u;
    modra.Init();
    modra.BarvaBgra = 0xFF0000FFu;
    modra.Tloustka = 4;
    tCaraBgra spolecna = cervena;
    spolecna.Kombinuj(modra);
    EXPECT_EQ(spolecna.BarvaBgra, kBarvaNechat);
    EXPECT_EQ(spolecna.Tloustka, kTloustkaNechat);
    EXPECT_EQ(spolecna.TypCary, 0);          // equal in both
    EXPECT_EQ(spolecna.TypCaryMeritko, 1.0f);

    tCaraBgra prvek = cervena;
    prvek.NastavPodleVzoru(spolecna);
    EXPECT_EQ(prvek, cervena);

    tCaraBgra jenBarva;
    jenBarva.Init_BarvaBgra(0xFF00FF00u);
    prvek.NastavPodleVzoru(jenBarva);
    EXPECT_EQ(prvek.BarvaBgra, 0xFF00FF00u);
    EXPECT_EQ(prvek.Tloustka, cervena.Tloustka);
}

TEST(CaraBgra, StreamFormAndOlderForms) {
    tCaraBgra c;
    c.BarvaBgra = 0xFF112233u;
    c.TypCary = 1234;
    c.TypCaryMeritko = 2.5f;
    c.Tloustka = 7;
    // Thickness 07, the colour with its low byte first, the line kind D2 04 00 00 (0x04D2 = 1234)
    // and the scale 2.5 as a float: 13 bytes in all.
    EXPECT_EQ(Zapis(c), Hex("07 33 22 11 FF D2 04 00 00 00 00 20 40"));

    struct tPripad {
        uint16_t verze;
        uint8_t podverze;
        const char *bajty;
        TAlphaColor barva;
        int32_t typ;
        float meritko;
    } pripady[] = {
        {627, 0, "07 33 22 11 FF D2 04 00 00 00 00 20 40", 0xFF112233u, 1234, 2.5f},
        {608, 9, "07 33 22 11 FF", 0xFF112233u, 55, 3.0f},  // no line kind before 6090
        {508, 8, "07 FE", kBarvaDleVrstvy, 55, 3.0f},        // palette byte before 5089
        {508, 8, "07 FD", kBarvaDlePrvku, 55, 3.0f},
        {508, 8, "07 FF", 0u, 55, 3.0f},
        {508, 8, "07 0C", Barva::PaletaBgra[12], 55, 3.0f},
    };
    // Version and subversion read as one number, so 608 and 9 mean 6089. In the palette form FE,
    // FD and FF are special values and not palette indexes; 0C is plain index 12.
    for (const auto &p : pripady) {
        tVerzeCteni v(p.verze, p.podverze);
        TMemoryStream s(Hex(p.bajty));
        tCaraBgra r;
        // Values that none of the stored forms contain: if they survive Get, the older forms leave
        // the line kind and scale untouched.
        r.TypCary = 55;
        r.TypCaryMeritko = 3.0f;
        r.Get(s);
        EXPECT_EQ(r.Tloustka, 7) << p.bajty;
        EXPECT_EQ(r.BarvaBgra, p.barva) << p.bajty;
        EXPECT_EQ(r.TypCary, p.typ) << p.bajty;
        EXPECT_EQ(r.TypCaryMeritko, p.meritko) << p.bajty;
        // Nothing may be left over, because in a real file the next record starts right here.
        EXPECT_EQ(s.Remaining(), 0) << p.bajty;
    }
}

TEST(CaraBgra, ThicknessLabels) {
    EXPECT_EQ(Prom::DejTextTloustkyCary(0), QStringLiteral("vlasová"));
    EXPECT_EQ(Prom::DejTextTloustkyCary(254), QStringLiteral("dle vrstvy"));
    EXPECT_EQ(Prom::DejTextTloustkyCary(253), QStringLiteral("dle prvku"));
    EXPECT_EQ(Prom::DejTextTloustkyCary(252), QString());
    EXPECT_EQ(Prom::DejTextTloustkyCary(4, 100), QStringLiteral("0.25 mm"));
    // Doubling the second argument does not halve the width: 0.25 becomes 0.18, not 0.125.
    EXPECT_EQ(Prom::DejTextTloustkyCary(4, 200), QStringLiteral("0.18 mm"));
    EXPECT_EQ(Prom::DejTextTloustkyCary(12), QStringLiteral("4.00 mm"));
}

TEST(CaraBgra, BackgroundSwap) {
    const TColor cerna = 0;
    // White and the background colour change places, so a line in the background's colour stays
    // visible; other colours pass through.
    EXPECT_EQ(Prom::ZamenBarvuSPozadim(0xFFFFFF, cerna), cerna);
    EXPECT_EQ(Prom::ZamenBarvuSPozadim(cerna, cerna), 0xFFFFFF);
    EXPECT_EQ(Prom::ZamenBarvuSPozadim(0x0000FF, cerna), 0x0000FF);
    EXPECT_EQ(Prom::ZamenBarvuBgraSPozadim(0xFFFFFFFFu, 0x123456), 0x123456);
}

TEST(CaryKategorii, DefaultsRoundTripAndOldFiles) {
    tCaryKategoriiObj k;
    EXPECT_EQ(k.Cary[26].BarvaBgra, Barva::PaletaBgra[0]);
    EXPECT_EQ(k.Cary[26].Tloustka, 3);
    EXPECT_EQ(k.Cary[12].BarvaBgra, Barva::PaletaBgra[91]);
    EXPECT_EQ(k.Cary[0], tCaraBgra({0, 0, 0, 0}));
    EXPECT_EQ(k.Cary[90], tCaraBgra({0, 0, 0, 0}));
    // The table holds records 0 to 100, so 101 is just past its end and gives opaque black instead
    // of reading outside.
    EXPECT_EQ(k.DejBarvuBgra(101), 0xFF000000u);

    k.Cary[34].BarvaBgra = 0xFF0A0B0Cu;
    k.Cary[81].BarvaBgra = 0xFF010203u;
    const QByteArray b = Zapis(k);
    ASSERT_EQ(b.size(), 4 + 101 * 13);
    {
        TMemoryStream s(b);
        tCaryKategoriiObj r;
        r.Get(s);
        EXPECT_EQ(r.Cary, k.Cary);
    }
    {
        // Before 5088 the size is stored in bytes, before 5089 colours are palette bytes,
        // and before 5222 existing flowers take the style of new flowers.
        tVerzeCteni v(508, 7);
        TMemoryStream s;
        // Each palette record takes two bytes, thickness and colour, so 4 bytes make two records.
        WriteValue<int32_t>(s, 4);  // two records of the palette form
        for (int i = 0; i < 2; ++i) {
            WriteValue<uint8_t>(s, 5);
            WriteValue<uint8_t>(s, 9);
        }
        // Writing left the position at the end; without the rewind Get would find no data.
        s.SetPosition(0);
        tCaryKategoriiObj r;
        r.Cary[34].BarvaBgra = 0;
        // The second argument is where the first stored record goes, here index 33. Record 81 is
        // then compared with 34 as it stands after the read.
        r.Get(s, 33);
        EXPECT_EQ(r.Cary[33].BarvaBgra, Barva::PaletaBgra[9]);
        EXPECT_EQ(r.Cary[81], r.Cary[34]);
    }
    {
        // A count that cannot fit into what is left is refused before anything is read.
        TMemoryStream s(Hex("FF FF 00 00 00"));
        // FF FF 00 00 is a count of 65535 with a single byte behind it.
        tCaryKategoriiObj r;
        EXPECT_THROW(r.Get(s), ExStream);
    }
}

TEST(SadHodnoty, DefaultsAndOldRecords) {
    tSadHodnotyObj h;
    EXPECT_EQ(h.BarvyCary[0].BarvaBgra, Barva::PaletaBgra[10]);
    EXPECT_EQ(h.BarvyCary[9].Tloustka, 6);
    h.Zobrazit = true;
    h.BarvyCary[3].TypCary = 777;
    const QByteArray b = Zapis(h);
    {
        TMemoryStream s(b);
        tSadHodnotyObj r;
        r.Get(s);
        EXPECT_TRUE(r.Zobrazit);
        EXPECT_FALSE(r.ZobrazitIProNezadanyStupen);
        EXPECT_EQ(r.BarvyCary[3].TypCary, 777);
    }
    {
        tVerzeCteni v(609, 1);  // 6091: no second switch, line kinds dropped
        // Byte 0 is the first switch and byte 1 the second, which is cut out here. The 777 is
        // still in the bytes: it has to be read past, yet comes out as 0. The missing switch is
        // taken as on, although a new record has it off.
        TMemoryStream s(b.mid(0, 1) + b.mid(2));
        tSadHodnotyObj r;
        r.Get(s);
        EXPECT_TRUE(r.ZobrazitIProNezadanyStupen);
        EXPECT_EQ(r.BarvyCary[3].TypCary, 0);
        EXPECT_EQ(s.Remaining(), 0);
    }
}

// ---------------------------------------------------------------------------------------

namespace {
// Builds a list of layers that differ only in name, numbered from 0 in the given order. The list
// takes ownership of each layer.
tVrstvySeznam Vrstvy(std::initializer_list<const char *> nazvy) {
    tVrstvySeznam l;
    for (const char *n : nazvy) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = QString::fromUtf8(n);
        l.Add(std::move(v));
    }
    return l;
}
} // namespace

TEST(Vrstvy, FindByNameAndUniqueNames) {
    tVrstvySeznam l = Vrstvy({"Stromy", "Cesty", "Vrstva 2"});
    // The search ignores case.
    EXPECT_EQ(l.NajdiPodleNazvu("STROMY"), 0);
    EXPECT_EQ(l.NajdiPodleNazvu("Keře"), -1);
    EXPECT_EQ(l.NazevVrstvy(5), QString());
    EXPECT_EQ(l.VytvorJedinecnyNazev("Keře"), QStringLiteral("Keře"));
    EXPECT_EQ(l.VytvorJedinecnyNazev("Cesty", " (kopie)"), QStringLiteral("Cesty (kopie)"));
    l.Add(std::make_unique<tVrstvaObj>());
    l[3]->Nazev = "Cesty (kopie)";
    // The name with its suffix is taken too, so a number is added, starting from 2.
    EXPECT_EQ(l.VytvorJedinecnyNazev("Cesty", " (kopie)"), QStringLiteral("Cesty (kopie) 2"));
    // A number already at the end is raised, instead of giving "Vrstva 2 2".
    EXPECT_EQ(l.VytvorJedinecnyNazev("Vrstva 2"), QStringLiteral("Vrstva 3"));
}

TEST(Vrstvy, SortedViews) {
    tVrstvySeznam l = Vrstvy({"A", "B", "C"});
    l[0]->Poradi = 2;
    l[1]->Poradi = 1;
    l[1]->Uspana = true;
    l[2]->Poradi = 1;
    tVrstvySeznamSerazeny p;
    // Sorts by Poradi, and awake before sleeping where it is equal: C (1), B (1, sleeping), A (2).
    // The list itself keeps its order, and each row remembers its layer's number there.
    p.PripravSeznam(l, false);
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p[0].PuvodniCisloVrstvy, 2);
    EXPECT_EQ(p[1].PuvodniCisloVrstvy, 1);
    EXPECT_EQ(p[2].PuvodniCisloVrstvy, 0);
    p.Serad(true);
    EXPECT_EQ(p[0].PuvodniCisloVrstvy, 0);
    EXPECT_EQ(p[1].PuvodniCisloVrstvy, 2);  // awake before sleeping also when reversed
    EXPECT_EQ(p[2].PuvodniCisloVrstvy, 1);
    EXPECT_EQ(p.NejvyssiPoradi(), 2);
    EXPECT_EQ(p.NajdiVrstvu(l[1]), 2);

    // [S1, A1, S2, A2] -> [A1, A2, S1, S2]
    tVrstvySeznam m = Vrstvy({"S1", "A1", "S2", "A2"});
    m[0]->Uspana = m[2]->Uspana = true;
    tVrstvySeznamSerazeny q;
    q.PripravSeznam(m, false);
    q.DejUspaneNaKonec();
    QStringList poradi;
    for (int i = 0; i < q.Count(); ++i) poradi << q[i].Vrstva->Nazev;
    EXPECT_EQ(poradi, QStringList({"A1", "A2", "S1", "S2"}));
    // Reversal works inside each group: the sleeping layers stay last, although S would come
    // before A in a plain descending sort.
    q.SeradAbecedne(true);
    poradi.clear();
    for (int i = 0; i < q.Count(); ++i) poradi << q[i].Vrstva->Nazev;
    EXPECT_EQ(poradi, QStringList({"A2", "A1", "S2", "S1"}));

    tVrstvyPocetPrvku pocty;
    pocty.PridejPrvek(1);
    pocty.PridejPrvek(1);
    q.DoplnPoctyPrvku(&pocty);
    // Counts belong to layer numbers, not rows, so the row has to be looked up after sorting:
    // layer 0, S1, is now in row 3.
    EXPECT_EQ(q[q.NajdiVrstvu(1)].PocetPrvku, 2);
    EXPECT_EQ(q[q.NajdiVrstvu(0)].PocetPrvku, 0);
}

TEST(Vrstvy, LayerRecordsAtTheirVersions) {
    tVrstvySeznam l = Vrstvy({"Stromy", "Zeď"});
    l[1]->Vis = false;
    l[1]->Uspana = true;
    l[1]->Poradi = 9;
    l[1]->BarevneOdliseni = 3;
    TMemoryStream s;
    l.Put(s);
    const QByteArray b = s.Data();
    s.SetPosition(0);
    tVrstvySeznam r;
    r.Get(s);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r[1]->Nazev, QStringLiteral("Zeď"));
    EXPECT_FALSE(r[1]->Vis);
    EXPECT_TRUE(r[1]->Uspana);
    EXPECT_EQ(r[1]->Poradi, 9);
    EXPECT_EQ(r[1]->BarevneOdliseni, 3);
    TMemoryStream s2;
    r.Put(s2);
    // Identical bytes after a second write also cover the fields not compared above.
    EXPECT_EQ(s2.Data(), b);

    {
        // Version 5050: no sleeping flag, no order and no colour distinction; 8-bit names
        // are read before 4900, so this one is UTF-16.
        tVerzeCteni v(505, 0);
        // Count 1, name length 1 in characters, "A" in two bytes, two flags with visibility first,
        // then thickness 06 and colour 0C.
        TMemoryStream o(Hex("01 00 00 00  01 00 00 00 41 00  01 00  06 0C"));  // palette colour before 5089
        tVrstvySeznam x;
        x.Get(o);
        ASSERT_EQ(x.Count(), 1);
        EXPECT_EQ(x[0]->Nazev, QStringLiteral("A"));
        EXPECT_TRUE(x[0]->Vis);
        EXPECT_EQ(x[0]->Poradi, 0);
        EXPECT_EQ(x[0]->BarevneOdliseni, 255);
        EXPECT_EQ(x[0]->CaraBgra.BarvaBgra, Barva::PaletaBgra[12]);
        EXPECT_EQ(o.Remaining(), 0);
    }
    {
        // The oldest form: a 30-character field and four bytes.
        tVerzeCteni v(250, 0);
        // The length byte 02 tells how much of the name counts, but all 30 characters are stored,
        // so the reader must skip the 28 spaces to reach the flags.
        QByteArray rec = Hex("01 00 00 00 02") + QByteArray("Ab") + QByteArray(28, ' ') + Hex("00 01 05 FE");
        TMemoryStream o(rec);
        tVrstvySeznam x;
        x.Get(o);
        ASSERT_EQ(x.Count(), 1);
        EXPECT_EQ(x[0]->Nazev, QStringLiteral("Ab"));
        EXPECT_FALSE(x[0]->Vis);
        EXPECT_TRUE(x[0]->Zamcena);
        EXPECT_EQ(x[0]->CaraBgra.Tloustka, 5);
        EXPECT_EQ(x[0]->CaraBgra.BarvaBgra, kBarvaDleVrstvy);
    }
    {
        // The count is 0x0F4240, a million layers, with one byte left; it must be refused.
        TMemoryStream o(Hex("40 42 0F 00 00"));
        tVrstvySeznam x;
        EXPECT_THROW(x.Get(o), ExStream);
    }
}

TEST(Vrstvy, VisibleLayerSet) {
    tViditelnostVrstev v;
    // Three entries, 5, 2 and 5: reading sorts them and drops the duplicate, so two are written
    // back.
    TMemoryStream s(Hex("03 00 00 00 05 00 00 00 02 00 00 00 05 00 00 00"));
    v.Get(s);
    ASSERT_EQ(v.Count(), 2);
    EXPECT_EQ(v.Items(0), 2);
    EXPECT_EQ(v.Items(1), 5);
    TMemoryStream w;
    v.Put(w);
    EXPECT_EQ(w.Data(), Hex("02 00 00 00 02 00 00 00 05 00 00 00"));

    tViditelnostVrstev a;
    a.NastavViditelnost(3, true);
    a.NastavViditelnost(1, true);
    a.NahradVrstvu(3, 7);
    EXPECT_TRUE(a.JeViditelna(7));
    EXPECT_FALSE(a.JeViditelna(3));
    tViditelnostVrstev b;
    b.NastavViditelnost(1, true);
    // Layer 3 is not in this set, so replacing it must not make layer 7 visible.
    b.NahradVrstvu(3, 7);
    EXPECT_EQ(b.Count(), 1);
    EXPECT_FALSE(b.JeViditelna(7));
}
