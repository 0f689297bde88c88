// Loading whole drawings: the files written by ezdxf (tests/fixtures/dxf/make_fixtures.py)
// in three versions and both forms, and small drawings written by hand.
#include "exchange/dxf/Dxf.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"
#include "exchange/dxf/DxfEntity.h"
#include "exchange/dxf/DxfInsert.h"
#include "exchange/dxf/DxfReader.h"
#include "exchange/dxf/DxfSimpleEntities.h"
#include "exchange/dxf/DxfTables.h"
#include "exchange/dxf/DxfTexts.h"

namespace {

// The casts are tried from top to bottom and the first hit wins, so a class derived from another
// one in the list would have to be tested before its base. Kinds without a cast here, such as the
// block reference, get their name from DxfJmenoEntity.
QString Typ(const tDxfEntity *e) {
    if (dynamic_cast<const tDxfLine *>(e)) return "LINE";
    if (dynamic_cast<const tDxfCircle *>(e)) return "CIRCLE";
    if (dynamic_cast<const tDxfArc *>(e)) return "ARC";
    if (dynamic_cast<const tDxfPoint *>(e)) return "POINT";
    if (dynamic_cast<const tDxfSolid *>(e)) return "SOLID";
    if (dynamic_cast<const tDxf3DFace *>(e)) return "3DFACE";
    if (dynamic_cast<const tDxfEllipse *>(e)) return "ELLIPSE";
    return DxfJmenoEntity(e);
}

// Keeps the order of the list, so comparing the result with an expected list checks the kinds,
// their number and their sequence at once.
QStringList Typy(const tDxfEntities &l) {
    QStringList t;
    for (const tDxfEntity *e : l.Items()) t << Typ(e);
    return t;
}

// GetLayerNr gives a negative index for a name it does not find. That becomes nullptr here, so a
// test has to assert on the pointer before it reads the layer.
tDxfLayer *Vrstva(tDxf &d, const QString &jmeno) {
    const int i = d.Layers->GetLayerNr(jmeno);
    return i < 0 ? nullptr : d.Layers->GetItem(i);
}

// Each string becomes one line, the last one included. Group codes and values alternate, so a
// whole file needs an even number of strings, and the position of a string in the list, counted
// from 1, is its line number in the messages that the tests below expect.
QByteArray Ascii(std::initializer_list<const char *> radky) {
    QByteArray b;
    for (const char *r : radky) b += QByteArray(r) + "\n";
    return b;
}

constexpr double kPi = 3.14159265358979323846;

} // namespace

// Two flags tell three versions apart: r12 set, r2018 set, or neither, which means R2000. The
// tests of the flags in the body rely on the two never being set together.
struct tFixture {
    const char *soubor;
    bool r12;
    bool r2018;
};

class DxfFixtures : public ::testing::TestWithParam<tFixture> {};

