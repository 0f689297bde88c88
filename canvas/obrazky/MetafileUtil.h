#pragma once
// Windows enhanced metafiles kept by older projects, turned into raster pictures: the pixel
// size of a metafile at a resolution, bounded by a largest side, its rendering, and the
// smaller of its JPEG and PNG encodings.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace MetafileUtil {

// What the header of an enhanced metafile tells: its size in device pixels and in hundredths
// of a millimetre (0 where unknown).
struct tHlavickaEmf {
    int Sirka = 0, Vyska = 0;
    int SirkaMm100 = 0, VyskaMm100 = 0;
};
// False when the bytes do not begin with an enhanced metafile header.
bool PrectiHlavicku(const QByteArray &emf, tHlavickaEmf &h);

// Nothing changes for a side of 0 or less; otherwise a size larger than the side either way
// shrinks to fit it, keeping its proportions.
void OmezVelikost(int &sirka, int &vyska, int nejvetsiStrana);
// The pixel size of the metafile at dpi: from its physical size where it has one, else its own.
void VelikostMetafilePx(const tHlavickaEmf &h, int dpi, int nejvetsiStrana, int &sirka, int &vyska);
// The pixel size of a given physical size at dpi; a side of no size keeps the metafile's own.
void VelikostMetafilePxZMm(const tHlavickaEmf &h, int dpi, int nejvetsiStrana, double sirkaMm, double vyskaMm,
                           int &sirka, int &vyska);

// The metafile stretched over a white picture of the size; a null picture when it cannot be
// rendered.
QImage MetafileNaBitmapu(const QByteArray &emf, int sirka, int vyska);
// The JPEG (quality 80) or the PNG (level 9) encoding of the picture, whichever is smaller, the
// JPEG on equal sizes; empty when neither can be made. format names the one taken.
QByteArray MensiKodovani(const QImage &obrazek, QString *format = nullptr);

} // namespace MetafileUtil
