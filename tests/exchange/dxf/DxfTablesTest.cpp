// Layers, text styles, line types and the colour rules.
#include "exchange/dxf/DxfTables.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "exchange/dxf/DxfReader.h"

namespace {

// Fills the layer, style and line type tables, from DXF text or by direct calls, and checks what
// lookups, renames, visibility changes and standard entries make of them; colour numbers are
// checked on their own. Where text is read, Tabulka wraps the records of one table in a TABLES
// section, LoadFromData parses them, and the assertions look at the lists held by the tDxf. The
// steps of a test build on one another because they change the same tDxf, so a count or position
// further down depends on the calls before it.
QByteArray Tabulka(const char *druh, const QByteArray &objekty) {
    return QByteArray("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\n") + druh + "\n" + objekty +
           "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n";
}

} // namespace

TEST(DxfColours, IndexRules) {
    struct tPripad {
        int color;
        TColor rgb;
        TColor ocekavano;
    };
    // An rgb of -1 leaves the choice to the index, while the case of index 3 with RGB(1, 2, 3)
    // shows that a given colour wins. The sign of the index does not matter, as -5 gives blue.
    // Numbers past 255 give yellow on either side of zero.
    const tPripad pripady[] = {
        {1, -1, Barva::RGB(255, 0, 0)},     {-5, -1, Barva::RGB(0, 0, 255)},      {7, -1, 0},
        {0, -1, 0},                          {300, -1, Barva::RGB(255, 255, 0)},  {-300, -1, Barva::RGB(255, 255, 0)},
        {256, -1, Barva::RGB(255, 255, 0)}, {3, Barva::RGB(1, 2, 3), Barva::RGB(1, 2, 3)},
        {255, -1, Barva::RGB(255, 255, 255)}, {250, -1, Barva::RGB(0x54, 0x54, 0x54)},
    };
    for (const auto &p : pripady) EXPECT_EQ(DxfIndexNaBarvu(p.color, p.rgb), p.ocekavano) << p.color;
    // Entries 10 to 249: hue (i / 10 - 1) * 15 degrees; even indices are fully saturated,
    // and the brightness steps down with (i mod 10) / 2.
    for (int i = 10; i < 250; i += 2) {
        const TColor c = DxfAciBarvy[i];
        const int maxSlozka = std::max({Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)});
        const int minSlozka = std::min({Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)});
        EXPECT_EQ(minSlozka, 0) << i;
        // The last digit of the index picks the brightness: for 14, (14 % 10) / 2 = 2, so the
        // largest component should be 128. The tolerance of 1 leaves room for rounding.
        const int jas[] = {255, 166, 128, 77, 38};
        EXPECT_NEAR(maxSlozka, jas[(i % 10) / 2], 1) << i;
    }
    EXPECT_EQ(DxfProhodRB(0x112233), Barva::RGB(0x11, 0x22, 0x33));
}

TEST(DxfLayers, ReadingFlagsColourAndLineWeight) {
    tDxf d;
    // Groups 62 and 70 both bear on visibility, so Zmr1 and Zmr2 give them in opposite orders. A
    // reader that set visibility afresh at each group would let the later one undo the earlier.
    d.LoadFromData(Tabulka("LAYER",
                           "  0\nLAYER\n  2\nVyp\n 62\n-5\n"
                           "  0\nLAYER\n  2\nZmr1\n 70\n1\n 62\n3\n"
                           "  0\nLAYER\n  2\nZmr2\n 62\n3\n 70\n1\n"
                           "  0\nLAYER\n  2\nTc\n 62\n3\n420\n1122867\n370\n25\n"
                           "  0\nLAYER\n  2\nLw\n370\nabc\n"));
    ASSERT_EQ(d.Layers->Count(), 5);
    auto v = [&](int i) { return d.Layers->GetItem(i); };
    EXPECT_FALSE(v(0)->Visible2D);
    EXPECT_EQ(v(0)->Color2, Barva::RGB(0, 0, 255));
    EXPECT_FALSE(v(1)->Visible2D) << "frozen before the colour";
    EXPECT_FALSE(v(2)->Visible2D) << "frozen after the colour";
    EXPECT_TRUE(v(3)->Visible2D);
    // 1122867 is 0x112233, thus red 17, green 34 and blue 51. The true colour overrides the index
    // 3 of the same record.
    EXPECT_EQ(v(3)->Color2, Barva::RGB(17, 34, 51));
    EXPECT_EQ(v(3)->LineWeight, 25);
    // A weight that is not a number gives -3 and not 0, and a record without group 62 gets colour
    // 7.
    EXPECT_EQ(v(4)->LineWeight, -3);
    EXPECT_EQ(v(4)->Color, 7);
}