// Runs once for each file in the list below. The text and the binary form of a version carry the
// same flags, so both must pass exactly the same checks, whichever way the pairs were stored.
TEST_P(DxfFixtures, EntitiesLayersColoursAndExtents) {
    const tFixture f = GetParam();
    tDxf d;
    QStringList nezname;
    // The second argument collects the names of entity kinds the reader does not know. Loading
    // goes on past them, which the checks of Loaded and of the entity list confirm.
    d.LoadFromFile(FixturePath(QStringLiteral("dxf/") + f.soubor), &nezname);
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(d.ErrorLoading());

    EXPECT_EQ(d.Header->fAcadVer, f.r12 ? "AC1009" : (f.r2018 ? "AC1032" : "AC1015"));
    EXPECT_EQ(d.Header->fUseUtf8, f.r2018);

    // Entities in file order; the unknown kinds are not among them, nor the paper-space line.
    QStringList ocekavane = {"LINE", "CIRCLE", "ARC", "POINT", "SOLID", "3DFACE", "INSERT", "LINE"};
    // The lists grow at the end only, so the indexes 0 to 7 used below mean the same entity in
    // every version. The line added for R2018 is the last item, which the true colour check
    // reaches through back().
    if (!f.r12) ocekavane << "ELLIPSE" << "CIRCLE";
    if (f.r2018) ocekavane << "LINE";
    EXPECT_EQ(Typy(*d.Entities), ocekavane);
    EXPECT_TRUE(nezname.contains("TRACE"));
    // ENDSEC has group code 0 just as an entity has, so a reader that took it for an entity would
    // put it among the unknown names.
    EXPECT_FALSE(nezname.contains("ENDSEC"));
    if (!f.r12) EXPECT_TRUE(nezname.contains("XLINE"));
    for (const tDxfEntity *e : d.Entities->Items()) {
        EXPECT_FALSE(e->PaperSpace);
        // A second check beside the PaperSpace flag: even if that flag were read wrongly, a line
        // starting at x = 100 would give away that the paper-space line got into the list.
        if (auto *l = dynamic_cast<const tDxfLine *>(e)) EXPECT_NE(l->St.x, 100.0);
    }

    // Layers: names in the file's code page, switched off, frozen, true colour.
    tDxfLayer *zeleni = Vrstva(d, QStringLiteral("Zeleň"));
    ASSERT_NE(zeleni, nullptr);
    EXPECT_EQ(zeleni->Color2, DxfAciBarvy[94]);
    tDxfLayer *vyp = Vrstva(d, "VYPNUTA");
    ASSERT_NE(vyp, nullptr);
    // Being switched off must not cost the layer its colour: it is hidden and still blue.
    EXPECT_FALSE(vyp->Visible2D);
    EXPECT_EQ(vyp->Color2, Barva::RGB(0, 0, 255));
    ASSERT_NE(Vrstva(d, "Zmrazena"), nullptr);
    EXPECT_FALSE(Vrstva(d, "Zmrazena")->Visible2D);
    EXPECT_TRUE(Vrstva(d, "Zdi")->Visible2D);
    if (!f.r12) {
        ASSERT_NE(Vrstva(d, "Pravda"), nullptr);
        // ezdxf writes the true colour of a layer from R2004 on.
        EXPECT_EQ(Vrstva(d, "Pravda")->Color2, f.r2018 ? Barva::RGB(17, 34, 51) : Barva::RGB(0, 0, 0));
        // PocetEntit is the number of entities that use the layer, so this also checks that the
        // entities were tied to the layers read from the table.
        EXPECT_EQ(Vrstva(d, "Pravda")->PocetEntit, 1);
    }
    EXPECT_EQ(Vrstva(d, "Zdi")->PocetEntit, 2);

    // Colours of entities: by layer, an index, by block, true colour.
    const auto &e = d.Entities->Items();
    // No display info is needed where the colour comes from the layer or from the entity's own
    // index. Only a colour by block depends on the reference being drawn, which is why the info is
    // passed for e[4].
    EXPECT_EQ(e[0]->DejSkutecnouBarvu(nullptr), Barva::RGB(255, 0, 0));
    EXPECT_EQ(e[1]->DejSkutecnouBarvu(nullptr), Barva::RGB(0, 255, 0));
    tDxfDisplayInfo info;
    info.Init();
    info.Color = Barva::RGB(1, 2, 3);
    EXPECT_EQ(e[4]->DejSkutecnouBarvu(&info), Barva::RGB(1, 2, 3));
    // Init has to clear the colour set a moment ago; otherwise the next check would still see
    // RGB(1, 2, 3).
    info.Init();
    EXPECT_EQ(e[4]->DejSkutecnouBarvu(&info), 0) << "by block outside any block reference is black";
    if (f.r2018) EXPECT_EQ(e.back()->DejSkutecnouBarvu(nullptr), Barva::RGB(200, 100, 50));

    // Entity data.
    auto *arc = dynamic_cast<const tDxfArc *>(e[2]);
    ASSERT_NE(arc, nullptr);
    // The arc runs through zero, from 350 to 10 degrees. Both angles stay as written: the end is
    // not raised to 370 and the two are not swapped.
    EXPECT_EQ(arc->StartAngle, 350.0);
    EXPECT_EQ(arc->EndAngle, 10.0);
    auto *face = dynamic_cast<const tDxf3DFace *>(e[5]);
    ASSERT_NE(face, nullptr);
    // The value 5 has two bits set, 1 and 4, so this fails if the flags are cut down to a single
    // yes or no.
    EXPECT_EQ(face->Flags, 5);
    EXPECT_EQ(face->Corners[2].z, 1.0);

    // Extents: circles, arcs and the ellipse with their real size, and the block reference's
    // circle of radius 2 at (30, 30).
    tDxfLimitsWithSum lim;
    // The block reference sets the upper y limit in every version: 30 + 2 = 32. In R12 it sets the
    // upper x limit as well, while the later versions have the ellipse and another circle, which
    // widen x to -11 and 60 and lower y to -11.
    d.GetLimits(lim);
    EXPECT_NEAR(lim.x1, f.r12 ? 0.0 : -11.0, 1e-9);
    EXPECT_NEAR(lim.x2, f.r12 ? 32.0 : 60.0, 1e-9);
    EXPECT_NEAR(lim.y1, f.r12 ? -3.0 : -11.0, 1e-9);
    EXPECT_NEAR(lim.y2, 32.0, 1e-9);
    EXPECT_NEAR(lim.z1, 0.0, 1e-9);
    EXPECT_NEAR(lim.z2, 1.0, 1e-9);

    // Drawing order: the circle and the line were put first by the SORTENTSTABLE.
    tDxfEntities *poradi = d.GetEntitiesSorted();
    if (f.r12) {
        EXPECT_FALSE(d.SortEntsTableInUse);
        EXPECT_EQ(poradi, d.Entities.get());
    } else {
        EXPECT_TRUE(d.SortEntsTableInUse);
        ASSERT_EQ(poradi->Count(), d.Entities->Count());
        EXPECT_EQ(poradi->GetItem(0), e[1]);
        EXPECT_EQ(poradi->GetItem(1), e[0]);
        // The entities the table does not move keep their order in the file, from index 2 on.
        for (int i = 2; i < poradi->Count(); ++i) EXPECT_EQ(poradi->GetItem(i), e[static_cast<size_t>(i)]);
    }

    // Blocks that no read block reference uses are gone; the inserted one stays.
    EXPECT_EQ(d.Blocks->GetBlockNr("Nepouzity"), -1);
    EXPECT_GE(d.Blocks->GetBlockNr("Strom"), 0);
}

// The last argument makes the test names. GoogleTest accepts only letters, digits and underscores
// there, so the dot is replaced: r12.dxf becomes r12_dxf.
INSTANTIATE_TEST_SUITE_P(Ezdxf, DxfFixtures,
                         ::testing::Values(tFixture{"r12.dxf", true, false}, tFixture{"r12_bin.dxf", true, false},
                                           tFixture{"r2000.dxf", false, false}, tFixture{"r2000_bin.dxf", false, false},
                                           tFixture{"r2018.dxf", false, true}, tFixture{"r2018_bin.dxf", false, true}),
                         [](const auto &i) { return QString(i.param.soubor).replace('.', '_').toStdString(); });

