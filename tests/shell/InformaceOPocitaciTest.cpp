// The computer information record: its XML document and reader, the processor facts of
// /proc/cpuinfo, the scrolling random line, and the schedule file of the yearly question.
#include "shell/InformaceOPocitaci.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSysInfo>
#include <algorithm>
#include <gtest/gtest.h>

#include "canvas/gl/ChybyGl.h"
#include "core/Chyby.h"

using namespace Qt::StringLiterals;

namespace {

// Fills the record with the values that kDokument spells out by hand, so the writer and reader
// tests can compare against one source. A value changed here has to change in kDokument too.
// Fields left unset, such as the one written as Direct2DDeviceContext, show what a fresh record
// holds.
void VyplnZnamy(tInformaceOPocitaci &i) {
    i.NastavArchitekturu(u"x86_64"_s);
    i.fCpuUroven = 6;
    // The high byte is the model and the low byte the stepping: 0x9E is 158 and 0x0A is 10,
    // matching the identifier text below. The document holds the same number in decimal, 40458.
    i.fCpuRevize = 0x9E0A;
    i.fCpuSse = 63;
    i.fCpuPocet = 8;
    // The angle brackets and the ampersand must be escaped in the XML, and the accented letter
    // must survive as UTF-8.
    i.fCpuJmeno = u"Procesor <rychlý> & spol."_s;
    i.fCpuIdentifikator = u"Family 6 Model 158 Stepping 10, GenuineIntel"_s;
    // Both memory sizes are larger than 32 bits can hold (2^34 and 2^47), so a narrower type
    // anywhere on the way would change them.
    i.fPametFyzickaCelkem = 17179869184ull;
    i.fPametVirtualniCelkem = 140737488355328ull;
    i.fMonitory = {{true, 96, 1920, 1080}, {false, 144, 2560, 1440}};
    i.fWindowsPlatform = 1;
    i.fWindowsMajorVersion = 6;
    i.fWindowsMinorVersion = 1;
    i.fWindowsBuildNumber = 55;
    i.fWindowsIs64bit = true;
    i.fWindowsJmeno = u"Debian GNU/Linux 12 (bookworm)"_s;
    i.fOpenGlVersion = u"4.5 (Compatibility Profile) Mesa 22.3.6"_s;
    i.fOpenGlVendor = u"Mesa"_s;
    i.fOpenGlRenderer = u"llvmpipe (LLVM 15.0.6, 256 bits)"_s;
    i.fOpenGlShadingLanguageVersion = u"4.50"_s;
    i.fOpenGlMajorVersion = 4;
    i.fOpenGlMinorVersion = 5;
    i.fOpenGlShadingLanguageVersions = {u"4.50"_s, u"1.10"_s};
    i.fDirect2DPodporovano = true;
    i.fDirectXVerze = u"QPainter 6.4.2"_s;
    i.fProduktVerze = u"6.27"_s;
    i.fProduktBits = u"64"_s;
}

// The document of VyplnZnamy, written out by hand.
const char kDokument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Export>
<Verze>1</Verze>
<Cpu><CpuArchitektura>9</CpuArchitektura><CpuArchitekturaText>x64</CpuArchitekturaText><CpuUroven>6</CpuUroven>
<CpuRevize>40458</CpuRevize><CpuSse>63</CpuSse><CpuPocet>8</CpuPocet>
<CpuJmeno>Procesor &lt;rychlý&gt; &amp; spol.</CpuJmeno>
<CpuIdentifikator>Family 6 Model 158 Stepping 10, GenuineIntel</CpuIdentifikator></Cpu>
<Pamet><PametFyzickaCelkem>17179869184</PametFyzickaCelkem><PametVirtualniCelkem>140737488355328</PametVirtualniCelkem></Pamet>
<Monitor><Pocet>2</Pocet>
<Monitor0><Primarni>true</Primarni><Ppi>96</Ppi><Sirka>1920</Sirka><Vyska>1080</Vyska></Monitor0>
<Monitor1><Primarni>false</Primarni><Ppi>144</Ppi><Sirka>2560</Sirka><Vyska>1440</Vyska></Monitor1></Monitor>
<Windows><WindowsPlatform>1</WindowsPlatform><WindowsMajorVersion>6</WindowsMajorVersion>
<WindowsMinorVersion>1</WindowsMinorVersion><WindowsBuildNumber>55</WindowsBuildNumber>
<WindowsIs64bit>true</WindowsIs64bit><WindowsJmeno>Debian GNU/Linux 12 (bookworm)</WindowsJmeno></Windows>
<OpenGl><OpenGlVersion>4.5 (Compatibility Profile) Mesa 22.3.6</OpenGlVersion><OpenGlVendor>Mesa</OpenGlVendor>
<OpenGlRenderer>llvmpipe (LLVM 15.0.6, 256 bits)</OpenGlRenderer><OpenGlShadingLanguageVersion>4.50</OpenGlShadingLanguageVersion>
<OpenGlMajorVersion>4</OpenGlMajorVersion><OpenGlMinorVersion>5</OpenGlMinorVersion>
<OpenGlShadingLanguageVersions><Pocet>2</Pocet><OpenGlShadingLanguageVersions0>4.50</OpenGlShadingLanguageVersions0>
<OpenGlShadingLanguageVersions1>1.10</OpenGlShadingLanguageVersions1></OpenGlShadingLanguageVersions></OpenGl>
<Direct2D><Direct2DPodporovano>true</Direct2DPodporovano><DirectXVerze>QPainter 6.4.2</DirectXVerze>
<Direct2DDeviceContext>false</Direct2DDeviceContext></Direct2D>
<Produkt><ProduktVerze>6.27</ProduktVerze><ProduktBits>64</ProduktBits></Produkt>
</Export>
)";

