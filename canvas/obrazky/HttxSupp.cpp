/*
 * Loads and saves pictures as WebP bytes passed through a coder that the caller supplies. Loading
 * runs the coder before decoding and saving runs it after encoding, both in place by the same
 * call.
 */
#include "canvas/obrazky/HttxSupp.h"

#include <QFile>

#include "canvas/obrazky/KodovaniDat.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/obrazky/WebpSupp.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"

namespace HttxSupp {

QImage NactiHttx(const QString &soubor, const tKodovaniDat1 &koder, int &sirka, int &vyska) {
    sirka = vyska = 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) throw ExObrazek(QStringLiteral("Chyba při zpracování obrázku ve formátu WebP."));
    QByteArray b = f.readAll();
    koder.ProvedTransformaciDat(b.data(), b.size());
    return WebpSupp::NactiWebpZBajtu(reinterpret_cast<const unsigned char *>(b.constData()), b.size(), sirka, vyska);
}

void UlozHttx(const QImage &bitmapa, const QString &soubor, const tKodovaniDat1 &koder) {
    TMemoryStream m;
    WebpSupp::UlozWebpDoStreamu(bitmapa, m);
    QByteArray b = m.Data();
    koder.ProvedTransformaciDat(b.data(), b.size());
    // Encoding and coding are finished before the target is touched, so an error in either leaves
    // an existing file as it was.
    UNI::NahradSouborBezpecne(soubor, [&](TStream &s) { s.WriteBuffer(b.constData(), b.size()); });
}

}  // namespace HttxSupp
