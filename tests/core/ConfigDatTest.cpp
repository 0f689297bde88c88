/*
 * Checks that program settings survive writing and reading, that older stored layouts are still
 * understood, and that loading and saving files behaves when something goes wrong. Layout tests
 * build a byte stream field by field with tBajty, read it through Precti and look at the resulting
 * settings; Zapis turns settings back into bytes, which also serves as the way to compare two of
 * them. The fields carry no tags, so their order and width in a stream are the format, and the
 * leading version number decides how the rest is read. File tests point the global folder
 * variables into a temporary directory, and dialogs are captured as records instead of being
 * checked on screen.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/PlnyDisk.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/HtwIniUtil.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"
#include "core/Stream.h"

namespace {
// Bytes of a settings file written field by field, the way an older release wrote them.
class tBajty {
public:
    // The writers return the object itself, so a chain of calls reads in the same order as the
    // stored fields.
    tBajty &u8(uint8_t v) { return Raw(&v, 1); }
    tBajty &b(bool v) { return u8(v ? 1 : 0); }
    tBajty &i8(int8_t v) { return Raw(&v, 1); }
    tBajty &i16(int16_t v) { return Raw(&v, 2); }
    tBajty &u16(uint16_t v) { return Raw(&v, 2); }
    tBajty &i32(int32_t v) { return Raw(&v, 4); }
    tBajty &f32(float v) { return Raw(&v, 4); }
    tBajty &f64(double v) { return Raw(&v, 8); }
    // "T" becomes the count 1 followed by two bytes. The count is in code units, so the byte
    // length is twice as large.
    tBajty &str(const QString &s) {  // Int32 count of UTF-16 code units, then the units
        i32(int32_t(s.size()));
        return Raw(s.utf16(), s.size() * 2);
    }
    // The count is taken after the conversion, because it must match the bytes that follow and not
    // the length of the QString.
    tBajty &astr(const QString &s) {  // Int32 byte count, then Windows-1250 bytes
        const QByteArray a = Kodovani::Na1250(s);
        i32(int32_t(a.size()));
        return Raw(a.constData(), a.size());
    }
    QByteArray data;

private:
    // Copies the value's memory as it is, in the byte order of the machine and without padding
    // between fields.
    tBajty &Raw(const void *p, qsizetype n) {
        data.append(static_cast<const char *>(p), n);
        return *this;
    }
};

// Also fails the test when input is left over. A field read with the wrong width or skipped by
// mistake shifts everything after it, and the leftover check catches cases that the value checks
// might miss.
tConfig Precti(const QByteArray &bytes) {
    TMemoryStream m(bytes);
    tConfig c;
    c.Get(m);
    EXPECT_EQ(m.Remaining(), 0) << "bytes left unread";
    return c;
}

// Two settings with equal bytes agree in their stored fields. Fields outside the stream, such as
// StdCenik, don't take part and need a check of their own.
QByteArray Zapis(const tConfig &c) {
    TMemoryStream m;
    c.Put(m);
    return m.Data();
}

// Older layouts store a colour as one byte that indexes this palette; tests use the same table to
// work out the expected full colour.
const auto &P = Barva::PaletaBgra;

TEST(ConfigDat, FactoryDefaults) {
    tConfig c;
    EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
    EXPECT_TRUE(c.SrafyVybranychPrvkuZobrazit());
    EXPECT_EQ(c.VerzeKonfigurace, 6270);
    EXPECT_EQ(c.BarevneSchemaRozvrzeni, 1);
    // Scheme 0 is the dark one with a black working area and scheme 1 the light one with a white
    // area. The scheme fields hold these indexes.
    EXPECT_EQ(c.BarevnaSchemata[0].BarvaPlochyBgra, 0xFF000000u);
    EXPECT_EQ(c.BarevnaSchemata[1].BarvaPlochyBgra, 0xFFFFFFFFu);
    EXPECT_EQ(c.BarevnaSchemata[1].BarvaVybranychBgra, 0xFFFF3300u);  // 255, 51, 0
    EXPECT_EQ(c.BarevnaSchemata[1].BarvaAktBoduBgra, 0xFF0099FFu);    // 0, 153, 255
    EXPECT_EQ(c.BarevnaSchemata[0].BarvaVodicichCarBgra, 0xFF3399FFu);  // 51, 153, 255
    EXPECT_EQ(c.Slozka_Projekty, "Projekty");
    EXPECT_EQ(c.Slozka_AutoSave, "Autosave");
    EXPECT_EQ(c.TexturyCacheSize, 200);
    EXPECT_EQ(c.NoveKresbyVelikostPx(), 1024);
    EXPECT_FALSE(c.PismoText.isEmpty());
}

// Every stored field changed from its default, so a field that Put or Get drops shows.
tConfig Zmeneny() {
    tConfig c;
    // Set through the setter because the value is limited to 0..1; 0.75 lies inside the range and
    // is exact in float, so it returns unchanged.
    c.SetSrafyVybranychPrvkuKryti(0.75f);
    c.SirkaMonitoru = 512;
    c.BarevneSchemaPudorys = 1;
    c.BarevneSchemaRozvrzeni = 0;
    c.BarevneSchemaTeren = 1;
    // Four different bytes make a swapped channel visible, and changing a different member in each
    // scheme shows when the two are mixed up.
    c.BarevnaSchemata[0].BarvaBodu1Bgra = 0x11223344;
    c.BarevnaSchemata[1].BarvaVodicichCarBgra = 0x55667788;
    c.DalsiOkna2D = 1;
    c.DalsiOkna3D = 0;
    c.KoleckoMeritko = false;
    c.KoleckoStiskVzdyPosouva = true;
    c.LevePudorys = 3;
    c.Leve3D = -1;
    c.Vyhlazovani2D = false;
    c.NejmensiTloustkaCaryPx = 0.5f;
    c.PudorysOtaceniKot = false;
    c.OrtoZohlednitOtoceniRastru = false;
    c.Slozka_Projekty = "/home/zahradník/Projekty";
    c.Slozka_AutoSave = "Záloha";
    c.Slozka_Textury = "T";
    // An empty string is stored as a zero count with nothing after it and must not be replaced by
    // the default folder on reading.
    c.Slozka_Data = "";
    c.Projekty_SlozkaFotografieKPrvku = "Fotky";
    c.AutoSave = 0;
    c.TazeniLimit = 7;
    c.ZakladniVelikostSymboluPx = 6.5;
    c.VzdalenostProVyberBoduPx = 11.25;
    c.VzdalenostProVyberPrvkuPx = 49;
    c.Oprava_Via = true;
    c.TiskWmsRozliseni = 300;
    c.TiskRozliseni = 1200;
    c.TiskRozliseniZmensovat = false;
    c.PdfRozliseni = 300;
    c.DesMistaSouradnic = 3;
    c.AutoSaveCfg = false;
    c.BublinkovaNapoveda = false;
    c.SkryvatMys3D = true;
    c.OpenGL_Bitmap = true;
    c.OpenGL_SmiPBuffer = false;
    c.OpenGL_ScreenSw = true;
    c.OpenGL_ScreenSingleBuf = true;
    c.OpenGL_WrongPixelTransferSw = false;
    c.OpenGL_WrongPixelTransferHw = true;
    c.OpenGL_Velikost3D = 1;
    c.Propojeni_Jehlicnany = true;
    c.Propojeni_Acer = true;
    c.Propojeni_Arborius = true;
    c.Propojeni_FotkyHtw = false;
    c.Old_LzeVypnoutOpenGL = true;
    c.ZapnoutNahledPohledu = true;
    c.TexturyMaxSize = 6;
    c.NoveKresbySize = 3;
    c.OpenGL_HwPripravaNpotMipmap = 2;
    c.TexturyCacheSize = 64;
    c.JazykSestavy = 1;
    c.OpenGL_Mipmap = false;
    c.OpenGL_TextureCacheCount = 80;
    c.SnimkyMistoModeluOdVelikosti = 0;
    c.StinovaneMistoModeluOdVelikosti = 8;
    c.PismoText = "DejaVu Sans";
    c.PismoMeritko = "A";
    c.PismoPopisovePole = "B";
    c.PismoPrurezTerenem = "C";
    c.DXF_VelikostBodu = 4;
    c.DatabankaStdSFotkami = false;
    c.DatabankaStdSPoznamkami = true;
    c.ZalozkyProPrepinaniOken = false;
    c.VodiciCaryMaxKruznic = 3;
    c.VodiciCaryMaxVodorovnychPrimek = 4;
    c.VodiciCaryMaxSvislychPrimek = 5;
    c.VodiciCaryMaxSikmychPrimek = 6;
    c.VodiciCaryVzdalenostPrichyceniPx = 9;
    c.HttpProxyServer = "proxy.example";
    c.HttpProxyPort = "3128";
    c.HttpProxyUser = "jana";
    c.HttpProxyPassword = "tajné-heslo";
    c.HttpCacheVelikostMB = 100;
    c.HttpCacheMaxStariDni = 7;
    c.HttpCacheIntervalUkliduHodiny = 2;
    c.HttpCacheUklidPriPraciNaBaterii = true;
    return c;
}

TEST(ConfigDat, PutThenGetGivesTheSameSettings) {
    const tConfig a = Zmeneny();
    const QByteArray bytes = Zapis(a);
    const tConfig b = Precti(bytes);
    // Writing the copy again compares the stored fields in one step. A round trip alone would also
    // pass if Put and Get made the same mistake in the order of fields, which is why
    // Version6270ByHand fixes the bytes themselves.
    EXPECT_EQ(Zapis(b), bytes);  // every stored field came back
    EXPECT_EQ(b.HttpProxyPassword, "tajné-heslo");
    EXPECT_EQ(b.Slozka_Projekty, "/home/zahradník/Projekty");
    EXPECT_FLOAT_EQ(b.SrafyVybranychPrvkuKryti(), 0.75f);

    tConfig c;
    // StdCenik is not part of the stored settings, and Assign must leave the receiver's own value
    // alone while it takes over the rest.
    c.StdCenik = 3;
    c.Assign(a);
    EXPECT_EQ(Zapis(c), bytes);
    EXPECT_EQ(c.StdCenik, 3);
}

// The current layout written out by hand, field by field.
TEST(ConfigDat, Version6270ByHand) {
    const tConfig z = Zmeneny();
    tBajty f;
    // Version, a zero word, the monitor width and then the scheme indexes of the plan, the layout
    // and the terrain. The values must match those set in Zmeneny, so a change there needs one
    // here too.
    f.u16(6270).u16(0).i32(512).i32(1).i32(0).i32(1);
    // Both schemes are written, the dark one first, with six Int32 colours each. The order of the
    // members here is the order in the file.
    for (const auto &s : z.BarevnaSchemata)
        f.i32(s.BarvaPlochyBgra).i32(s.BarvaVybranychBgra).i32(s.BarvaBoduBgra).i32(s.BarvaBodu1Bgra)
            .i32(s.BarvaAktBoduBgra).i32(s.BarvaVodicichCarBgra);
    f.u8(1).u8(0).f32(0.75f).b(false).i8(3).i8(-1).b(false).f32(0.5f).b(false).b(false);
    f.str("/home/zahradník/Projekty").str("Záloha").str("T").str("").str("Fotky");
    // Autosave, drag limit, symbol size and the two picking distances come first; then the
    // Oprava_Via flag and the print and PDF resolutions. The sizes are 8-byte doubles, so writing
    // one as a float would shift the rest of the stream.
    f.i32(0).i32(7).f64(6.5).f64(11.25).f64(49).b(true).i32(300).i32(1200).b(false).i32(300);
    f.u8(3).b(false).b(false).b(true).b(true).b(true).b(true).b(true).b(true).b(false);
    f.b(true).b(true).b(true).b(false);  // ScreenSw, ScreenSingleBuf, WrongPixelTransferHw, ...Sw
    f.u8(6).u8(3).b(true).b(false).i16(64).i16(1).b(false).i32(80).u8(2);
    f.str("DejaVu Sans").str("A").str("B").str("C").b(true).i16(4).b(false).u8(1).b(true).b(false);
    f.str("proxy.example").str("3128").str("jana").str("tajné-heslo").i32(100).i32(7).i32(2).b(true);
    // The two size thresholds that switch from models to pictures, the four limits for guide lines
    // in the order circles, horizontal, vertical and sloping, and the snapping distance.
    f.i32(0).i32(8).i32(3).i32(4).i32(5).i32(6).i32(9);
    EXPECT_EQ(Zapis(z), f.data);
    // The line above tests Put against the hand-written bytes; this one tests Get, since a field
    // read into the wrong place would come out in a different order.
    EXPECT_EQ(Zapis(Precti(f.data)), f.data);
}

TEST(ConfigDat, Version330) {
    // The first colour is the working area. White (15) must send the colours to the light scheme
    // and black (0) to the dark one, so both paths run over the same layout.
    for (uint8_t prvni : {uint8_t(15), uint8_t(0)}) {
        tBajty f;
        f.u16(330).u16(0).i32(400);
        f.u8(prvni).u8(12).u8(1).u8(9).u8(10).u8(2).u8(13);  // seven palette colours
        f.u8(0).u8(1).u8(0xAA).u8(0xBB);                       // DalsiOkna2D, 3D, two bytes skipped
        f.b(false).i8(1).i8(0);
        // This release stored text as Windows-1250 bytes. The accented name proves that the bytes
        // are decoded and not merely widened to UTF-16.
        f.astr("Moje projekty").astr("Záloha").astr("Textury").astr("Data");
        f.i32(10).i32(4).b(true).u8(1).b(false).b(false).b(true).b(true).b(true).b(true).b(true).b(true);
        const tConfig c = Precti(f.data);
        // A fresh object supplies the expected defaults for fields this layout does not contain,
        // so the test needn't repeat their values.
        const tConfig d;
        // The version found in the file is kept in the object and not raised to the current one.
        EXPECT_EQ(c.VerzeKonfigurace, 330);
        EXPECT_EQ(c.SirkaMonitoru, 400);
        EXPECT_EQ(c.DalsiOkna2D, 0);
        EXPECT_EQ(c.DalsiOkna3D, 1);
        EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
        EXPECT_FALSE(c.KoleckoMeritko);
        EXPECT_EQ(c.LevePudorys, 1);
        EXPECT_EQ(c.Leve3D, 0);
        EXPECT_EQ(c.Slozka_Projekty, "Moje projekty");
        EXPECT_EQ(c.Slozka_AutoSave, "Záloha");
        EXPECT_EQ(c.AutoSave, 10);
        EXPECT_EQ(c.TazeniLimit, 4);
        EXPECT_TRUE(c.Oprava_Via);
        EXPECT_EQ(c.DesMistaSouradnic, 1);
        EXPECT_FALSE(c.AutoSaveCfg);
        EXPECT_FALSE(c.BublinkovaNapoveda);
        EXPECT_TRUE(c.SkryvatMys3D);
        EXPECT_TRUE(c.OpenGL_Bitmap);
        EXPECT_TRUE(c.Propojeni_Jehlicnany);
        EXPECT_TRUE(c.Propojeni_Acer);
        EXPECT_TRUE(c.Old_LzeVypnoutOpenGL);
        EXPECT_TRUE(c.ZapnoutNahledPohledu);
        // later fields stay at their defaults
        EXPECT_EQ(c.TiskWmsRozliseni, d.TiskWmsRozliseni);
        EXPECT_EQ(c.OpenGL_SmiPBuffer, d.OpenGL_SmiPBuffer);
        EXPECT_EQ(c.TexturyMaxSize, d.TexturyMaxSize);
        EXPECT_EQ(c.PismoText, d.PismoText);
        EXPECT_EQ(c.HttpCacheVelikostMB, 2000);
        EXPECT_EQ(c.BarevneSchemaRozvrzeni, 1);
        EXPECT_EQ(c.Projekty_SlozkaFotografieKPrvku, "Fotografie");
        // the seven colours: 1st, 2nd, 4th, 5th and 7th are kept, by the working area's colour
        tConfigBarvy ocekavane;
        // The five colours set below come from the file. The guide-line colour has no source in
        // this layout and is expected to stay as Nuluj leaves it, not at the scheme's default.
        ocekavane.Nuluj(0);
        ocekavane.BarvaPlochyBgra = P[prvni];
        ocekavane.BarvaVybranychBgra = P[12];
        ocekavane.BarvaBoduBgra = P[9];
        ocekavane.BarvaBodu1Bgra = P[10];
        ocekavane.BarvaAktBoduBgra = P[13];
        const int kam = prvni == 15 ? 1 : 0;
        EXPECT_EQ(c.BarevnaSchemata[kam], ocekavane) << int(prvni);
        // Only the scheme that matches the working area is replaced; the other must still equal
        // its defaults.
        EXPECT_EQ(c.BarevnaSchemata[1 - kam], d.BarevnaSchemata[1 - kam]);
    }
    // a file of that release that ends before its last flag
    tBajty f;
    // Seven flags follow the byte for decimal places instead of the eight written above. The
    // missing one must read as false, and the short stream must still be accepted.
    f.u16(330).u16(0).i32(400).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(2).u8(1).u8(0).u8(0);
    f.b(true).i8(0).i8(2).astr("").astr("").astr("").astr("").i32(5).i32(2).b(false).u8(2);
    f.b(true).b(true).b(false).b(false).b(false).b(false).b(false);
    EXPECT_FALSE(Precti(f.data).ZapnoutNahledPohledu);
}

// Versions 5000 and 6000: strings in UTF-16, seven colours of one scheme (palette bytes
// before 5094, Int32 colours from it on) and the old guide-line colour.
TEST(ConfigDat, Versions5000And6000) {
    for (uint16_t v : {uint16_t(5000), uint16_t(6000)}) {
        SCOPED_TRACE(v);
        tBajty f;
        // Below version 5094 a colour is a palette byte, from it on a full Int32 value. Writing
        // the same palette entry either way lets both versions share one set of expected colours.
        auto barva = [&](uint8_t index) {
            if (v < 5094) f.u8(index);
            else f.i32(int32_t(P[index]));
        };
        f.u16(v).u16(0).i32(370);
        // Entry 15 is white, so these colours belong to the light scheme. Of the seven, the third
        // (1) and the sixth (2) have no place in the current schemes and are read only to keep the
        // position in the stream.
        for (uint8_t i : {15, 202, 1, 12, 9, 2, 39}) barva(i);
        f.u8(2).u8(1).u8(0).u8(0).b(true).i8(0).i8(2);
        f.b(false);  // OrtoZohlednitOtoceniRastru
        f.str("P").str("A").str("T").str("D").i32(5).i32(2).b(false);
        // Too coarse a resolution is raised to the lower limit: 20 becomes 50.
        f.i32(20);  // TiskWmsRozliseni below 50
        f.u8(2).b(true).b(true).b(false).b(false).b(false).b(false).b(false).b(false);
        f.b(true).b(false).b(false).b(false).b(true);  // SmiPBuffer, four OpenGL flags
        // The stored cache size 999 must be read to stay in step, but the result is still 200. The
        // byte after it is likewise consumed and dropped.
        f.u8(2).u8(1).b(false).b(true).i16(999).u8(0xEE);  // TexturyMaxSize 2, NoveKresbySize 1, ..., skipped byte
        f.i16(1).b(false).i32(70);
        f.str("F1").str("F2").str("F3").str("F4").b(true).i16(2).b(true).u8(1).b(true);
        f.str("s").str("8080").str("u").str("heslo").i32(10).i32(20).i32(30).b(true);
        f.i32(100).i32(10).i32(1).i32(2).i32(3).i32(4);
        // The colour sits between the guide-line limits and the snapping distance, so its width
        // (one byte or four) decides whether the last value is read correctly.
        barva(76);  // the old guide-line colour
        f.i32(15);
        const tConfig c = Precti(f.data);
        const tConfig d;
        EXPECT_FALSE(c.OrtoZohlednitOtoceniRastru);
        EXPECT_EQ(c.TiskWmsRozliseni, 50);
        EXPECT_EQ(c.TexturyMaxSize, 4);  // raised for files before 6106
        EXPECT_EQ(c.NoveKresbySize, 1);
        EXPECT_EQ(c.TexturyCacheSize, 200);  // whatever was stored
        EXPECT_EQ(c.JazykSestavy, 1);
        EXPECT_FALSE(c.OpenGL_Mipmap);
        EXPECT_EQ(c.OpenGL_TextureCacheCount, 70);
        EXPECT_EQ(c.PismoPrurezTerenem, "F4");
        EXPECT_TRUE(c.KoleckoStiskVzdyPosouva);
        EXPECT_EQ(c.DXF_VelikostBodu, 2);
        EXPECT_EQ(c.OpenGL_Velikost3D, 1);
        EXPECT_EQ(c.HttpProxyPassword, "heslo");
        EXPECT_EQ(c.HttpCacheUklidPriPraciNaBaterii, true);
        EXPECT_EQ(c.SnimkyMistoModeluOdVelikosti, 100);
        EXPECT_EQ(c.VodiciCaryMaxSikmychPrimek, 4);
        EXPECT_EQ(c.VodiciCaryVzdalenostPrichyceniPx, 15);
        EXPECT_TRUE(c.ZalozkyProPrepinaniOken);  // gated off: default
        // a white working area: the colours become the light scheme, the dark one stays
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaPlochyBgra, 0xFFFFFFFFu);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaVybranychBgra, P[202]);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaBoduBgra, P[12]);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaBodu1Bgra, P[9]);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaAktBoduBgra, P[39]);
        // The guide-line colour is stored apart from the other seven but must end up in the same
        // scheme, which is known only from the first colour.
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaVodicichCarBgra, P[76]);
        EXPECT_EQ(c.BarevnaSchemata[0], d.BarevnaSchemata[0]);
    }
}

// Versions 6100 and 6120 share a layout; 6120 resets four values whatever it stored.
TEST(ConfigDat, Versions6100And6120) {
    for (uint16_t v : {uint16_t(6100), uint16_t(6120)}) {
        tBajty f;
        f.u16(v).u16(0).i32(370).i32(1).i32(1).i32(0);
        // The two working-area colours differ by one, 0xFF000000 and 0xFF000001, so the checks can
        // tell which scheme was read first. The values 2 to 6 mark the position of the other
        // members.
        for (int s = 0; s < 2; ++s) f.i32(int32_t(0xFF000000u + s)).i32(2).i32(3).i32(4).i32(5).i32(6);
        // The opacity 1.5 is out of range on purpose; reading goes through the same limit as the
        // setter and gives 1.
        f.u8(2).u8(1).f32(1.5f).b(true).i8(0).i8(2).b(false).f32(0.25f).b(false).b(true);
        // Four folders only: the folder for photographs is not in this layout, so its default must
        // remain.
        f.str("P").str("A").str("T").str("D");
        // The stored map resolution 1200 exceeds the upper limit and becomes 800. The second
        // resolution, 300, is for printing and the 150 at the end is for PDF.
        f.i32(5).i32(2).f64(4).f64(9).f64(40).b(false).i32(1200).i32(300).b(false).i32(150);
        f.u8(2).b(true).b(true).b(false).b(false).b(false).b(false).b(false).b(false);
        f.b(true).b(false).b(false).b(false).b(true);
        f.u8(2).u8(0).b(false).b(true).i16(32);
        f.i16(1).b(false).i32(70);
        f.str("F1").str("F2").str("F3").str("F4").b(false).i16(1).b(true).u8(0).b(false);
        f.str("").str("").str("").str("").i32(2000).i32(500).i32(30).b(false);
        f.i32(384).i32(16).i32(2).i32(1).i32(1).i32(2).i32(12);
        SCOPED_TRACE(v);
        const tConfig c = Precti(f.data);
        EXPECT_EQ(c.BarevneSchemaPudorys, 1);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaPlochyBgra, 0xFF000001u);
        EXPECT_EQ(c.BarevnaSchemata[1].BarvaVodicichCarBgra, 6u);
        EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 1.0f);  // limited by the setter
        EXPECT_FALSE(c.Vyhlazovani2D);
        EXPECT_FLOAT_EQ(c.NejmensiTloustkaCaryPx, 0.25f);
        EXPECT_DOUBLE_EQ(c.VzdalenostProVyberPrvkuPx, 40);
        EXPECT_EQ(c.TiskWmsRozliseni, 800);
        EXPECT_EQ(c.PdfRozliseni, 150);
        EXPECT_EQ(c.TexturyCacheSize, 200);
        EXPECT_EQ(c.Projekty_SlozkaFotografieKPrvku, "Fotografie");
        // Both versions read identical bytes. For 6120 the stored language 1, the switched-off
        // mipmaps and the texture count 70 are replaced by 0, true and 50, while the texture size
        // 2 stays because raising it to 4 applies only below 6106.
        if (v == 6100) {
            EXPECT_EQ(c.TexturyMaxSize, 4);  // stored 2, raised for files before 6106
            EXPECT_EQ(c.JazykSestavy, 1);
            EXPECT_FALSE(c.OpenGL_Mipmap);
            EXPECT_EQ(c.OpenGL_TextureCacheCount, 70);
        } else {
            EXPECT_EQ(c.TexturyMaxSize, 2);
            EXPECT_EQ(c.JazykSestavy, 0);
            EXPECT_TRUE(c.OpenGL_Mipmap);
            EXPECT_EQ(c.OpenGL_TextureCacheCount, 50);
            EXPECT_EQ(c.OpenGL_HwPripravaNpotMipmap, 0);
        }
    }
}

TEST(ConfigDat, SchemesAndSizes) {
    tConfig c;
    // Starts as true so that a call that changes nothing has to clear it; the flag is an output
    // and not accumulated over calls.
    bool zmeneno = true;
    c.NastavBarevneSchema(toPerspektiva, true, zmeneno);
    EXPECT_FALSE(zmeneno);
    c.NastavBarevneSchema(toTeren, true, zmeneno);
    EXPECT_TRUE(zmeneno);
    c.NastavBarevneSchema(toTeren, true, zmeneno);
    EXPECT_FALSE(zmeneno);
    EXPECT_EQ(c.DejBarevneSchema(toTeren), c.BarevnaSchemata[1]);
    // An index from a damaged file is limited to the existing schemes, so 7 selects scheme 1 and
    // -3 selects scheme 0 instead of reading outside the array. The perspective and axonometric
    // views follow the index of the plan.
    c.BarevneSchemaPudorys = 7;  // out of range in a stored file
    EXPECT_EQ(c.DejBarevneSchema(toPerspektiva), c.BarevnaSchemata[1]);
    EXPECT_EQ(&c.DejBarevneSchemaOdkaz(toAxonometrie), &c.BarevnaSchemata[1]);
    c.BarevneSchemaPudorys = -3;
    EXPECT_EQ(c.DejBarevneSchema(toPudorys), c.BarevnaSchemata[0]);
    // Sizes 0 to 3 double from 256 up to 2048 pixels; a larger number falls back to 1024, so 4
    // does not mean 4096.
    const int32_t velikosti[][2] = {{0, 256}, {1, 512}, {2, 1024}, {3, 2048}, {4, 1024}, {7, 1024}};
    for (auto [n, px] : velikosti) {
        c.NoveKresbySize = uint8_t(n);
        EXPECT_EQ(c.NoveKresbyVelikostPx(), px) << n;
    }
    // The setter limits a negative opacity to 0, and hatching with zero opacity counts as not
    // shown.
    c.SetSrafyVybranychPrvkuKryti(-0.2f);
    EXPECT_EQ(c.SrafyVybranychPrvkuKryti(), 0.0f);
    EXPECT_FALSE(c.SrafyVybranychPrvkuZobrazit());
}

class ConfigSoubor : public ::testing::Test {
protected:
    // Redirects the four global folders before each test, so that settings of the user running the
    // tests are neither read nor overwritten. The paths end with a slash because the file name is
    // appended directly, and the folders are created here since Uloz doesn't create them.
    void SetUp() override {
        SlozkaKonfigurace = dir.filePath("konf") + "/";
        SlozkaUzivatele = dir.filePath("uziv") + "/";
        SlozkaSpolecnychDat = dir.filePath("spol") + "/";
        SlozkaProgramu = dir.filePath("prog") + "/";
        for (const QString &s : {SlozkaKonfigurace, SlozkaUzivatele, SlozkaSpolecnychDat, SlozkaProgramu}) QDir().mkpath(s);
    }
    // The folder variables are global and outlive the fixture; leaving them set would point later
    // tests at a directory that has been removed.
    void TearDown() override {
        SlozkaKonfigurace = SlozkaUzivatele = SlozkaSpolecnychDat = SlozkaProgramu = QString();
    }
    // Returns void because the ASSERT macros need it. The file is flushed and closed when f goes
    // out of scope, so it is complete before a test loads it.
    static void Uloz(const QString &slozka, const QByteArray &data) {
        QFile f(slozka + "Config.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir dir;
};

TEST_F(ConfigSoubor, FirstFolderThatHoldsTheFileWins) {
    tConfig a;
    a.SirkaMonitoru = 1;
    tConfig b;
    b.SirkaMonitoru = 2;
    // Each file carries its own monitor width, which tells from which folder the settings came.
    // The order tested is the configuration folder, the user's folder, the common data folder and
    // last the program folder.
    Uloz(SlozkaProgramu, Zapis(a));
    Uloz(SlozkaSpolecnychDat, Zapis(b));
    tConfig c;
    EXPECT_TRUE(c.NactiZeSouboru("Config.dat", false));
    EXPECT_EQ(c.SirkaMonitoru, 2);
    b.SirkaMonitoru = 3;
    Uloz(SlozkaKonfigurace, Zapis(b));
    EXPECT_TRUE(c.NactiZeSouboru("Config.dat", false));
    EXPECT_EQ(c.SirkaMonitoru, 3);
    // The file with width 3 still exists on disk, but an empty folder variable takes that place
    // out of the search. The user's folder now wins over the common one, which still holds width
    // 2.
    SlozkaKonfigurace.clear();  // no switch: the user's folder comes first
    a.SirkaMonitoru = 4;
    Uloz(SlozkaUzivatele, Zapis(a));
    EXPECT_TRUE(c.NactiZeSouboru("Config.dat", false));
    EXPECT_EQ(c.SirkaMonitoru, 4);
    // A name found in none of the folders is reported by the return value.
    EXPECT_FALSE(c.NactiZeSouboru("Jiny.dat", false));
}

TEST_F(ConfigSoubor, DamagedFileLeavesTheDefaultsAndNeverShowsThePassword) {
    const QByteArray cely = Zapis(Zmeneny());
    // Finds the password by the ten UTF-16 bytes of its first five letters. The offset is used to
    // cut the file inside the password and to reach the count just before it.
    const qsizetype heslo = cely.indexOf(QByteArray(reinterpret_cast<const char *>(u"tajné"), 10));
    ASSERT_GT(heslo, 0);
    tBajty obrovsky;  // a string count far beyond the file
    obrovsky.u16(6270).u16(0).i32(512).i32(1).i32(0).i32(1);
    QByteArray poskozeny = cely;
    // Overwrites the Int32 count in front of the password with 0x7FFFFFFF. Twice that number of
    // bytes does not fit in an Int32, so the length has to be refused without overflowing or
    // reserving the memory.
    poskozeny.replace(heslo - 4, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
    // The cases end after one byte, within the colours, after two letters of the password, run
    // into the huge count, or stop right after the scheme indexes. Reading fails at a different
    // depth each time, with more fields already taken over.
    const QByteArray pripady[] = {cely.left(1), cely.left(40), cely.left(heslo + 4), poskozeny, obrovsky.data};
    const tConfig d;
    for (const QByteArray &data : pripady) {
        SCOPED_TRACE(data.size());
        Uloz(SlozkaKonfigurace, data);
        tZaznamDialogu z;
        tConfig c;
        // Not a stored setting, so falling back to the defaults must leave it at 5.
        c.StdCenik = 5;
        // With false as the second argument the failure is silent and shows only in the return
        // value.
        EXPECT_FALSE(c.NactiZeSouboru("Config.dat", false));
        EXPECT_TRUE(z.zaznamy.empty());
        // Values read before the failure, such as the monitor width 512, must not remain: the
        // result is the complete defaults, not a mixture of both.
        EXPECT_EQ(Zapis(c), Zapis(d));
        EXPECT_EQ(c.StdCenik, 5);
        // The same failure with true shows exactly one message. It must say something, yet must
        // not quote file contents, since the reader may have stopped in the middle of the
        // password.
        EXPECT_FALSE(c.NactiZeSouboru("Config.dat", true));
        ASSERT_EQ(z.zaznamy.size(), 1u);
        EXPECT_FALSE(z.zaznamy[0].text.contains("tajn"));
        EXPECT_FALSE(z.zaznamy[0].text.isEmpty());
    }
}

TEST_F(ConfigSoubor, SaveWritesTheFileAndReportsAFailure) {
    const tConfig a = Zmeneny();
    // Neither of the two nested folders exists yet, so saving has to create the whole path.
    a.UlozDoSouboru(SlozkaKonfigurace + "nova/podslozka", "Config.dat");
    tConfig b;
    EXPECT_FALSE(b.NactiZeSouboru("Config.dat", false));  // not in a searched folder
    QFile f(SlozkaKonfigurace + "nova/podslozka/Config.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Zapis(a));
    // The file holds the proxy password: nobody but its owner may read it.
    const auto ostatni = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    EXPECT_EQ(f.permissions() & ostatni, QFileDevice::Permissions());
    EXPECT_TRUE(f.permissions() & QFileDevice::ReadOwner);

    tZaznamDialogu z;
    QFile blok(dir.filePath("soubor"));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    // A regular file stands where the folder should be, so the path cannot be created. Saving must
    // tell the user with one warning that names the full path, and the settings stay valid until
    // the program ends.
    a.UlozDoSouboru(dir.filePath("soubor"), "Config.dat");  // the folder is a file
    ASSERT_EQ(z.zaznamy.size(), 1u);
    EXPECT_EQ(z.zaznamy[0].titulek, "Upozornění");
    EXPECT_TRUE(z.zaznamy[0].text.startsWith("Nepodařilo se uložit konfiguraci do souboru \"" + dir.filePath("soubor/Config.dat") + "\" ("));
    EXPECT_TRUE(z.zaznamy[0].text.endsWith("), nastavení proto zůstane v platnosti jen do ukončení aplikace."));
    EXPECT_FALSE(z.zaznamy[0].text.contains("tajn"));

    // A disk that takes only part of the file: the settings saved before stay whole and the
    // warning gives the reason the user can act on.
    z.zaznamy.clear();
    // Holds what the successful save above wrote; the failed save below must leave exactly these
    // bytes.
    const QByteArray ulozeny = Zapis(a);
    tConfig jiny;
    jiny.StdCenik = 17;
    {
        // The limit is half the size of the new contents, so writing starts and then fails midway.
        // The object lives only in this block, around the save, and not while the result is
        // checked.
        tPlnyDisk disk(rlim_t(Zapis(jiny).size() / 2));
        jiny.UlozDoSouboru(SlozkaKonfigurace + "nova/podslozka", "Config.dat");
    }
    QFile znovu(SlozkaKonfigurace + "nova/podslozka/Config.dat");
    ASSERT_TRUE(znovu.open(QIODevice::ReadOnly));
    EXPECT_EQ(znovu.readAll(), ulozeny);
    ASSERT_EQ(z.zaznamy.size(), 1u);
    EXPECT_TRUE(z.zaznamy[0].text.contains("(na disku není dost místa). Dříve uložený soubor zůstal beze změny.), "
                                           "nastavení proto"))
        << z.zaznamy[0].text.toStdString();
    // Hidden files are listed too: a failed save may not leave a partial or temporary file next to
    // the old one.
    EXPECT_EQ(QDir(SlozkaKonfigurace + "nova/podslozka").entryList(QDir::Files | QDir::Hidden), QStringList({"Config.dat"}));

    // Saving prefers the configuration folder and turns to the user's folder when that variable is
    // empty, in line with the order in which loading searches.
    EXPECT_EQ(tConfig::SlozkaProUlozeni(), SlozkaKonfigurace);
    SlozkaKonfigurace.clear();
    EXPECT_EQ(tConfig::SlozkaProUlozeni(), SlozkaUzivatele);
}
} // namespace

namespace {
// Folders fixed in "Htw.ini" become the defaults of the settings.
TEST(ConfigDat, IniFoldersAreTheDefaults) {
    // A reference to state shared by the whole program, so the original is copied first and put
    // back below.
    tHtwIni &ini = HtwIniUtil::HtwIni();
    const tHtwIni puvodni = ini;
    ini.DirProjects = "/srv/projekty";
    ini.DirAutoSave = "/srv/autosave";
    // The folders are taken over while the object is constructed, so the ini values have to be set
    // before this line. Slozka_Data was not changed in the ini and keeps its built-in name.
    tConfig c;
    EXPECT_EQ(c.Slozka_Projekty, "/srv/projekty");
    EXPECT_EQ(c.Slozka_AutoSave, "/srv/autosave");
    EXPECT_EQ(c.Slozka_Data, "Data");
    // Restored before the second object is built, which then shows the built-in names again. Only
    // EXPECT checks stand before this line, so a failed one does not skip the restoration.
    ini = puvodni;
    tConfig d;
    EXPECT_EQ(d.Slozka_Projekty, "Projekty");
    EXPECT_EQ(d.Slozka_AutoSave, "Autosave");
}
} // namespace