// Indentation and line breaks between elements are the writer's own choice.
QString BezOdsazeni(const QByteArray &xml) {
    // Removes white space only where it stands between a closing and an opening bracket; spaces
    // inside a text such as "Family 6 Model 158" still count in the comparison. Trimming drops the
    // line break that ends the raw literal.
    return QString::fromUtf8(xml).replace(QRegularExpression(u">\\s+<"_s), u"><"_s).trimmed();
}

QByteArray DokumentZTextu(const QString &text) { return text.toUtf8(); }

// Takes the bytes by value because QBuffer works on the array it is given and keeps no copy; the
// parameter lives until the reader has returned.
void NactiXmlInformaci(tInformaceOPocitaci &i, QByteArray data) {
    QBuffer b(&data);
    b.open(QIODevice::ReadOnly);
    i.NactiHodnotyZXml(&b);
}

} // namespace

TEST(InformaceOPocitaci, DocumentMatchesTheHandWrittenOne) {
    tInformaceOPocitaci i;
    VyplnZnamy(i);
    const QByteArray xml = i.DejHodnotyXml();
    // This compares text, so the order and nesting of the elements matter as well as their values.
    EXPECT_EQ(BezOdsazeni(xml), BezOdsazeni(kDokument));
    // A null device is left alone, no crash.
    i.DejHodnotyXml(static_cast<QIODevice *>(nullptr));
}

TEST(InformaceOPocitaci, ReaderRoundTripsAllButTheShadingList) {
    tInformaceOPocitaci a;
    VyplnZnamy(a);
    tInformaceOPocitaci b;
    // Reading the handwritten document instead of the writer's output keeps the two directions
    // independent: a mistake made alike in both would otherwise cancel out.
    NactiXmlInformaci(b, kDokument);
    EXPECT_EQ(b.fCpuArchitektura, a.fCpuArchitektura);
    EXPECT_EQ(b.fCpuArchitekturaText, a.fCpuArchitekturaText);
    EXPECT_EQ(b.fCpuRevize, a.fCpuRevize);
    EXPECT_EQ(b.fCpuJmeno, a.fCpuJmeno);
    EXPECT_EQ(b.fPametVirtualniCelkem, a.fPametVirtualniCelkem);
    EXPECT_EQ(b.fMonitory, a.fMonitory);
    EXPECT_EQ(b.fWindowsIs64bit, true);
    EXPECT_EQ(b.fWindowsJmeno, a.fWindowsJmeno);
    EXPECT_EQ(b.fOpenGlRenderer, a.fOpenGlRenderer);
    EXPECT_EQ(b.fOpenGlMinorVersion, 5);
    EXPECT_TRUE(b.fDirect2DPodporovano);
    EXPECT_EQ(b.fProduktBits, u"64"_s);
    // The shading list is not read back; apart from it, writing again gives the same document.
    EXPECT_TRUE(b.fOpenGlShadingLanguageVersions.isEmpty());
    // Copied from a, as the list would otherwise be empty in one document and hold two entries in
    // the other. DirectXVerze is copied as well, so the comparison below relies on the reader for
    // the remaining elements only.
    b.fOpenGlShadingLanguageVersions = a.fOpenGlShadingLanguageVersions;
    b.fDirectXVerze = a.fDirectXVerze;
    EXPECT_EQ(BezOdsazeni(b.DejHodnotyXml()), BezOdsazeni(a.DejHodnotyXml()));
}

