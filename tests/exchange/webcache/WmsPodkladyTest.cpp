// Web map backgrounds: their record in the project file at every version gate, the display
// switch, the capabilities client (served by a fake fetch) with its messages, and the layer
// tree's rules.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include <QByteArray>
#include <QString>

#include "common/Registrovano.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "exchange/webcache/WmsPodklady.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/ZaznamyPomocne.h"

using namespace Qt::StringLiterals;

namespace {

// One background as the file holds it at a read version; jas and kryti only where stored.
QByteArray PodkladBajty(int verze, const QString &server, const QString &nazev, const QString &vrstvy, bool zobrazit,
                        double online, double offline, int format, bool oprava, int32_t jas, float kryti) {
    // The parameters jas and kryti are passed at every version, and the gates below decide whether
    // they reach the bytes. A caller can therefore hand over the same values for old and new
    // files.
    B b;
    // Before kVerzeUnicode a string is a 32-bit length and one byte per character, so the
    // character count also serves as the byte count. This holds for the plain ASCII texts used
    // here.
    auto text = [&](const QString &t) {
        if (verze < kVerzeUnicode) b.i32(t.size()).add(t.toLatin1());
        else b.s(t);
    };
    text(server);
    text(nazev);
    text(vrstvy);
    // The order of these fields is the file format. Online validity comes before offline, the
    // reverse of the order in which the fetch callback receives them.
    b.u8(zobrazit).f64(online).f64(offline).u8(format).u8(oprava);
    // Both gates are strict: a record at 4600 ends without jas and one at 4601 has it, and kryti
    // likewise starts at 6231, not 6230.
    if (verze > 4600) b.i32(jas);
    if (verze > 6230) b.f32(kryti);
    return b;
}

// Comparing the written bytes of two lists covers every stored field at once, so the tests need no
// field-by-field comparison of their own.
QByteArray ZapsanoWms(const tZaznamProjektu &z) {
    TMemoryStream m;
    z.Put(m);
    return m.Data();
}

TEST(WmsPodklady, RecordAtEveryVersionGateReadsFieldByFieldAndWritesTheCurrentForm) {
    struct tPripad {
        int verze;
        int32_t jas;   // expected
        float kryti;   // expected
    };
    // The pairs 4600/4601 and 6230/6231 stand on either side of the two gates. Where a value is
    // not stored, the reader must supply the default: 0 for jas and 1.0 for kryti.
    for (const tPripad c : {tPripad{4504, 0, 1.0f}, tPripad{4600, 0, 1.0f}, tPripad{4601, -20, 1.0f}, tPripad{4899, -20, 1.0f},
                            tPripad{4900, -20, 1.0f}, tPripad{6230, -20, 1.0f}, tPripad{6231, -20, 0.25f},
                            tPripad{kAktualniVerze, -20, 0.25f}}) {
        SCOPED_TRACE(c.verze);
        // The first byte is the display switch of the whole list, here off, and the next four hold
        // the count. The two backgrounds differ in every field but the last two, so a reader that
        // mixes up fields or records is noticed.
        const QByteArray data = B().u8(0).i32(2).add(PodkladBajty(c.verze, u"http://mapy.example/wms?map=1"_s, u"Ortofoto"_s,
                                                                  u"roads,rivers"_s, false, 7.5, 90, 2, true, -20, 0.25f))
                                    .add(PodkladBajty(c.verze, u"http://b.example/"_s, QString(), u"*"_s, true, 14, 180,
                                                      0, false, -20, 0.25f));
        tWmsPodklady w;
        {
            // The read version applies within this block. The write at the end of the loop happens
            // outside it and must give the current form whatever version was read.
            tPriVerzi v(c.verze);
            TReadOnlyMemoryStream s(data.constData(), data.size());
            w.Get(s);
            // A field read at the wrong side of its gate would leave bytes over or run past the
            // end, so the position checks the gates as well as the values do.
            EXPECT_EQ(s.Position(), s.Size()) << "the record is read to its end and no further";
        }
        EXPECT_FALSE(w.ZobrazitPodklady());
        ASSERT_EQ(w.Count(), 2);
        const tWmsPodklad *a = w.GetItem(0);
        EXPECT_EQ(a->Server(), u"http://mapy.example/wms?map=1"_s);
        EXPECT_EQ(a->GetNazev(), u"Ortofoto"_s);
        EXPECT_EQ(a->ZapnuteVrstvy(), u"roads,rivers"_s);
        EXPECT_FALSE(a->fZobrazovat2D);
        // The numbers in the record, such as 7.5, 90 and 0.25, are exact in binary, so plain
        // equality is enough for these floating-point fields.
        EXPECT_EQ(a->fPlatnostCacheOnline, 7.5);
        EXPECT_EQ(a->fPlatnostCacheOffline, 90.0);
        EXPECT_EQ(a->fFormatDat, tWmsFormatDat::WmsJpeg);
        EXPECT_TRUE(a->fOpravaProporcionality);
        EXPECT_EQ(a->fJas, c.jas);
        EXPECT_EQ(a->Kryti(), c.kryti);
        // Reading the record and asking for its name and layers must not contact the server. No
        // fake fetch is installed in this test.
        EXPECT_FALSE(a->Inicializovan());
        EXPECT_TRUE(w.GetItem(1)->fZobrazovat2D);
        // Written back in the current form with what was read (defaults where nothing was stored).
        const QByteArray ocekavano =
            B().u8(0).i32(2)
                .add(PodkladBajty(kAktualniVerze, u"http://mapy.example/wms?map=1"_s, u"Ortofoto"_s, u"roads,rivers"_s,
                                  false, 7.5, 90, 2, true, c.jas, c.kryti))
                .add(PodkladBajty(kAktualniVerze, u"http://b.example/"_s, QString(), u"*"_s, true, 14, 180, 0, false,
                                  c.jas, c.kryti));
        EXPECT_EQ(ZapsanoWms(w), ocekavano);
    }
}

TEST(WmsPodklady, DamagedRecordsAreRefusedBeforeAnythingIsAllocated) {
    tWmsPodklady w;
    // The count claims 2147483647 backgrounds while 40 bytes follow. The reader has to reject it
    // from the bytes that remain, and the list stays empty.
    const QByteArray velky = B().u8(1).i32(0x7FFFFFFF).n(40);
    TReadOnlyMemoryStream s(velky.constData(), velky.size());
    EXPECT_THROW(w.Get(s), ExHortana);
    EXPECT_EQ(w.Count(), 0);
    // Cut inside the second background: the error passes on.
    const QByteArray cely = B().u8(1).i32(2).add(PodkladBajty(kAktualniVerze, u"a"_s, u"b"_s, u"*"_s, true, 1, 2, 0, false, 0, 1))
                                .add(PodkladBajty(kAktualniVerze, u"c"_s, u"d"_s, u"*"_s, true, 1, 2, 0, false, 0, 1));
    // The last stored field is the four-byte kryti, so cutting three bytes leaves one byte of it.
    // The first background is whole, and the failure comes at the very end of the second.
    TReadOnlyMemoryStream kratky(cely.constData(), cely.size() - 3);
    EXPECT_THROW(w.Get(kratky), ExHortana);
}

TEST(WmsPodklady, DisplaySwitchAndTheProjectsCommand) {
    // The registration has to exist before the project is built, because the cast below expects
    // the project to have created its record as this list type.
    tRegistrovano<tKrokRegistrace::PodkladyWms> registrace;
    tProjekt p;
    // The project keeps ownership of the list, and w is a plain view of it that is valid as long
    // as p lives.
    auto *w = dynamic_cast<tWmsPodklady *>(p.PripojeneWms.get());
    ASSERT_NE(w, nullptr) << "the project's record of backgrounds is this list";
    // Drawn only when shown and some background is shown in plan windows.
    EXPECT_FALSE(w->JeTrebaZobrazit2D());
    w->Add(std::make_unique<tWmsPodklad>());
    w->Add(std::make_unique<tWmsPodklad>());
    // A new background is shown in plan windows by default, so after this line the second one
    // alone keeps the answer true.
    w->GetItem(0)->fZobrazovat2D = false;
    EXPECT_TRUE(w->JeTrebaZobrazit2D());
    w->GetItem(1)->fZobrazovat2D = false;
    EXPECT_FALSE(w->JeTrebaZobrazit2D());
    w->GetItem(1)->fZobrazovat2D = true;
    // The command flips the switch of the whole list. It outweighs the backgrounds' own flags:
    // item 1 is still shown, yet nothing is to be drawn until the second call flips it back.
    p.ZobrazeniWmsPrepni(nullptr);
    EXPECT_FALSE(w->ZobrazitPodklady());
    EXPECT_FALSE(w->JeTrebaZobrazit2D());
    p.ZobrazeniWmsPrepni(nullptr);
    EXPECT_TRUE(w->ZobrazitPodklady());
    // The copy undo and the settings take is the whole list.
    tWmsPodklady kopie;
    w->GetItem(0)->SetServer(u"http://x/"_s);
    // Opacity is clamped to the range 0 to 1, so 3.0 becomes 1.0 and -1.0 becomes 0.0. The 0.0
    // stays for the copy below, where it differs from the default.
    w->GetItem(0)->SetKryti(3.0f);
    EXPECT_EQ(w->GetItem(0)->Kryti(), 1.0f);
    w->GetItem(0)->SetKryti(-1.0f);
    EXPECT_EQ(w->GetItem(0)->Kryti(), 0.0f);
    kopie.Assign(w);
    EXPECT_EQ(ZapsanoWms(kopie), ZapsanoWms(*w));
}

// Serves one answer to the capabilities client and records what it was asked.
struct tFalesnyServer {
    QByteArray odpoved;
    // This is the fetch's return value. The answer bytes are handed over even when it is false, so
    // the client must go by the result and not by the data.
    bool uspech = true;
    // Counting the requests lets a test prove that an answer, or a failure, is remembered and not
    // asked for again.
    int dotazu = 0;
    // These hold the last request, and each new one overwrites them.
    QString adresa, pozadavek;
    double offline = 0, online = 0;
    tStahovaniWms predchozi;
    tFalesnyServer() {
        // The fetch function is shared by all backgrounds, and the setter returns the one it
        // replaces. The lambda captures this object's address, so the object must not be copied or
        // moved while it is installed.
        predchozi = tWmsPodklad::NastavStahovani([this](const QString &a, const QString &p, double off, double on, QByteArray &o) {
            ++dotazu;
            adresa = a;
            pozadavek = p;
            offline = off;
            online = on;
            o = odpoved;
            return uspech;
        });
    }
    // Restoring the earlier function keeps later tests from calling a lambda whose object is gone.
    ~tFalesnyServer() { tWmsPodklad::NastavStahovani(predchozi); }
};

// One document carries many edge cases: a size that is no number, a format with spaces around it,
// two codes in one CRS, an SRS that does not belong to this version, a scale hint with one bad
// half, and a named layer inside another named layer. The tests below rely on these exact values.
const char *const kCapabilities130 = R"(<?xml version="1.0" encoding="UTF-8"?>
<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms" xmlns:xlink="http://www.w3.org/1999/xlink">
 <Service><Title>Základní mapy</Title><MaxWidth>2048</MaxWidth><MaxHeight>x</MaxHeight></Service>
 <Capability>
  <Request><GetMap><Format> image/png </Format><Format>image/jpeg</Format>
   <DCPType><HTTP><Get><OnlineResource xlink:href="http://maps.example/get?"/></Get></HTTP></DCPType></GetMap></Request>
  <Exception><Format>XML</Format><Format>inimage</Format></Exception>
  <Layer><Title>Vše</Title><CRS>EPSG:4326,EPSG:5514</CRS><SRS>EPSG:32633</SRS>
   <Layer><Name>ROADS</Name><Title>Silnice</Title>
    <LatLonBoundingBox minx="12.5" miny="48.5" maxx="18.9" maxy="51.1"/><ScaleHint min="0.5" max="x"/>
    <Layer><Name>minor</Name><Title>Vedlejší</Title></Layer>
   </Layer>
   <Layer><Name>roads2</Name><CRS>EPSG:102067</CRS></Layer>
  </Layer>
 </Capability>
</WMS_Capabilities>)";

