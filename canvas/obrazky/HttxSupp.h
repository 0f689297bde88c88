#pragma once
// The program's coded texture files (".HTTX1"): WebP pictures transformed by the coder.
#include <QImage>
#include <QString>

class tKodovaniDat1;

namespace HttxSupp {
QImage NactiHttx(const QString &soubor, const tKodovaniDat1 &koder, int &sirka, int &vyska);
// Writes a picture as a coded texture file (lossless WebP, then the coder).
void UlozHttx(const QImage &bitmapa, const QString &soubor, const tKodovaniDat1 &koder);
}  // namespace HttxSupp
