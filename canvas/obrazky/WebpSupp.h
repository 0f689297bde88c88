#pragma once
// WebP pictures through libwebp: 32-bit (Format_ARGB32, straight alpha) when the picture has
// alpha, else 24-bit (Format_BGR888); lossless encoding, used by the texture preview cache.
#include <QImage>
#include <QString>

class TStream;

namespace WebpSupp {

// Damaged data raise ExObrazek "Chyba při zpracování obrázku ve formátu WebP.".
QImage NactiWebp(const QString &soubor, int &sirka, int &vyska);
// The whole stream (from its start).
QImage NactiWebpZeStreamu(TStream &stream, int &sirka, int &vyska);
QImage NactiWebpZBajtu(const unsigned char *data, int64_t delka, int &sirka, int &vyska);

// Lossless WebP of a 24- or 32-bit picture; any other format raises
// "Nepodporovaný formát dat při zpracování obrázku ve formátu WebP.".
void UlozWebp(const QImage &bitmapa, const QString &soubor);
void UlozWebpDoStreamu(const QImage &bitmapa, TStream &stream);

}  // namespace WebpSupp