TEST(WmsPodklady, CapabilitiesAddressTable) {
    tFalesnyServer server;
    server.odpoved = kCapabilities130;
    // The client trims the address and then joins it to the query: "?" is added when there is
    // none, "&" when there is one but no "&" at the end, and nothing when it already ends in "&".
    // So "wms" becomes "wms?" and "wms?" becomes "wms?&".
    struct {
        const char *adresa, *dotaz;
    } pripady[] = {
        {"http://a.example/wms", "http://a.example/wms?"},
        {"http://a.example/wms?map=ortofoto", "http://a.example/wms?map=ortofoto&"},
        {"http://a.example/wms?map=ortofoto&", "http://a.example/wms?map=ortofoto&"},
        {"  http://a.example/wms?  ", "http://a.example/wms?&"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.adresa);
        // Each row needs a fresh background, since one that is already initialised would not send
        // another request.
        tWmsPodklad p;
        // The two validities differ, so passing them to the fetch in the wrong order would show.
        p.fPlatnostCacheOffline = 33;
        p.fPlatnostCacheOnline = 3;
        p.SetServer(QString::fromLatin1(c.adresa));
        // GetUrl triggers the request, so it has to come before the checks of what the server was
        // asked. It returns the GetMap address from the document, not the one that was set.
        EXPECT_EQ(p.GetUrl(), u"http://maps.example/get?"_s);
        EXPECT_EQ(server.adresa, QString::fromLatin1(c.dotaz));
        EXPECT_EQ(server.pozadavek, u"SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities"_s);
        EXPECT_EQ(server.offline, 33.0);
        EXPECT_EQ(server.online, 3.0);
    }
}