// The name is written in the bytes that suit each version, and the result must be the same text
// every time. A header without $ACADVER counts as an old version and is read in the 8-bit page;
// AC1021 is the first one here read as UTF-8.
TEST(DxfDocument, StringEncodingFollowsTheVersion) {
    // "Zeleň": 0xF2 in the Central European code page, C5 88 in UTF-8.
    const QByteArray vrstva8 = QByteArray("Zele\xf2");
    const QByteArray vrstvaUtf = QByteArray("Zele\xc5\x88");
    struct tPripad {
        const char *verze;
        QByteArray jmeno;
    };
    for (const tPripad &p : {tPripad{nullptr, vrstva8}, tPripad{"AC1015", vrstva8}, tPripad{"AC1021", vrstvaUtf},
                             tPripad{"AC1032", vrstvaUtf}}) {
        SCOPED_TRACE(p.verze ? p.verze : "no $ACADVER");
        QByteArray data = "  0\nSECTION\n  2\nHEADER\n";
        if (p.verze) data += QByteArray("  9\n$ACADVER\n  1\n") + p.verze + "\n";
        // No LAYER table is written, so the layer is made from the entity's group 8 value, and its
        // name shows how those bytes were decoded.
        data += "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n" + p.jmeno + "\n  0\nENDSEC\n  0\nEOF\n";
        tDxf d;
        d.LoadFromData(data);
        ASSERT_EQ(d.Entities->Count(), 1);
        ASSERT_NE(d.Entities->GetItem(0)->Layer, nullptr);
        EXPECT_EQ(d.Entities->GetItem(0)->Layer->Name, QStringLiteral("Zeleň"));
    }
}

// The page names are compared without regard to case, as the ansi_1252 row shows. The byte C8
// tells the two pages apart best: it is È in Windows-1252 and Č in Windows-1250.
TEST(DxfDocument, EightBitStringsFollowTheNamedCodePage) {
    // The same bytes in a drawing before the UTF-8 versions: Windows-1252 where the header
    // names it, Windows-1250 where it names 1250, none or one we do not know. Texts, layer
    // and block names alike. The 1252 bytes: C8 = È, E8 = è, E0 = à, D8 = Ø, 80 = €, 9C = œ.
    const QByteArray text = QByteArray("Cr\xe8me br\xfbl\xe9" "e \xe0 \xd8 0,8 m \x80\x9c");
    const QByteArray vrstva = QByteArray("\xc8" "ast");
    struct tPripad {
        const char *stranka;
        QString text, vrstva;
    } const pripady[] = {
        {"ANSI_1252", QStringLiteral("Crème brûlée à Ø 0,8 m €œ"), QStringLiteral("Èast")},
        {"ansi_1252", QStringLiteral("Crème brûlée à Ø 0,8 m €œ"), QStringLiteral("Èast")},
        {"ANSI_1250", Kodovani::Z1250(text), QStringLiteral("Čast")},
        {nullptr, Kodovani::Z1250(text), QStringLiteral("Čast")},
        {"ANSI_9999", Kodovani::Z1250(text), QStringLiteral("Čast")},
        {"DOS852", Kodovani::Z1250(text), QStringLiteral("Čast")},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.stranka ? p.stranka : "no $DWGCODEPAGE");
        QByteArray data = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n";
        if (p.stranka) data += QByteArray("  9\n$DWGCODEPAGE\n  3\n") + p.stranka + "\n";
        // The same bytes serve as layer name, block name and the name in the block reference. The
        // reference is needed for the last check: a block that nothing inserts is removed after
        // loading, and GetBlockNr would then give -1.
        data += "  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\n" + vrstva +
                "\n  0\nLINE\n  8\n0\n 11\n1\n  0\nENDBLK\n  0\nENDSEC\n"
                "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n" + vrstva + "\n  1\n" + text +
                "\n  0\nINSERT\n  8\n0\n  2\n" + vrstva + "\n  0\nENDSEC\n  0\nEOF\n";
        tDxf d;
        d.LoadFromData(data);
        ASSERT_EQ(d.Entities->Count(), 2);
        const auto *t = dynamic_cast<const tDxfText *>(d.Entities->GetItem(0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, p.text);
        ASSERT_NE(t->Layer, nullptr);
        EXPECT_EQ(t->Layer->Name, p.vrstva);
        const auto *v = dynamic_cast<const tDxfInsert *>(d.Entities->GetItem(1));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Name, p.vrstva);
        // The search uses the decoded name, so the block and the reference to it must have been
        // decoded in the same page to meet.
        EXPECT_GE(d.Blocks->GetBlockNr(p.vrstva), 0);
    }
    // A drawing of a UTF-8 version stays UTF-8 whatever code page it names.
    tDxf d;
    // Here the version and the page contradict each other, and the version wins. Read as
    // Windows-1252, the bytes C5 88 would give two characters instead of the one ň.
    d.LoadFromData("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1021\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
                   "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\nZele\xc5\x88\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_EQ(d.Entities->Count(), 1);
    EXPECT_EQ(static_cast<const tDxfText *>(d.Entities->GetItem(0))->Text, QStringLiteral("Zeleň"));
}