TEST(DxfLayers, VisibilityStringAndLookup) {
    tDxf d;
    for (const char *n : {"A", "B", "D", "Layer1"}) d.Layers->DejNeboVytvor(n);
    EXPECT_EQ(d.Layers->GetLayerNr("layer1"), 3);
    EXPECT_EQ(d.Layers->GetLayerNr("LAYER1"), 3);
    EXPECT_EQ(d.Layers->GetLayerNr("C"), -1);
    d.Layers->GetItem(2)->Visible2D = false;
    // Tabs separate the entries; the first character is 1 for shown or 0 for hidden, and the name
    // follows in either case. "1C" matches no layer and the doubled tab at the end gives an empty
    // entry, and neither may create or change a layer.
    d.Layers->UseVisibilityString("1a\t0B\t1C\t\t");
    EXPECT_TRUE(d.Layers->GetItem(0)->Visible2D);
    EXPECT_FALSE(d.Layers->GetItem(1)->Visible2D);
    EXPECT_FALSE(d.Layers->GetItem(2)->Visible2D) << "a layer the text does not name is left alone";
    EXPECT_EQ(d.Layers->GetVisibilityString(), "1A\t0B\t0D\t1Layer1");

    d.Layers->SetVisibilityForSelected_2D({"a", "d", "nic"}, false);
    EXPECT_EQ(d.Layers->GetVisibilityString(), "0A\t0B\t0D\t1Layer1");
    // With all layers shown again, hiding Layer1 leaves a single layer to remove. The lookups
    // afterwards make sure that D keeps position 2 and that the removed name is not found at an
    // old position.
    d.Layers->SetVisibilityForAll_2D(true);
    d.Layers->SetVisibilityByName("layer1", false);
    d.Layers->RemoveHiddenLayers_2D();
    EXPECT_EQ(d.Layers->Count(), 3);
    EXPECT_EQ(d.Layers->GetLayerNr("D"), 2);
    EXPECT_EQ(d.Layers->GetLayerNr("Layer1"), -1);

    d.Layers->CreateLayer0();
    d.Layers->CreateLayer0();
    EXPECT_EQ(d.Layers->Count(), 4);
}

TEST(DxfLayers, LookupFollowsRenamedLayers) {
    tDxf d;
    for (const char *n : {"A", "B", "C"}) d.Layers->DejNeboVytvor(n);
    // Name is a plain field, so the list gets no call that tells it of the change. GetLayerNr must
    // still answer by the current names, and whatever index it keeps has to notice both an
    // assignment and an edit in place.
    d.Layers->GetItem(1)->Name = QStringLiteral("Novy");
    EXPECT_EQ(d.Layers->GetLayerNr("NOVY"), 1);
    EXPECT_EQ(d.Layers->GetLayerNr("b"), -1);
    d.Layers->GetItem(2)->Name += QLatin1Char('2'); // changed in place
    EXPECT_EQ(d.Layers->GetLayerNr("c2"), 2);
    EXPECT_EQ(d.Layers->GetLayerNr("c"), -1);
    tDxfLayer *nova = d.Layers->DejNeboVytvor("c");
    ASSERT_EQ(d.Layers->Count(), 4) << "the old name is free again";
    EXPECT_EQ(nova, d.Layers->GetItem(3));
    EXPECT_EQ(d.Layers->GetLayerNr("C"), 3);
    EXPECT_EQ(d.Layers->GetLayerNr("a"), 0);
}

TEST(DxfLayers, NormalizeLayerName) {
    // The nine separators turn into one underscore apiece, so the length stays the same. Accented
    // letters, digits, hyphens and underscores pass through, and 40 characters are cut to 31.
    EXPECT_EQ(tDxfLayer::NormalizeLayerName(QStringLiteral("a b/c:d§e*f\tg|h\"i'j")), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(tDxfLayer::NormalizeLayerName(QStringLiteral("Zeleň-1_x")), QStringLiteral("Zeleň-1_x"));
    EXPECT_EQ(tDxfLayer::NormalizeLayerName(QString(40, 'x')).length(), 31);
}

TEST(DxfStyles, ReadingAndLookup) {
    tDxf d;
    // The first record alone has extended data (1001 onwards). If FontName_Nacteno were still true
    // afterwards, a field of the replaced style would have leaked into the new one.
    d.LoadFromData(Tabulka("STYLE",
                           "  0\nSTYLE\n  2\nNadpis\n  3\narial.ttf\n 40\n2.5\n 41\n0.8\n 50\n15\n"
                           "1001\nACAD\n1000\nArial\n1071\n50331648\n"
                           "  0\nSTYLE\n  2\nnadpis\n  3\nromans.shx\n"));
    ASSERT_EQ(d.Styles->Count(), 1) << "a style of the same name replaces the first";
    tDxfStyle *s = d.Styles->GetStyle("NADPIS");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FontFile, "romans.shx");
    EXPECT_FALSE(s->FontName_Nacteno);

    d.LoadFromData(Tabulka("STYLE", "  0\nSTYLE\n  2\nNadpis\n  3\narial.ttf\n 40\n2.5\n 41\n0.8\n 50\n15\n"
                                    "1001\nACAD\n1000\nArial\n1071\n50331648\n"));
    s = d.Styles->GetStyle("nadpis");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Height, 2.5);
    EXPECT_EQ(s->WidthFactor, 0.8);
    EXPECT_EQ(s->ObliqueAngle, 15.0);
    EXPECT_TRUE(s->FontName_Nacteno);
    // 50331648 is 0x3000000, two set bits, and the style comes out both bold and italic.
    EXPECT_TRUE(s->Bold);
    EXPECT_TRUE(s->Italic);

    // The last argument decides what a failed search does: false returns null, true adds a style.
    // The new one gets a generated name, Style_2, with one style already in the table.
    EXPECT_EQ(d.Styles->GetStyleByParameters("Arial", true, true, false), s);
    EXPECT_EQ(d.Styles->GetStyleByParameters("ARIAL", true, true, false), nullptr) << "font names match exactly";
    tDxfStyle *novy = d.Styles->GetStyleByParameters("ARIAL", false, false, true);
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->Name, "Style_2");
    EXPECT_EQ(d.Styles->GetStyle("style_2"), novy);
    d.Styles->CreateStandardStyle();
    d.Styles->CreateStandardStyle();
    EXPECT_EQ(d.Styles->Count(), 3);
}