TEST(WmsPodklady, CapabilitiesFieldsLayersAndSwitching) {
    tFalesnyServer server;
    server.odpoved = kCapabilities130;
    tWmsPodklad p;
    p.SetServer(u"http://a.example/wms"_s);
    // The names are set before any layer tree exists. They are kept and applied once the tree has
    // been loaded.
    p.SetZapnuteVrstvy(u"roads"_s);
    // This call downloads and parses the document. The later calls of SetZapnuteVrstvy change the
    // same tree in place, so this reference and the layer pointers taken from it stay usable
    // throughout the test.
    tWmsVrstvy &vrstvy = p.GetVrstvy();
    EXPECT_TRUE(p.Pripraven());
    EXPECT_EQ(p.GetNazev(), u"Základní mapy"_s);
    EXPECT_EQ(p.fVersion.AsString(), u"1.3.0"_s);
    EXPECT_EQ(p.fMaxWidth, 2048);
    // The document gives "x" as the height, and an unreadable size falls back to 512.
    EXPECT_EQ(p.fMaxHeight, 512);
    EXPECT_TRUE(p.fPodporaPng);
    EXPECT_TRUE(p.fPodporaJpeg);
    EXPECT_TRUE(p.fPodporaExceptionInImage);

    ASSERT_EQ(vrstvy.GetCount(), 1);
    const tWmsVrstva *vse = vrstvy.GetItems(0);
    EXPECT_EQ(vrstvy.GetItems(1), nullptr);
    // The top layer has a title but no name, so there is nothing to request from the server and it
    // cannot be switched on.
    EXPECT_FALSE(vse->SmiZapnout());
    // One CRS element with two codes sets both; SRS is not read from a 1.3.0 document.
    EXPECT_TRUE(vse->fVyplnenoSrs);
    EXPECT_TRUE(vse->fPodpora_EPSG_4326);
    EXPECT_TRUE(vse->fPodpora_EPSG_5514);
    EXPECT_FALSE(vse->fPodpora_EPSG_32633);
    ASSERT_EQ(vse->PocetPodrizenychVrstev(), 2);
    const tWmsVrstva *silnice = vse->PodrizeneVrstvy()->GetItems(0);
    const tWmsVrstva *silnice2 = vse->PodrizeneVrstvy()->GetItems(1);
    EXPECT_EQ(silnice->NadrazenaVrstva(), vse);
    // The field tells what the layer itself lists, while the method also looks at its parents.
    // This layer lists no codes and still supports those of the top one.
    EXPECT_FALSE(silnice->fVyplnenoSrs);
    EXPECT_TRUE(silnice->Podpora_EPSG_5514()) << "inherited from the parent";
    EXPECT_TRUE(silnice->fLatLonBoundingBoxZadan);
    EXPECT_EQ(silnice->fLatLonBoundingBox.LatMin, 48.5);
    EXPECT_EQ(silnice->fLatLonBoundingBox.LonMax, 18.9);
    EXPECT_EQ(silnice->fScaleMin, 0.0) << "an unreadable scale hint gives 0 for both";
    // "roads" switches ROADS (letter case aside) and not roads2.
    EXPECT_TRUE(silnice->fZapnuto);
    EXPECT_FALSE(silnice2->fZapnuto);
    EXPECT_EQ(vrstvy.DejNazvyZapnutychVrstev(), u"ROADS"_s);
    EXPECT_TRUE(vrstvy.ZapnuteVrstvyPodporujiEpsg5514());
    // All layers: a named layer that is on hides its sublayers' names.
    p.SetZapnuteVrstvy(u"*"_s);
    // The sublayer is switched on as well, even though its name is left out of the request below.
    EXPECT_TRUE(silnice->PodrizeneVrstvy()->GetItems(0)->fZapnuto);
    EXPECT_EQ(vrstvy.DejNazvyZapnutychVrstev(), u"ROADS,roads2"_s);
    // The layer roads2 lists just EPSG:102067 and still passes here, because its parent's codes
    // are added to its own. The answer is true when every switched-on layer supports the code.
    EXPECT_TRUE(vrstvy.ZapnuteVrstvyPodporujiEpsg4326());
    EXPECT_TRUE(vrstvy.ZapnuteVrstvyPodporujiEpsg102067() == false) << "ROADS lacks it";
    // With ROADS off, its sublayer is named on its own. The names come back in the tree's order
    // and spelling, so "ROADS2" reads "roads2".
    p.SetZapnuteVrstvy(u"minor,ROADS2"_s);
    EXPECT_EQ(vrstvy.DejNazvyZapnutychVrstev(), u"minor,roads2"_s);
    EXPECT_TRUE(vrstvy.ZapnuteVrstvyPodporujiEpsg102067() == false);
    p.SetZapnuteVrstvy(u"ROADS2"_s);
    EXPECT_TRUE(vrstvy.ZapnuteVrstvyPodporujiEpsg102067());
    // A ready background stores the names computed from its tree.
    TMemoryStream m;
    p.Put(m);
    m.SetPosition(0);
    tWmsPodklad q;
    q.Get(m);
    EXPECT_EQ(q.ZapnuteVrstvy(), u"roads2"_s);
    // The layer changes, the writing and the second background q all got by with the single
    // download made at the start.
    EXPECT_EQ(server.dotazu, 1);
}