// Every row writes its layer name twice, in the LAYER table and in the text entity, so that a
// difference in decoding between the two places would show up as a second layer.
TEST(DxfDocument, EastAsianCodePagesReadTextsAndLayers) {
    // Double-byte pages: a lead byte 0x81..0xFE and a trail byte that may be a backslash
    // (Shift-JIS 83 5C is katakana "so", Big5 A5 5C is "gong"), which must not end or split
    // the value. The bytes were built from each page's code table.
    struct tPripad {
        const char *stranka;
        QByteArray text, vrstva;
        QString ocekavanyText, ocekavanaVrstva;
    } const pripady[] = {
        {"ANSI_932", QByteArray("\x93\xfa\x96\x7b\x92\xeb\x89\x80\x20\x83\x5c\x95\x5c"), QByteArray("\x8e\xf7\x96\xd8"),
         QStringLiteral("日本庭園 ソ表"), QStringLiteral("樹木")},
        {"ANSI_936", QByteArray("\xd6\xd0\xce\xc4\xbb\xa8\xd4\xb0"), QByteArray("\xca\xf7\xc4\xbe"),
         QStringLiteral("中文花园"), QStringLiteral("树木")},
        {"ANSI_949", QByteArray("\xc7\xd1\xb1\xb9\x20\xc1\xa4\xbf\xf8"), QByteArray("\xb3\xaa\xb9\xab"),
         QStringLiteral("한국 정원"), QStringLiteral("나무")},
        {"ansi_950", QByteArray("\xa4\xa4\xa4\xe5\xaa\xe1\xb6\xe9\x20\xa5\x5c"), QByteArray("\xbe\xf0\xa4\xec"),
         QStringLiteral("中文花園 功"), QStringLiteral("樹木")},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.stranka);
        // The pieces are joined as raw bytes, without any conversion by Qt, so the reader gets
        // exactly the double-byte values of the row. AC1018 is a version before UTF-8, so the
        // named page is the one that counts.
        const QByteArray data = QByteArray("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\n") +
                                p.stranka + "\n  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\n" +
                                p.vrstva + "\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n" +
                                p.vrstva + "\n  1\n" + p.text + "\n  0\nENDSEC\n  0\nEOF\n";
        tDxf d;
        d.LoadFromData(data);
        ASSERT_EQ(d.Entities->Count(), 1);
        const auto *t = dynamic_cast<const tDxfText *>(d.Entities->GetItem(0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, p.ocekavanyText);
        ASSERT_NE(t->Layer, nullptr);
        EXPECT_EQ(t->Layer->Name, p.ocekavanaVrstva);
        // The entity's layer is the table's layer, not a second one made from other text.
        EXPECT_EQ(d.Layers->Count(), 1);
        // Colour 3 is written only in the table. Finding it through the entity proves that the
        // entity points to the layer read there.
        EXPECT_EQ(t->Layer->Color, 3);
        // These pages can be read, so there must be no warning about the code page.
        EXPECT_EQ(d.Varovani(), QString());
    }
}

