// Arbitrary bytes as a server's answer to the capabilities request: the client ends ready or
// with the program's message, never crashes, hangs or recurses without bound; a ready
// background answers every question about its layers and stores itself.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "exchange/webcache/WmsPodklady.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray odpoved(reinterpret_cast<const char *>(data), qsizetype(size));
    tWmsPodklad::NastavStahovani([&odpoved](const QString &, const QString &, double, double, QByteArray &o) {
        o = odpoved;
        return true;
    });
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://fuzz.example/wms"));
    try {
        p.Inicializuj();
    } catch (const ExHortana &) {
    }
    tWmsPodklad::NastavStahovani({});
    (void)tWmsPodklad::NahledOdpovedi(odpoved);
    if (!p.Pripraven()) return 0;
    tWmsVrstvy &v = p.GetVrstvy();
    (void)v.DejNazvyZapnutychVrstev();
    (void)v.ZapnuteVrstvyPodporujiEpsg4326();
    (void)v.ZapnuteVrstvyPodporujiEpsg5514();
    p.SetZapnuteVrstvy(QStringLiteral("a,B"));
    (void)v.ZapnuteVrstvyPodporujiEpsg32633();
    (void)v.ZapnuteVrstvyPodporujiEpsg102067();
    TMemoryStream m;
    p.Put(m);
    m.SetPosition(0);
    tWmsPodklad q;
    q.Get(m);
    return 0;
}
