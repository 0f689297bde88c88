// Arbitrary bytes as a cadastral GML document: the parcel and point readers must end with a
// parcel or the program's error, never crash or hang.
#include <QByteArray>
#include <QDomDocument>
#include <cstddef>
#include <cstdint>

#include "core/Chyby.h"
#include "core/XmlUtil2.h"
#include "exchange/geodesy/Gml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QDomDocument doc;
    if (!doc.setContent(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))) return 0;
    const QDomElement koren = doc.documentElement();
    // Every element near the top may be a parcel.
    int n = 0;
    for (QDomNode d = koren; !d.isNull() && n < 64; d = d.firstChild().isNull() ? d.nextSibling() : d.firstChild(), ++n) {
        tCuzkVfrParcela p;
        try {
            p.NactiZXml(d);
        } catch (const ExHortana &) {
            // A number that does not convert is reported; the parcel keeps what it read.
        }
        p.PrevedNaLokalniSouradnice([](double a, double b, double &x, double &y) {
            x = -a;
            y = -b;
            return true;
        });
        tGmlPoint bod;
        try {
            bod.NactiZXml(d);
        } catch (const ExHortana &) {
        }
        // The program's own conversion: any numbers, in the area or far outside it.
        QStringList odmitnute;
        bod.PrevedNaLokalniSouradnice(GmlPrevodJtskNaPlan(50.08, 14.42, &odmitnute));
        QStringList l;
        XmlUtil2::DejHodnoty(d, QStringLiteral("pos"), &l);
        XmlUtil2::DejAtribut(d, QStringLiteral("Geometrie\\DefinicniBod"), QStringLiteral("id"), {});
    }
    return 0;
}