// The warning needs two things together: a page the program cannot read and a version that depends
// on the page. An empty page name counts as none given and stays silent.
TEST(DxfDocument, CodePageWeCannotReadIsToldOnce) {
    struct tPripad {
        const char *stranka;
        const char *verze;
        bool varovani;
    } const pripady[] = {
        {"DOS852", "AC1015", true},   {"ANSI_9999", "AC1009", true}, {"ANSI_1250", "AC1015", false},
        {"ANSI_932", "AC1015", false}, {"", "AC1015", false},
        // A UTF-8 version does not read its strings in the named page at all.
        {"DOS852", "AC1021", false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.stranka << " " << p.verze);
        tDxf d;
        d.LoadFromData(QByteArray("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n") + p.verze +
                       "\n  9\n$DWGCODEPAGE\n  3\n" + p.stranka +
                       "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\nA\n  0\nENDSEC\n  0\nEOF\n");
        if (p.varovani) {
            // The message repeats the page name as it stands in the file, so the user can tell
            // which one it was.
            EXPECT_EQ(d.Varovani(), QStringLiteral("Výkres DXF má texty v kódové stránce %1, kterou program neumí "
                                                   "přečíst; texty a názvy hladin se čtou v kódové stránce "
                                                   "Windows-1250 a mohou být zkomolené.")
                                        .arg(QString::fromLatin1(p.stranka)));
        } else {
            EXPECT_EQ(d.Varovani(), QString());
        }
    }
    // The page is the file's own: loading a second file into the same drawing forgets the first.
    tDxf d;
    // The first file sets the page to ANSI_932 and holds no entities. The second names no page, so
    // its byte C8 must be read in Windows-1250 as Č; if the page were carried over, the text would
    // come out different.
    d.LoadFromData("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n"
                   "  0\nENDSEC\n  0\nEOF\n");
    d.LoadFromData("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                   "  0\nTEXT\n  1\n\xc8" "ast\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_EQ(d.Entities->Count(), 1);
    EXPECT_EQ(static_cast<const tDxfText *>(d.Entities->GetItem(0))->Text, QStringLiteral("Čast"));
}

// SetAcadVer is called directly, without loading a file. The last two rows are codes without an
// entry of their own: AC1003 is treated as R12, and AC1040, above the newest known version, as
// 2018 with UTF-8. In both cases the code itself serves as the name.
TEST(DxfDocument, HeaderVersionTable) {
    struct tPripad {
        const char *kod;
        tDxfVersion verze;
        const char *jmeno;
        bool utf8;
    };
    const tPripad pripady[] = {
        {"AC1004", tDxfVersion::DxfR09, "AutoCAD R9", false},   {"AC1009", tDxfVersion::DxfR12, "AutoCAD R11/12", false},
        {"AC1018", tDxfVersion::Dxf2004, "AutoCAD 2004-2006", false}, {"AC1021", tDxfVersion::Dxf2007, "AutoCAD 2007-2009", true},
        {"AC1003", tDxfVersion::DxfR12, "AC1003", false},        {"AC1040", tDxfVersion::Dxf2018, "AC1040", true},
    };
    for (const auto &p : pripady) {
        tDxf d;
        d.Header->SetAcadVer(p.kod);
        EXPECT_EQ(d.Header->fDxfVersion, p.verze) << p.kod;
        EXPECT_EQ(d.Header->fAcadName, p.jmeno);
        EXPECT_EQ(d.Header->fUseUtf8, p.utf8) << p.kod;
    }
}

// Where the bad group code stands decides the outcome. Between entities, as here in the header, it
// stops the load with an exception; inside an entity it costs only that entity.
TEST(DxfDocument, BadGroupCodeReportsPositionAndLineAndKeepsWhatWasRead) {
    const QByteArray data = Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 11", "4", "  0", "ENDSEC",
                                   "  0", "SECTION", "  2", "HEADER", "xx", "1", "  0", "ENDSEC", "  0", "EOF"});
    QTemporaryDir dir;
    const QString soubor = dir.filePath("vadny.dxf");
    {
        // The inner block closes the file before it is loaded, so the content is surely on disk.
        // It is opened without the Text flag, so line ends are not converted and the byte position
        // in the message holds on every platform.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    tDxf d;
    try {
        d.LoadFromFile(soubor);
        FAIL() << "a group code that is no number must raise";
    } catch (const ExHortana &e) {
        // The bad pair ends on line 16.
        const int pozice = data.indexOf("xx\n1\n") + 5;
        EXPECT_EQ(e.Zprava(), QStringLiteral("Při načítání DXF došlo k chybě (\"xx\" není platné celé číslo.). "
                                             "Pozice ve vstupním souboru: %1 B, řádek 16.")
                                  .arg(pozice));
    }
    EXPECT_FALSE(d.Loaded());
    EXPECT_TRUE(d.ErrorLoading());
    // What was read before the error stays.
    EXPECT_EQ(Typy(*d.Entities), QStringList{"LINE"});

    // Inside an entity the same fault only leaves that entity out.
    tDxf d2;
    // The circle already has its radius when the bad code comes, and it is still dropped as a
    // whole. Reading goes on at the next group code 0, so the line after it is kept and the
    // drawing counts as loaded.
    d2.LoadFromData(Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "CIRCLE", " 40", "2", "xx", "1", "  0", "LINE",
                           "  0", "ENDSEC", "  0", "EOF"}));
    EXPECT_TRUE(d2.Loaded());
    EXPECT_EQ(Typy(*d2.Entities), QStringList{"LINE"});

    // Lazily loaded, the error is reported once, and the drawing is not loaded again.
    tDxf lazy;
    // Only the file name is set here; NeedLoadedFile does the reading. It puts its own text before
    // the message from the load, so only the beginning is compared.
    lazy.pFile->Soubor = soubor;
    try {
        lazy.NeedLoadedFile();
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_TRUE(e.Zprava().startsWith("Chyba při otevírání souboru ve formátu DXF: Při načítání DXF došlo k chybě"));
    }
    {
        // The file now holds a valid drawing with a point. If the second call read it, the list
        // would show POINT instead of the LINE left over from the failed attempt.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "POINT", "  0", "ENDSEC", "  0", "EOF"}));
    }
    EXPECT_NO_THROW(lazy.NeedLoadedFile());
    EXPECT_EQ(Typy(*lazy.Entities), QStringList{"LINE"}) << "a failed drawing is not read again";

    tDxf chybi;
    chybi.pFile->Soubor = dir.filePath("chybi.dxf");
    // A missing file follows the same rule as a damaged one: the first call throws, the next one
    // is quiet.
    EXPECT_THROW(chybi.NeedLoadedFile(), ExHortana);
    EXPECT_NO_THROW(chybi.NeedLoadedFile());
}

// An attached drawing named relative to nothing (as the program's sample projects name theirs)
// is found in the data folder wherever that is installed; a full path is taken as it is.
TEST(DxfDocument, RelativeUnderlayIsTakenFromTheDataFolder) {
    QTemporaryDir data, jinde;
    ASSERT_TRUE(data.isValid() && jinde.isValid());
    // The two files have the same relative name but different content, a line or a circle, so the
    // kind of entity tells which of them was opened.
    const QByteArray cara = Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  0", "ENDSEC", "  0", "EOF"});
    const QByteArray kruh = Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "CIRCLE", "  0", "ENDSEC", "  0", "EOF"});
    // ASSERT_TRUE can be used inside the lambda because it returns nothing; a failure there leaves
    // the lambda, not the whole test. The folder has to be made first, since QFile does not create
    // missing folders.
    auto zapis = [](const QString &soubor, const QByteArray &obsah) {
        QDir().mkpath(QFileInfo(soubor).path());
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis(data.filePath("Podklady/okoli.dxf"), cara);
    zapis(jinde.filePath("Podklady/okoli.dxf"), kruh);
    // SlozkaDat is shared by the whole program, so its value is put back at the end. The loop uses
    // only EXPECT macros, which do not leave the test; an ASSERT that failed there would skip the
    // restoring and affect later tests.
    const QString predtim = SlozkaDat;
    struct tPripad {
        const char *proc;
        QString slozkaDat, soubor;
        QStringList typy;  // empty: the file is not found
    } const pripady[] = {
        {"relative, in the data folder", data.path() + '/', "Podklady/okoli.dxf", {"LINE"}},
        {"full path, another folder", data.path() + '/', jinde.filePath("Podklady/okoli.dxf"), {"CIRCLE"}},
        {"relative, not in the data folder", jinde.path() + "/Podklady/", "okoli2.dxf", {}},
        {"relative without a data folder", QString(), "Podklady/okoli.dxf", {}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.proc);
        SlozkaDat = p.slozkaDat;
        // Each case needs a new drawing, because one that has loaded or failed is not read again.
        tDxf d;
        d.pFile->Soubor = p.soubor;
        if (p.typy.isEmpty()) {
            EXPECT_THROW(d.NeedLoadedFile(), ExHortana);
        } else {
            EXPECT_NO_THROW(d.NeedLoadedFile());
            EXPECT_EQ(Typy(*d.Entities), p.typy);
        }
        // The project keeps the name as it was given.
        EXPECT_EQ(d.pFile->Soubor, p.soubor);
    }
    SlozkaDat = predtim;
}

