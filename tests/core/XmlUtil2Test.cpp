// The XML path helpers and the encoding of raw XML.
#include <gtest/gtest.h>

#include <QDomDocument>

#include "core/Stream.h"
#include "core/XmlUtil2.h"

using namespace XmlUtil2;

namespace {
// The Layer element mixes what DejHodnoty has to tell apart: a filled CRS, an empty one, a
// lower-case crs and an SRS, whose name differs. The prefix stands only on some elements, so one
// path can be tried against both kinds.
const char *kDokument = R"(<wms:WMS_Capabilities xmlns:wms="w" version="1.3.0">
  <wms:Service><wms:Title>Mapy</wms:Title><wms:Title>Druhy</wms:Title></wms:Service>
  <Capability><REQUEST><GetMap kind="a">mapa</GetMap></REQUEST></Capability>
  <Layer><CRS>EPSG:5514</CRS><CRS></CRS><crs>EPSG:4326</crs><SRS>x</SRS></Layer>
</wms:WMS_Capabilities>)";
}  // namespace

TEST(XmlUtil2, CestyHodnotyAtributy) {
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QString::fromUtf8(kDokument)));
    const QDomElement k = doc.documentElement();
    // Prefixes and letter case do not matter; the first of two takes it.
    EXPECT_EQ(DejHodnotu(k, QStringLiteral("service\\TITLE"), QStringLiteral("-")), QStringLiteral("Mapy"));
    EXPECT_EQ(NajdiUzel(k, QStringLiteral("Capability\\Request\\GetMap")).toElement().text(), QStringLiteral("mapa"));
    // The parent exists here and only the last step fails, which must still give a null node and
    // not Capability itself.
    EXPECT_TRUE(NajdiUzel(k, QStringLiteral("Capability\\Nic")).isNull());
    EXPECT_TRUE(NajdiUzel(QDomNode(), QStringLiteral("Service")).isNull());
    EXPECT_EQ(DejHodnotu(k, QStringLiteral("Nic"), QStringLiteral("vychozi")), QStringLiteral("vychozi"));
    EXPECT_EQ(DejHodnotuUzlu(QDomNode(), QStringLiteral("v")), QStringLiteral("v"));
    // An empty path reads the attribute from the start node itself.
    EXPECT_EQ(DejAtribut(k, QString(), QStringLiteral("version"), QStringLiteral("?")), QStringLiteral("1.3.0"));
    EXPECT_EQ(DejAtribut(k, QStringLiteral("Capability\\Request\\GetMap"), QStringLiteral("kind"), {}), QStringLiteral("a"));
    // The node is found but has no such attribute, so the default comes back just as for a missing
    // node.
    EXPECT_EQ(DejAtribut(k, QStringLiteral("Capability"), QStringLiteral("kind"), QStringLiteral("d")), QStringLiteral("d"));
    // The entry put in beforehand shows that values are appended. Of the four children of Layer
    // two are added: the empty CRS is skipped and SRS does not match.
    QStringList crs{"predtim"};
    DejHodnoty(NajdiUzel(k, QStringLiteral("Layer")), QStringLiteral("CRS"), &crs);
    EXPECT_EQ(crs, (QStringList{"predtim", "EPSG:5514", "EPSG:4326"}));
    DejHodnoty(k, QStringLiteral("CRS"), nullptr);  // no list: nothing happens
}

TEST(XmlUtil2, RidiciZnaky) {
    // The length is given because QByteArray would otherwise end at the zero byte. The literal is
    // split after \x1f since the d would be read as one more hex digit.
    TMemoryStream s(QByteArray("a\tb\0c\x1f" "d\ne\rf\x7f\xc3\xa1", 13));
    OpravRidiciZnaky(&s);
    // Tab, zero and 0x1F each turn into one space, so the length is kept; line feed, carriage
    // return, 0x7F and the bytes above it stay.
    EXPECT_EQ(s.Data(), QByteArray("a b c d\ne\rf\x7f\xc3\xa1", 13));
    OpravRidiciZnaky(nullptr);
}

TEST(XmlUtil2, Kodovani) {
    struct Pripad {
        QByteArray data;
        int kodovani;
        bool vlastni;
    };
    // vlastni is expected true only where a declared name was recognised. A byte order mark
    // outranks the declaration, as with UTF-8 before windows-1250, and an unknown name falls back
    // to kKodovaniAnsi. In the padded case the attribute comes after 99 bytes and is no longer
    // found.
    const Pripad pripady[] = {
        {"<?xml version='1.0' encoding='windows-1250'?><a/>", 1250, true},
        {"<?xml version=\"1.0\" encoding=\" UTF-8 \"?><a/>", 65001, true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>", kKodovaniUtf8, false},
        {"\xFF\xFE<\0?\0", kKodovaniUtf16Le, false},
        {"\xFE\xFF\0<\0?", kKodovaniUtf16Be, false},
        {"<?xml version=\"1.0\" encoding=\"x-neznamy\"?>", kKodovaniAnsi, false},
        {"<?xml version=\"1.0\"?><a/>", kKodovaniAnsi, false},
        {QByteArray("<?xml version=\"1.0\"") + QByteArray(80, ' ') + " encoding=\"ISO-8859-2\"?>", kKodovaniAnsi, false},
        {"<?xml encoding=\"iso-8859-2\"?>", 28592, true},
        {"<?xml encoding=\"IBM01141\"?>", 1141, true},
        {"<?xml encoding=\"ibm01147\"?>", 1147, true},
        {"<?xml encoding=\"windows-1258\"?>", 1258, true},
    };
    for (const auto &p : pripady) {
        // Two foreign bytes precede the XML, so detection must begin at the current position and
        // put it back to 2 afterwards.
        TMemoryStream s(QByteArray("xx") + p.data);
        s.SetPosition(2);
        // Starts as the opposite of the expected value, so a call that leaves the flag unset
        // fails.
        bool vlastni = !p.vlastni;
        EXPECT_EQ(ZjistiKodovani(s, vlastni), p.kodovani) << p.data.constData();
        EXPECT_EQ(vlastni, p.vlastni) << p.data.constData();
        EXPECT_EQ(s.Position(), 2);
    }
    EXPECT_EQ(KodovaStrankaJmena(QStringLiteral("X-MAC-CE")), 10029);
    EXPECT_EQ(KodovaStrankaJmena(QStringLiteral("ISO-8859-9")), 28599);
    // Here an unknown name gives -1; the fallback to kKodovaniAnsi belongs to ZjistiKodovani.
    EXPECT_EQ(KodovaStrankaJmena(QStringLiteral("NIC")), -1);
}