TEST(InformaceOPocitaci, ReaderLimitsAndDamagedDocuments) {
    // The claimed count must not decide how much is allocated; the list is cut to kMaxMonitoru.
    // Monitor1001 stands before Monitor3, so the reader also has to get past it and still fill
    // entry 3.
    QString mnoho = u"<Export><Monitor><Pocet>1000000000</Pocet><Monitor1001><Ppi>300</Ppi></Monitor1001>"
                    u"<Monitor3><Ppi>120</Ppi><Sirka>800</Sirka></Monitor3></Monitor></Export>"_s;
    tInformaceOPocitaci i;
    NactiXmlInformaci(i, DokumentZTextu(mnoho));
    // Stops the test on a wrong size, because the next lines index the list.
    ASSERT_EQ(i.fMonitory.size(), size_t(tInformaceOPocitaci::kMaxMonitoru));
    // Primarni and Vyska are not in the document, so they stay false and 0.
    EXPECT_EQ(i.fMonitory[3], (tMonitorData{false, 120, 800, 0}));
    EXPECT_EQ(i.fMonitory[0], tMonitorData());  // an entry missing from the document starts cleared

    struct tPripad {
        const char *nazev;
        QString xml;
        size_t monitoru;
        uint16_t uroven;
    };
    // Each record starts with two monitors and level 7, so a result of 2 or 7 means the field was
    // left alone. A count of -5 empties the list, while level 70000 does not fit in 16 bits and
    // leaves 7. In the truncated case CpuUroven is already closed when the text breaks off, so its
    // 4 stays.
    const tPripad pripady[] = {
        {"negative count", u"<Export><Monitor><Pocet>-5</Pocet></Monitor></Export>"_s, 0, 7},
        {"negative version reads nothing", u"<Export><Verze>-1</Verze><Cpu><CpuUroven>3</CpuUroven></Cpu></Export>"_s, 2, 7},
        {"no version counts as 0", u"<Export><Cpu><CpuUroven>3</CpuUroven></Cpu></Export>"_s, 2, 3},
        {"number out of range kept", u"<Export><Cpu><CpuUroven>70000</CpuUroven></Cpu></Export>"_s, 2, 7},
        {"truncated keeps what came before", u"<Export><Cpu><CpuUroven>4</CpuUroven><CpuRev"_s, 2, 4},
        {"not XML", u"\x01\x02garbage"_s, 2, 7},
        {"other root", u"<Import><Cpu><CpuUroven>4</CpuUroven></Cpu></Import>"_s, 2, 7},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tInformaceOPocitaci j;
        j.fMonitory = {tMonitorData(), tMonitorData()};
        j.fCpuUroven = 7;
        NactiXmlInformaci(j, DokumentZTextu(p.xml));
        EXPECT_EQ(j.fMonitory.size(), p.monitoru);
        EXPECT_EQ(j.fCpuUroven, p.uroven);
    }
}