// A server that answers in an 8-bit encoding of its own: the titles read as the prolog names
// them, with the Czech letters where the two common Czech code pages differ.
TEST(WmsPodklady, CapabilitiesInAnEightBitEncodingReadAsTheyAreDeclared) {
    const QString nazev = u"Šumava - Žďár, šťáva"_s;
    // The declared name and the codec are separate so that a prolog in lower case can be tested
    // against the same bytes as one in upper case.
    struct {
        const char *kodovani;  // as the prolog names it
        const char *kodek;     // how the server wrote its bytes
    } const pripady[] = {
        {"ISO-8859-2", "ISO-8859-2"}, {"iso-8859-2", "ISO-8859-2"}, {"windows-1250", "windows-1250"},
        {"IBM852", "IBM852"},        {"UTF-8", "UTF-8"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kodovani);
        QStringEncoder kodek(c.kodek);
        // The available codecs depend on how Qt was built. A missing one stops the test here,
        // before a title is compared with badly encoded bytes.
        ASSERT_TRUE(kodek.isValid());
        // The same text goes into the service title and the layer title, so both paths through the
        // parser are checked for decoding.
        const QString dokument = u"<?xml version=\"1.0\" encoding=\"%1\"?><WMS_Capabilities version=\"1.3.0\">"
                                 u"<Service><Title>%2</Title></Service><Capability><Layer><Name>a</Name>"
                                 u"<Title>%2</Title></Layer></Capability></WMS_Capabilities>"_s
                                     .arg(QLatin1String(c.kodovani), nazev);
        tFalesnyServer server;
        server.odpoved = kodek.encode(dokument);
        // A letter the encoding cannot hold would be replaced in the answer, and the titles could
        // then not match. The check separates that case from a decoding error.
        ASSERT_FALSE(kodek.hasError());
        tWmsPodklad p;
        p.SetServer(u"http://a.example/wms"_s);
        const tWmsVrstva *vrstva = p.GetVrstvy().GetItems(0);  // asks the server
        ASSERT_TRUE(p.Pripraven());
        EXPECT_EQ(p.GetNazev(), nazev);
        ASSERT_NE(vrstva, nullptr);
        EXPECT_EQ(vrstva->fTitle, nazev);
    }
}