// A cut file is not an error: the load does not throw, Loaded is true and only Neuplny tells the
// difference. A file that has its EOF pair but no line break after it is whole, while one whose
// EOF comes before the ENDSEC is not.
TEST(DxfDocument, CutFilesAreReportedOnceAndKeepWhatWasRead) {
    struct tPripad {
        const char *proc;
        QByteArray data;
        bool neuplny;
        // The number of lines expected in the drawing. For the file cut inside an entity it is 2:
        // the second line ends at a code 21 without a value and is kept with what it had.
        int car;
    } const pripady[] = {
        {"whole", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 11", "4", "  0", "ENDSEC", "  0", "EOF"}),
         false, 1},
        {"whole, without a final line break", QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 11\n4\n  0\nENDSEC\n  0\nEOF"),
         false, 1},
        {"no end marker", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 11", "4", "  0", "ENDSEC"}), true, 1},
        {"cut inside an entity",
         Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 11", "4", "  0", "LINE", " 11", "4", " 21"}), true, 2},
        {"a section without its end", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 11", "4", "  0", "EOF"}), true, 1},
        {"cut in the header", Ascii({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER"}), true, 0},
    };
    QTemporaryDir dir;
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.proc);
        const QString soubor = dir.filePath(QStringLiteral("vykres.dxf"));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(p.data);
        }
        tDxf d;
        ASSERT_NO_THROW(d.LoadFromData(p.data));
        EXPECT_TRUE(d.Loaded());
        EXPECT_EQ(d.Neuplny(), p.neuplny);
        EXPECT_EQ(Typy(*d.Entities).size(), p.car);
        // The expected line number is the last line of the data: the count of line breaks, plus
        // one if the last line has none. The case without an end marker has 10 lines, the one cut
        // inside an entity 13.
        if (p.neuplny)
            EXPECT_EQ(d.ZpravaONeuplnosti(),
                      QStringLiteral("Výkres DXF je neúplný: soubor končí před svým koncem (řádek %1). "
                                     "Načtená část se zobrazí.")
                          .arg(p.data.count('\n') + (p.data.endsWith('\n') ? 0 : 1)));

        // Attached and drawn twice: the warning comes once, after the first picture, and
        // the part read is drawn.
        QCoreApplication::processEvents();  // warnings queued by earlier drawings go elsewhere
        // Has to start after the pending events are processed and before anything is drawn, so
        // that it records the dialogs of this case alone.
        tZaznamDialogu dialogy;
        tDxf pripojeny;
        pripojeny.pFile->Soubor = soubor;
        tPlatno platno;
        tZaznamovyCanvas *canvas = NastavZaznamovePlatno(platno);
        bool prerusil = false;
        for (int i = 0; i < 2; ++i) {
            // The first pass also loads the file, since only its name was set. The warning is
            // shown from the event queue, so without processEvents after each pass it would not
            // reach the recorder.
            ASSERT_NO_THROW(pripojeny.Zobraz(&platno, 0, 0, 0, nullptr, prerusil));
            QCoreApplication::processEvents();
        }
        // Both passes draw on the same canvas, so the counts add up: a file with 2 lines gives 4
        // records.
        EXPECT_EQ(canvas->Druhu("Line").size(), size_t(2 * p.car));
        // Two passes but at most one message. Its text is taken from the drawing loaded directly
        // from the same bytes, so both ways of loading must report the same line.
        EXPECT_EQ(dialogy.Texty(), p.neuplny ? QStringList{d.ZpravaONeuplnosti()} : QStringList{});
    }
}

// A decimal value that is no number is read as 0 (the shape keeps its other points), and the
// user is told how many there were and where the first one stands.
TEST(DxfDocument, NumbersThatAreNoNumbersAreToldWithTheirLine) {
    struct tPripad {
        const char *proc;
        QByteArray data;
        int chybnych, radek;  // radek: the first one's line
        double x1;            // the first line's start as read
    } const pripady[] = {
        {"numbers fine", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "2.5", " 11", "4", "  0", "ENDSEC", "  0", "EOF"}),
         0, 0, 2.5},
        {"a coordinate garbled", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "x1y2", " 11", "4", "  0", "ENDSEC", "  0", "EOF"}),
         1, 8, 0},
        {"two garbled, in two lines",
         Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "1", " 20", "--3", "  0", "LINE", " 11", "abc", "  0", "ENDSEC", "  0", "EOF"}),
         2, 10, 1},
        {"an empty coordinate", Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", " 10", "", " 11", "4", "  0", "ENDSEC", "  0", "EOF"}),
         1, 8, 0},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.proc);
        tDxf d;
        ASSERT_NO_THROW(d.LoadFromData(p.data));
        EXPECT_TRUE(d.Loaded());
        // Bad numbers and a missing end are separate findings, so a file that has its EOF must not
        // be called incomplete because of its values.
        EXPECT_FALSE(d.Neuplny());
        ASSERT_GE(d.Entities->Count(), 1);
        const auto *cara = dynamic_cast<const tDxfLine *>(d.Entities->GetItem(0));
        ASSERT_NE(cara, nullptr);
        // In the case with two bad values this is 1: the bad y of the same point must not spoil
        // the x read before it.
        EXPECT_EQ(cara->St.x, p.x1);
        EXPECT_EQ(d.Varovani(), p.chybnych == 0 ? QString()
                                                : QStringLiteral("Výkres DXF obsahuje chybně zapsaná čísla (%1, první na řádku %2); čtou se "
                                                                 "jako 0, takže tvary, které je používají, se zobrazí zkresleně.")
                                                      .arg(p.chybnych)
                                                      .arg(p.radek));
    }
}