TEST(DxfStyles, FontActuallyUsed) {
    // The DejaVu fonts are installed with the build dependencies.
    ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    struct tPripad {
        const char *nazev;
        const char *fontName; // from the extended data, or nullptr
        const char *fontFile;
        const char *ocekavano;
    };
    // The expected names trace the search: a usable family from the extended data first, then one
    // derived from the font file, then Arial. Capitals mark a name taken from an .shx file name
    // without its extension.
    const tPripad pripady[] = {
        {"known family from the file", "DejaVu Sans", "", "DejaVu Sans"},
        {"unknown family, font file mapped", "Nonexistent Family", "DejaVuSans.ttf", "DejaVu Sans"},
        {"no family, .shx file named like a family", nullptr, "dejavu sans.shx", "DEJAVU SANS"},
        {"no family, font file mapped", nullptr, "dejavuserif.ttf", "DejaVu Serif"},
        {"a face drawn with an installed one of the same metrics", "Times New Roman", "times.ttf", "Times New Roman"},
        {"no family, .shx file named like a mapped face", nullptr, "arial.shx", "ARIAL"},
        {"no family, font file named without extension", nullptr, "DejaVuSansMono", "DejaVu Sans Mono"},
        {"shape font nobody knows", nullptr, "romans.shx", "Arial"},
        {"nothing given", nullptr, "", "Arial"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case needs a new object, because a style remembers its first answer.
        tDxfStyle s(nullptr, nullptr);
        if (p.fontName) {
            s.FontName = p.fontName;
            s.FontName_Nacteno = true;
        }
        s.FontFile = p.fontFile;
        EXPECT_EQ(s.GetFontName_Pouzit(), p.ocekavano);
        s.FontFile = "DejaVuSerif.ttf";
        EXPECT_EQ(s.GetFontName_Pouzit(), p.ocekavano) << "found once and kept";
    }
}

TEST(DxfTables, LineTypesAndStandardValues) {
    tDxf d;
    d.LoadFromData(Tabulka("LTYPE", "  0\nLTYPE\n  2\nDashed\n  3\n_ _ _\n  0\nLTYPE\n  2\nContinuous\n  3\nSolid\n"));
    ASSERT_EQ(d.LTypes->Count(), 2);
    EXPECT_EQ(d.LTypes->GetLType("DASHED")->Description, "_ _ _");
    d.CreateStandardValues();
    EXPECT_EQ(d.LTypes->Count(), 4) << "CONTINUOUS was there already";
    EXPECT_EQ(d.LTypes->GetLType("continuous")->Description, "Solid");
    EXPECT_EQ(d.VPorts->GetItem(0)->Name, "*ACTIVE");
    EXPECT_EQ(d.AppIds->GetItem(0)->Name, "ACAD");
    EXPECT_NE(d.DimStyles->GetDimStyle("standard"), nullptr);
    EXPECT_EQ(d.Blocks->GetItem(0)->Name, "*Paper_Space");
    EXPECT_EQ(d.Blocks->GetItem(1)->Name, "*Model_Space");
    EXPECT_EQ(d.Blocks->GetBlockNr("*model_space"), -1) << "block names are case-sensitive";
    ASSERT_EQ(d.Dictionaries->Count(), 2);
    // The dictionaries are linked by handle and not by pointer, so the two values must agree or
    // the entry would lead nowhere.
    EXPECT_EQ(d.Dictionaries->GetItem(0)->HandleOfEntryObject, d.Dictionaries->GetItem(1)->Handle);
    d.SetViewportsOrigin(3, 4);
    EXPECT_EQ(d.VPorts->GetItem(0)->Center.y, 4.0);
}