TEST(WmsPodklady, Version111ReadsSrsAndVersionTexts) {
    tFalesnyServer server;
    // This is the mirror of the 1.3.0 document: here SRS counts and CRS is ignored. Codes may also
    // be separated by a space and written in lower case.
    server.odpoved = R"(<WMT_MS_Capabilities version="1.1.1"><Capability><Layer><Name>a</Name>
        <CRS>EPSG:4326</CRS><SRS>epsg:5514 EPSG:32633</SRS></Layer></Capability></WMT_MS_Capabilities>)";
    tWmsPodklad p;
    p.SetServer(u"http://a/"_s);
    const tWmsVrstva *a = p.GetVrstvy().GetItems(0);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(p.fVersion.IsVersion111());
    EXPECT_FALSE(a->fPodpora_EPSG_4326);
    EXPECT_TRUE(a->fPodpora_EPSG_5514);
    EXPECT_TRUE(a->fPodpora_EPSG_32633);
    // The document has no Service element, so the size keeps its default.
    EXPECT_EQ(p.fMaxWidth, 512);

    struct {
        const char *text, *verze;
        bool od130;
    } verze[] = {{"1.3", "1.3.0", true}, {" 1.1.1 ", "1.1.1", false}, {"2", "2.0.0", true},
                 {"1.x.5", "1.0.5", false}, {"", "", false}, {"1.3.0.9", "1.3.0", true}};
    for (const auto &c : verze) {
        SCOPED_TRACE(c.text);
        const tWmsVersion v{QString::fromLatin1(c.text)};
        EXPECT_EQ(v.AsString(), QString::fromLatin1(c.verze));
        EXPECT_EQ(v.IsVersion130Up(), c.od130);
    }
    // Versions compare part by part from the left, so 2.0.0 is above 1.9.9 although its later
    // parts are smaller.
    EXPECT_LT(tWmsVersion(1, 1, 1), tWmsVersion(1, 3, 0));
    EXPECT_GT(tWmsVersion(2, 0, 0), tWmsVersion(1, 9, 9));
    EXPECT_NE(tWmsVersion(1, 3, 0), tWmsVersion(1, 3, 1));
}

