#pragma once
// The dBase attribute table of a shapefile, read through shapelib's DBF functions.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class tEsriDbf {
public:
    ~tEsriDbf();
    tEsriDbf(const tEsriDbf &) = delete;
    tEsriDbf &operator=(const tEsriDbf &) = delete;

    // Opens a table read-only; nullptr when the file is missing or not a table.
    static std::unique_ptr<tEsriDbf> Otevri(const QString &soubor);

    // The records the file holds whole: a table cut short keeps those before the cut
    // (its header counts more; see EsriNeuplnostDbf).
    int PocetZaznamu() const;
    int PocetPoli() const;
    // The field name in the table's encoding (see EsriText::Dekoduj), as its values are.
    QString NazevPole(int pole, int kodovani = 0) const;
    bool JeNull(int zaznam, int pole) const;
    // The raw bytes of a value up to the first zero byte (blanks at the ends removed).
    QByteArray Hodnota(int zaznam, int pole) const;

private:
    tEsriDbf(void *handle, int zaznamu) : fHandle(handle), fZaznamu(zaznamu) {}
    void *fHandle;
    int fZaznamu;
};

// Why the attribute table beside a ".shp" (or the ".dbf" itself) is cut short: its header
// counts more records than the file holds, or the header itself is cut. Empty when the
// table is whole or there is none.
QString EsriNeuplnostDbf(const QString &soubor);

// What a shapefile set lacks or holds that changes how its ".shp" is shown, one line each:
// a missing attribute table, and a ".prj" that gives the coordinates in geographic degrees,
// which the underlay takes as plan metres as they stand. Empty when there is nothing to say.
QStringList EsriZpravyOSade(const QString &shpSoubor);

// The encoding of a shapefile set's attribute texts as the set itself names it: its ".cpg"
// file first, else the language byte of its ".dbf". kDbfKodovaniUtf8 or kDbfKodovani1250
// (EsriShp.h); -1 when the set names none or one the program does not read.
int EsriKodovaniSady(const QString &shpSoubor);

namespace EsriText {
// The bytes of a value as text in the table's encoding: code 1 UTF-8 (a character cut at
// the end of the bytes is left out), any other code Windows-1250.
QString Dekoduj(const QByteArray &bajty, int kodovani);
// The longest prefix of a UTF-8 text that holds whole characters only and at most maxBajtu bytes.
QByteArray Utf8CeleZnaky(const QByteArray &utf8, int maxBajtu);
// The bytes a text is stored as in a table of the encoding (0 Windows-1250, 1 UTF-8, 2
// Windows-1250 without diacritics), at most maxBajtu of them and whole characters only.
QByteArray Koduj(const QString &text, int kodovani, int maxBajtu);
}  // namespace EsriText