TEST(InformaceOPocitaci, ProcessorFactsAndArchitectures) {
    // The two processors differ on purpose: both are counted, but level, name and identifier must
    // come from the first. The flags include pni, the name Linux uses for SSE3.
    const QByteArray cpuinfo = "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                               "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\n"
                               "flags\t\t: fpu sse sse2 ssse3 sse4_1 avx2 pni\n\n"
                               "processor\t: 1\nvendor_id\t: Jiny\ncpu family\t: 9\nmodel name\t: Jiny\n\n";
    tInformaceOPocitaci i;
    i.NactiCpuinfo(cpuinfo);
    EXPECT_EQ(i.fCpuPocet, 2);
    EXPECT_EQ(i.fCpuUroven, 6);
    EXPECT_EQ(i.fCpuRevize, (158 << 8) | 10);
    EXPECT_EQ(i.fCpuJmeno, u"Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"_s);
    EXPECT_EQ(i.fCpuIdentifikator, u"Family 6 Model 158 Stepping 10, GenuineIntel"_s);
    // Exact equality also shows that fpu, which is in the flags, adds no bit.
    EXPECT_EQ(i.fCpuSse, tInformaceOPocitaci::kSse | tInformaceOPocitaci::kSse2 | tInformaceOPocitaci::kSse3 |
                             tInformaceOPocitaci::kSsse3 | tInformaceOPocitaci::kSse41 | tInformaceOPocitaci::kAvx2);

    struct tArch {
        const char *qt;
        int kod;
        const char *nazev;
        bool bit64;
    };
    // One record serves all the rows, so every call must overwrite what the previous one set. The
    // last row is an unknown architecture: it gets 0xFFFF, an empty name and no 64-bit mark,
    // whatever its Qt name says.
    for (const tArch &a : {tArch{"x86_64", 9, "x64", true}, tArch{"i386", 0, "Intel", false}, tArch{"arm", 5, "ARM", false},
                           tArch{"arm64", 12, "ARM64", true}, tArch{"ia64", 6, "IA64", true},
                           tArch{"riscv64", 0xFFFF, "", false}}) {
        SCOPED_TRACE(a.qt);
        i.NastavArchitekturu(QString::fromLatin1(a.qt));
        EXPECT_EQ(i.fCpuArchitektura, a.kod);
        EXPECT_EQ(i.fCpuArchitekturaText, QString::fromLatin1(a.nazev));
        EXPECT_EQ(i.GetCpu64bit(), a.bit64);
    }
    EXPECT_EQ(tInformaceOPocitaci::NazevArchitektury(10), u"IA32"_s);
    EXPECT_EQ(tInformaceOPocitaci::NazevArchitektury(11), QString());
}

// The values depend on the machine, so only bounds and relations are checked. At least one monitor
// must be reported, and exactly one of them is primary.
TEST(InformaceOPocitaci, RunningComputerGivesPlausibleFacts) {
    tInformaceOPocitaci i;
    i.ZjistiInformace();
    i.NastavProdukt(u"6.27"_s);
    EXPECT_GT(i.fCpuPocet, 0);
    EXPECT_GT(i.fPametFyzickaCelkem, 0u);
    EXPECT_GE(i.fPametVirtualniCelkem, uint64_t(1) << 30);
    // WordSize is the word size the program was built for, which can be smaller than that of the
    // processor.
    EXPECT_EQ(i.fProduktBits, QString::number(QSysInfo::WordSize));
    ASSERT_FALSE(i.fMonitory.empty());
    EXPECT_EQ(std::count_if(i.fMonitory.begin(), i.fMonitory.end(), [](const tMonitorData &m) { return m.Primarni; }), 1);
    EXPECT_GT(i.fMonitory[0].Sirka, 0);
}

// The pending errors are read away before the version queries; a lost context answers every
// read with an error, and the program must not hang on it.
TEST(InformaceOPocitaci, PendingOpenGlErrorsAreReadAwayWithinABound) {
    constexpr unsigned kContextLost = 0x0507;
    struct {
        int chyb;  // -1: the context is lost and never stops answering
        int precteno;
    } pripady[] = {{0, 0}, {3, 3}, {-1, kNejvicChybGl}};
    for (const auto &c : pripady) {
        int cteni = 0;
        // Stands in for the OpenGL error query. With chyb 3, reads one to three return the error
        // and the fourth returns 0, so 3 errors are counted in 4 reads. With -1 no read returns 0,
        // and the loop must stop at kNejvicChybGl without one more read.
        const int n = VyprazdniChybyGl([&] {
            ++cteni;
            return c.chyb < 0 || cteni <= c.chyb ? kContextLost : 0u;
        });
        EXPECT_EQ(n, c.precteno) << c.chyb;
        // The read that found no error is the last one.
        EXPECT_EQ(cteni, c.chyb < 0 ? kNejvicChybGl : c.chyb + 1) << c.chyb;
    }
}