TEST(WmsPodklady, FailuresRaiseTheMessagesAndAreNotAskedAgain) {
    tFalesnyServer server;
    // A failed download.
    server.uspech = false;
    tWmsPodklad p;
    p.SetServer(u"http://a.example/wms"_s);
    // The exception is caught by hand because its text is checked, and ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        p.Inicializuj();
        ADD_FAILURE() << "a failed fetch is reported";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), u"Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách "
                              u"(požadavek: http://a.example/wmsSERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities)."_s);
    }
    // A failed attempt counts as initialised but not ready. The first flag is what stops GetUrl
    // below from sending another request.
    EXPECT_TRUE(p.Inicializovan());
    EXPECT_FALSE(p.Pripraven());
    EXPECT_EQ(p.GetUrl(), QString()) << "a failed background is not asked again";
    EXPECT_EQ(server.dotazu, 1);
    // A server change resets it and it asks again.
    server.uspech = true;
    server.odpoved = kCapabilities130;
    p.SetServer(u"http://b.example/wms"_s);
    EXPECT_EQ(p.GetUrl(), u"http://maps.example/get?"_s);
    EXPECT_EQ(server.dotazu, 2);

    // A 600-byte answer that is no XML, its 500th byte the first of a two-byte character.
    QByteArray spatne = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>";
    // The opening is 41 bytes long, so 458 fillers put the two-byte letter at indexes 499 and 500.
    // A preview cut at 500 bytes would split it, so the cut must step back to 499.
    spatne += QByteArray(499 - spatne.size(), 'x');
    spatne += "\xC3\xA9";  // é at bytes 499 and 500
    spatne += QByteArray(600 - spatne.size(), 'y');
    ASSERT_EQ(spatne.size(), 600);
    server.odpoved = spatne;
    tWmsPodklad q;
    q.SetServer(u"http://a/"_s);
    try {
        q.Inicializuj();
        ADD_FAILURE() << "an unreadable answer is reported";
    } catch (const ExHortana &e) {
        const QString nahled = QString::fromLatin1(spatne.left(499)) + u" ..."_s;
        // The text between the quotes comes from the parser and may vary, so the test fixes just
        // the beginning and the end of the message.
        EXPECT_TRUE(e.Zprava().startsWith(u"Chyba \""_s)) << e.Zprava().toStdString();
        EXPECT_TRUE(e.Zprava().endsWith(u"\" při zpracování informací o mapách.\r\rOdpověd WMS serveru:\r"_s + nahled))
            << e.Zprava().toStdString();
    }
    EXPECT_TRUE(q.Inicializovan());
    EXPECT_FALSE(q.Pripraven());
    EXPECT_EQ(tWmsPodklad::NahledOdpovedi("<a/>"), u"<a/>"_s) << "a short answer is shown whole, without dots";

    // An empty address initialises without a request.
    tWmsPodklad prazdny;
    prazdny.SetServer(u"   "_s);
    prazdny.Inicializuj();
    EXPECT_TRUE(prazdny.Inicializovan());
    // The total of three is two requests from p and one from q, so the blank address added none.
    EXPECT_EQ(server.dotazu, 3);
}

