#pragma once
// The files behind an element's photos: the number and name of a new photo file, saving a
// picture or a JPEG file as one, and removing a photo with its file.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

class tFotografieKPrvkuSeznam;

namespace FotografieKPrvku {

// A bare file name that stays inside the folder it is joined to: not empty, no folder
// separator or drive colon, not "." or "..". Only such names are ever deleted from the photo
// folder.
bool JeProstyNazevSouboru(const QString &aNazev);

// The number proposed for a new file: the first gap in the numbers in use counting from 1,
// else the largest plus 1.
int32_t DejVolneCisloSouboru(const tFotografieKPrvkuSeznam &s);

// Writes the picture as a colour JPEG of quality 85 through the safe replace, with the given
// APP1 "Exif" block when there is one. Raises ExHortana when it fails.
void UlozJakoJpg(const QString &aNazevSouboruVcetneCesty, const QImage &aFoto, const QByteArray &aExifApp1 = {});

// Saves the picture as a new file in the folder (created when missing), named from the list's
// PrefixNazvu and the first free number whose file does not exist yet, and appends its item.
// Raises ExHortana for an empty picture, when no number up to 999,999 is free and when
// writing fails; the list and the folder are then as before.
void PridejAUlozFotku(tFotografieKPrvkuSeznam &s, const QString &aSlozka, const QImage &aFoto, const QString &aPopis,
                      double aDatum, const QByteArray &aExifApp1 = {});
// The same for a JPEG file: decoded at full size and turned upright, then re-encoded. Its EXIF
// block is kept, with the orientation set to 1 since the pixels are already upright. A missing
// file counts as an empty picture; a damaged one passes the decoder's message on.
void PridejAUlozFotku(tFotografieKPrvkuSeznam &s, const QString &aSlozka, const QString &aSouborSFotkou,
                      const QString &aPopis, double aDatum);

// Removes the item at the index (nothing for an index outside the list).
void Odstran(tFotografieKPrvkuSeznam &s, int Poradi);
// Removes the item and, with aOdstranitSoubor, deletes its file from the folder, but only when
// the stored name is a bare file name: a name pointing elsewhere only loses its reference.
// A failure to delete is ignored.
void OdstranAVymazFotku(tFotografieKPrvkuSeznam &s, int Poradi, const QString &aSlozka, bool aOdstranitSoubor);

} // namespace FotografieKPrvku