// Handles are hexadecimal. The tables give entity 10 the sorting handle 25 and entity 30 the
// handle 5; entity 20 has no entry and sorts by its own 20. The order 5, 20, 25 therefore gives
// the entities 30, 20, 10. The 99 stands before any 331 and must not be taken as a sorting handle.
TEST(DxfDocument, EntitiesWithoutDrawingOrderEntryKeepTheirOwnHandle) {
    const QByteArray data = Ascii({"  0", "SECTION", "  2", "ENTITIES",
                                   "  0", "LINE", "  5", "10",
                                   "  0", "LINE", "  5", "20",
                                   "  0", "LINE", "  5", "30",
                                   "  0", "ENDSEC",
                                   "  0", "SECTION", "  2", "OBJECTS",
                                   "  0", "SORTENTSTABLE", "  5", "99", "331", "10", "  5", "25",
                                   "  0", "SORTENTSTABLE", "331", "30", "  5", "5",
                                   "  0", "ENDSEC", "  0", "EOF"});
    tDxf d;
    d.LoadFromData(data);
    ASSERT_EQ(d.Entities->Count(), 3);
    tDxfEntities *s = d.GetEntitiesSorted();
    std::vector<uint64_t> handles;
    for (auto *e : s->Items()) handles.push_back(e->Handle);
    EXPECT_EQ(handles, (std::vector<uint64_t>{0x30, 0x20, 0x10}));
    EXPECT_EQ(d.GetEntitiesSorted(), s) << "the order is made once";

    // A block's entities follow the same table.
    tDxfBlock b(d.Blocks.get(), &d);
    for (uint64_t h : {0x10, 0x30}) {
        auto *e = new tDxfLine(b.Entities.get(), &d);
        e->Handle = h;
        b.Entities->Add(e);
    }
    std::vector<uint64_t> blok;
    for (auto *e : b.GetEntitiesSorted()->Items()) blok.push_back(e->Handle);
    EXPECT_EQ(blok, (std::vector<uint64_t>{0x30, 0x10}));
    EXPECT_EQ(b.Entities->GetItem(0)->Handle, 0x10u) << "the block's own list keeps its order";
}

// An empty drawing leaves the limits turned around, the lower at 1e20 and the upper at -1e20. Any
// real point then replaces both, and a lower limit above the upper one shows that nothing was
// measured.
TEST(DxfDocument, LimitsOfAnEmptyDrawingAndMedians) {
    tDxf d;
    d.LoadFromData(Ascii({"  0", "EOF"}));
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    EXPECT_EQ(l.x1, 1e20);
    EXPECT_EQ(l.z1, 1e20);
    EXPECT_EQ(l.x2, -1e20);
    EXPECT_EQ(l.z2, -1e20);

    d.LoadFromData(Ascii({"  0", "SECTION", "  2", "ENTITIES",
                          "  0", "POINT", " 10", "1", " 20", "10",
                          "  0", "POINT", " 10", "2", " 20", "30",
                          "  0", "POINT", " 10", "9", " 20", "20",
                          "  0", "POINT", " 10", "4", " 20", "40", " 38", "1",
                          "  0", "POINT", " 10", "8", " 20", "50",
                          "  0", "ENDSEC", "  0", "EOF"}));
    // The same variable still holds the limits of the empty drawing, so the call has to start
    // afresh or replace them.
    d.GetLimitsWithSum(l);
    // The raised point at (4, 40) counts like the others: a drawing drawn in the plan must be
    // inside its own extent, whatever its height.
    EXPECT_EQ(l.x1, 1.0);
    EXPECT_EQ(l.x2, 9.0);
    // In spite of the name of the type, xx and yy are averages here: (1 + 2 + 9 + 4 + 8) / 5 = 4.8
    // and 150 / 5 = 30. The median needs the values sorted: 1, 2, 4, 8, 9 has 4 in the middle,
    // although the file gives 9 there.
    EXPECT_DOUBLE_EQ(l.xx, 4.8);
    EXPECT_DOUBLE_EQ(l.yy, 30.0);
    EXPECT_EQ(l.MedianX, 4.0);
    EXPECT_EQ(l.MedianY, 30.0);

    // Without the raised point the count is even: the lower middle value is the median.
    d.LoadFromData(Ascii({"  0", "SECTION", "  2", "ENTITIES",
                          "  0", "POINT", " 10", "1", " 20", "10",
                          "  0", "POINT", " 10", "2", " 20", "30",
                          "  0", "POINT", " 10", "9", " 20", "20",
                          "  0", "POINT", " 10", "8", " 20", "50",
                          "  0", "ENDSEC", "  0", "EOF"}));
    tDxfLimitsWithSum s;
    d.GetLimitsWithSum(s);
    // The average of 1, 2, 9 and 8 is 20 / 4 = 5, while the median is not averaged: of the middle
    // values 2 and 8 it takes 2. In y it is 110 / 4 = 27.5, and 20 out of 20 and 30.
    EXPECT_EQ(s.xx, 5.0);
    EXPECT_EQ(s.yy, 27.5);
    EXPECT_EQ(s.MedianX, 2.0) << "for an even count the lower middle value";
    EXPECT_EQ(s.MedianY, 20.0);
}