TEST(WmsPodklady, NestingBeyondTheBoundIsRefusedNotRecursed) {
    tFalesnyServer server;
    // The bound itself must pass and one more must fail. With 5000 levels, a parser that recursed
    // without a limit would risk exhausting the stack.
    struct {
        int vrstev;
        bool prijato;
    } pripady[] = {{tWmsVrstvy::kMaxHloubka, true}, {tWmsVrstvy::kMaxHloubka + 1, false}, {5000, false}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.vrstev);
        QByteArray x = "<WMS_Capabilities version=\"1.3.0\"><Capability>";
        // All the layers are opened before the first one is closed, so the nesting depth equals
        // their count. The document is well formed, and depth is the one reason to refuse it.
        for (int i = 0; i < c.vrstev; ++i) x += "<Layer><Name>l" + QByteArray::number(i) + "</Name>";
        for (int i = 0; i < c.vrstev; ++i) x += "</Layer>";
        x += "</Capability></WMS_Capabilities>";
        server.odpoved = x;
        tWmsPodklad p;
        p.SetServer(u"http://a/"_s);
        if (c.prijato) {
            EXPECT_NO_THROW(p.Inicializuj());
            EXPECT_TRUE(p.Pripraven());
        } else {
            EXPECT_THROW(p.Inicializuj(), ExHortana);
            EXPECT_FALSE(p.Pripraven());
        }
    }
}

} // namespace