TEST(InformaceOPocitaci, RandomLineScrollsOnePixelLeftEachStep) {
    tInformaceOPocitaci i;
    i.Direct2DInicializace(QSize(120, 40));
    ASSERT_TRUE(i.fDirect2DPodporovano);
    i.Direct2DKrok();
    // A copy, since the next step changes the values it is compared with.
    const std::vector<double> prvni = i.Direct2DHodnoty();
    const QImage obraz1 = i.Direct2DObraz();
    ASSERT_EQ(prvni.size(), 120u);
    EXPECT_EQ(prvni[0], 0.5);
    // The line is a random walk starting at 0.5: it stays within 0 and 1 and moves by at most 1/64
    // per pixel. The 1e-12 allows for rounding.
    for (size_t k = 1; k < prvni.size(); ++k) {
        ASSERT_GE(prvni[k], 0.0);
        ASSERT_LE(prvni[k], 1.0);
        ASSERT_LE(std::abs(prvni[k] - prvni[k - 1]), 1.0 / 64 + 1e-12);
    }
    i.Direct2DKrok();
    const std::vector<double> druha = i.Direct2DHodnoty();
    const QImage obraz2 = i.Direct2DObraz();
    // The last value is new after each step and has no counterpart, so 119 of the 120 are
    // compared: druha[0] with prvni[1], and so on.
    for (size_t k = 0; k + 1 < prvni.size(); ++k) ASSERT_EQ(druha[k], prvni[k + 1]) << k;
    // The picture scrolls with it: the green line on black, one pixel to the left.
    int zelenych = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 2; x < 116; ++x) {
            // Columns near both edges are left out, as the line ends there and the second
            // picture's last column is new.
            ASSERT_EQ(obraz2.pixel(x, y), obraz1.pixel(x + 1, y)) << x << "," << y;
            // The limit on red keeps white or yellow pixels from counting as the green line.
            if (qGreen(obraz1.pixel(x, y)) > 200 && qRed(obraz1.pixel(x, y)) < 160) ++zelenych;
        }
    EXPECT_GT(zelenych, 100);
    EXPECT_EQ(obraz1.pixel(0, 0) & 0xFFFFFF, 0u);
    // Ended, a step draws nothing.
    i.Direct2DDeinicializace();
    i.Direct2DKrok();
    EXPECT_TRUE(i.Direct2DObraz().isNull());
}

TEST(InformaceOPocitaciNastaveni, ScheduleFile) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u"Diagnostika.dat"_s);
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(soubor);
    EXPECT_TRUE(n.JeNaRade(QDate(2026, 12, 13)));  // no file: due now
    n.ZakazOdesilani();
    EXPECT_TRUE(n.JePristiOdeslaniZakazano());
    n.ZapisNastaveni(soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Three 16-bit numbers, low byte first: B70B is 0x0BB7 or 2999, 0C00 is 12 and 1F00 is 31.
    // This is the date that stands for never.
    EXPECT_EQ(f.readAll(), QByteArray::fromHex("B70B0C001F00"));
    f.close();
    tInformaceOPocitaciNastaveni m;
    m.NactiNastaveni(soubor);
    EXPECT_EQ(m.fPristiOdeslani, QDate(2999, 12, 31));
    EXPECT_FALSE(m.JeNaRade(QDate(2998, 1, 1)));

    struct tPripad {
        const char *nazev;
        QByteArray data;
        QDate datum;  // null: due now
    };
    const tPripad pripady[] = {
        {"planned", QByteArray::fromHex("EB070C000D00"), QDate(2027, 12, 13)},
        {"month 13", QByteArray::fromHex("EB070D000100"), QDate()},
        {"day 0", QByteArray::fromHex("EB070100000000"), QDate()},
        {"short", QByteArray::fromHex("EB070C00"), QDate()},
        {"longer file: the first six bytes", QByteArray::fromHex("EB070C000D00FFFF"), QDate(2027, 12, 13)},
        {"1 January 2999 is never", QByteArray::fromHex("B70B01000100"), QDate(2999, 1, 1)},
    };
    // The day asked about lies before every valid date in the table, so a record is due only when
    // its bytes gave no date. Sending counts as forbidden from the year 2999 on, not just on its
    // last day.
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tInformaceOPocitaciNastaveni k;
        k.NactiNastaveni(p.data);
        EXPECT_EQ(k.fPristiOdeslani, p.datum);
        EXPECT_EQ(k.JeNaRade(QDate(2026, 12, 13)), !p.datum.isValid());
        EXPECT_EQ(k.JePristiOdeslaniZakazano(), p.datum.isValid() && p.datum.year() >= 2999);
    }
    // A file that cannot be written raises and leaves the old one.
    tInformaceOPocitaciNastaveni z;
    z.NaplanujPristiOdeslani(QDate(2030, 1, 1));
    // The directory chybi is not created, so the file cannot be opened for writing.
    EXPECT_THROW(z.ZapisNastaveni(dir.filePath(u"chybi/Diagnostika.dat"_s)), ExHortana);
}