// Layer B has a bad group code and is left out alone; C, which follows it, must still be read. C
// is hidden by its negative colour, as its flags are 0.
TEST(DxfDocument, TablesSurviveBadObjectsAndUnknownLayersAreCreated) {
    const QByteArray data = Ascii({"  0", "SECTION", "  2", "TABLES",
                                   "  0", "TABLE", "  2", "LAYER", " 70", "2",
                                   "  0", "LAYER", "  2", "A", " 62", "1",
                                   "  0", "LAYER", "  2", "B", "bad", "x",
                                   "  0", "LAYER", "  2", "C", " 62", "-2", " 70", "0",
                                   "  0", "ENDTAB",
                                   "  0", "TABLE", "  2", "VPORT", "  0", "VPORT", "  2", "*ACTIVE", "  0", "ENDTAB",
                                   "  0", "ENDSEC",
                                   "  0", "SECTION", "  2", "ENTITIES",
                                   "  0", "LINE", "  8", "nova",
                                   "  0", "CIRCLE", "  8", "NOVA",
                                   "  0", "ENDSEC", "  0", "EOF"});
    tDxf d;
    d.LoadFromData(data);
    // A and C come from the table, the third layer from the entities. The names nova and NOVA
    // differ only in case and share one layer, which keeps the spelling met first.
    ASSERT_EQ(d.Layers->Count(), 3);
    EXPECT_EQ(d.Layers->GetItem(0)->Name, "A");
    EXPECT_EQ(d.Layers->GetItem(1)->Name, "C");
    EXPECT_FALSE(d.Layers->GetItem(1)->Visible2D);
    EXPECT_EQ(d.Layers->GetItem(2)->Name, "nova");
    EXPECT_TRUE(d.Layers->GetItem(2)->Visible2D);
    // Comparing the pointers shows that both entities share one layer object, not two of equal
    // name.
    EXPECT_EQ(d.Entities->GetItem(0)->Layer, d.Entities->GetItem(1)->Layer);
    EXPECT_EQ(d.Layers->GetItem(2)->PocetEntit, 2);
    EXPECT_EQ(d.VPorts->Count(), 0) << "other tables are skipped";
}

// The second load brings a point without a layer, so any layer found afterwards would be left over
// from the first file.
TEST(DxfDocument, ReloadReplacesEverythingButTheHeader) {
    tDxf d;
    d.LoadFromFile(FixturePath("dxf/r2018.dxf"));
    ASSERT_GT(d.Entities->Count(), 0);
    d.LoadFromData(Ascii({"  0", "SECTION", "  2", "ENTITIES", "  0", "POINT", "  0", "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(Typy(*d.Entities), QStringList{"POINT"});
    EXPECT_EQ(d.Layers->Count(), 0);
    EXPECT_FALSE(d.SortEntsTableInUse);
    // With the old sorting table gone, the order must be that of the new list itself. A sorted
    // list kept from the first load would still point to its entities.
    EXPECT_EQ(d.GetEntitiesSorted(), d.Entities.get());
    // The new data has no HEADER section, so nothing sets the version again and the one from the
    // first file remains.
    EXPECT_EQ(d.Header->fAcadVer, "AC1032");
}

TEST(DxfDocument, BlocksAreReadAndUnusedOnesRemoved) {
    // Only the block list is checked here: with no block reference in the model space every
    // block is unused and removed after loading, so read them through a block's own reader.
    const QByteArray data = Ascii({"  0", "SECTION", "  2", "BLOCKS",
                                   "  0", "BLOCK", "  2", "Strom", " 10", "1", " 20", "2",
                                   "  0", "CIRCLE", " 40", "3",
                                   "  0", "VIEWPORT", " 40", "3",
                                   "  0", "LINE",
                                   "  0", "ENDBLK",
                                   "  0", "ENDSEC", "  0", "EOF"});
    tDxf d;
    QStringList nezname;
    d.LoadFromData(data, &nezname);
    EXPECT_EQ(d.Blocks->Count(), 0);
    // The unknown kind is reported even though its block is removed afterwards, which shows that
    // the block was really read.
    EXPECT_EQ(nezname, QStringList{"VIEWPORT"});

    tDxf d2;
    // The reader takes over the source, so nothing else here may use it. The block is then fed
    // pair by pair, and the removal of unused blocks at the end of a load does not come into play.
    auto r = tDxfReader::Vytvor(std::make_unique<tDxfZdroj>(data), &d2);
    tDxfBlock b(d2.Blocks.get(), &d2);
    // The three pairs are (0, SECTION), (2, BLOCKS) and (0, BLOCK). The block itself starts with
    // the next one, its name.
    for (int i = 0; i < 3; ++i) r->ReadNextValue(); // up to (0, BLOCK)
    while (true) {
        r->ReadNextValue();
        // ENDBLK is the only regular way out of the loop, so the data must contain it. The check
        // comes before ProcessValue, which therefore never gets the end marker.
        if (r->GroupCode() == 0 && r->Value().Je("ENDBLK")) break;
        b.ProcessValue(*r);
    }
    EXPECT_EQ(b.Name, "Strom");
    EXPECT_EQ(b.Base.y, 2.0);
    // The line stands after the viewport, so its presence shows that an unknown kind inside a
    // block is skipped without losing what follows.
    EXPECT_EQ(Typy(*b.Entities), (QStringList{"CIRCLE", "LINE"}));
}
