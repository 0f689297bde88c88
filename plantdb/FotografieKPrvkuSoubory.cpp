/*
 * Keeps a list of photo items and the JPEG files in a folder in step. Adding settles on a number,
 * writes the file and only then appends the item; an error on the way removes the file again. A
 * photo given as a file is decoded and passes through the same path as a picture. Removal drops
 * the item first and touches the disk last, and only for a bare file name.
 */
#include "plantdb/FotografieKPrvkuSoubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "canvas/obrazky/JpgSupp.h"
#include "canvas/obrazky/JpgZapis.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "plantdb/FotografieKPrvkuUtil.h"

namespace FotografieKPrvku {

bool JeProstyNazevSouboru(const QString &aNazev) {
    if (aNazev.isEmpty() || aNazev == QLatin1String(".") || aNazev == QLatin1String("..")) return false;
    for (const QChar c : aNazev)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0) return false;
    return true;
}

int32_t DejVolneCisloSouboru(const tFotografieKPrvkuSeznam &s) {
    if (s.Count() == 0) return 1;
    std::vector<int32_t> cisla;
    cisla.reserve(size_t(s.Count()));
    for (int i = 0; i < s.Count(); ++i) cisla.push_back(s[i].CisloSouboru);
    std::sort(cisla.begin(), cisla.end());
    // In the sorted numbers, position i should hold i + 1. For 1, 2, 4 the third entry is 4
    // instead of 3, so 3 is returned; for 1, 2, 3 the loop finds no gap and the result is 4.
    for (size_t i = 0; i < cisla.size(); ++i)
        if (cisla[i] != int32_t(i + 1)) return int32_t(i + 1);
    return cisla.back() + 1;
}

void UlozJakoJpg(const QString &aNazevSouboruVcetneCesty, const QImage &aFoto, const QByteArray &aExifApp1) {
    // The picture is encoded in memory before the replace begins, so the writer only has finished
    // bytes to store.
    const QByteArray jpeg = JpgZapis::Koduj(aFoto, 85, aExifApp1);
    UNI::NahradSouborBezpecne(
        aNazevSouboruVcetneCesty, [&jpeg](TStream &st) { st.WriteBuffer(jpeg.constData(), jpeg.size()); }, false);
}

void PridejAUlozFotku(tFotografieKPrvkuSeznam &s, const QString &aSlozka, const QImage &aFoto, const QString &aPopis,
                      double aDatum, const QByteArray &aExifApp1) {
    if (aFoto.isNull() || aFoto.width() <= 0 || aFoto.height() <= 0)
        throw ExHortana(QStringLiteral("Ukládání fotografie se nepodařilo - fotografie je prázdná."));
    QString slozka = aSlozka.trimmed();
    while (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
    if (!QDir().mkpath(slozka))
        throw ExHortana(QStringLiteral("Nepodařilo se vytvořit složku \"%1\".").arg(QDir::toNativeSeparators(slozka)));
    const QDir dir(slozka);
    int32_t cislo = DejVolneCisloSouboru(s);
    QString nazev = tFotografieKPrvku::SestavNazevSouboru(s.PrefixNazvu, cislo);
    // Another element's photo may already hold the proposed name: the first name without a
    // file is taken, so no photo is ever overwritten.
    while (QFileInfo::exists(dir.filePath(nazev))) {
        // The number grows with each taken name, so this limit is what ends the search in a full
        // folder.
        if (cislo >= 999999)
            throw ExHortana(QStringLiteral("Ukládání fotografie se nepodařilo - nebylo nalezeno volné číslo souboru."));
        ++cislo;
        nazev = tFotografieKPrvku::SestavNazevSouboru(s.PrefixNazvu, cislo);
    }
    const QString cesta = dir.filePath(nazev);
    try {
        UlozJakoJpg(cesta, aFoto, aExifApp1);
        auto p = std::make_unique<tFotografieKPrvku>();
        p->CisloSouboru = cislo;
        p->Datum = aDatum;
        p->Popis = aPopis.trimmed();
        p->NazevSouboru = nazev;
        s.Add(std::move(p));
    } catch (...) {
        // No file had this name when it was checked above, so the cleanup removes what this call
        // wrote and not an older photo. The error then goes on to the caller.
        QFile::remove(cesta);
        throw;
    }
}

void PridejAUlozFotku(tFotografieKPrvkuSeznam &s, const QString &aSlozka, const QString &aSouborSFotkou,
                      const QString &aPopis, double aDatum) {
    QFile f(aSouborSFotkou);
    QByteArray data;
    // A file that cannot be opened leaves the data empty and the picture null, which the picture
    // overload refuses with its exception before it creates a folder.
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    QImage foto;
    QByteArray exif;
    if (!data.isEmpty()) {
        int sirka = 0, vyska = 0;
        foto = JpgSupp::NactiJpgZBajtu(reinterpret_cast<const unsigned char *>(data.constData()), data.size(), 0, 0,
                                       sirka, vyska);
        exif = JpgZapis::ExifBlok(data);
        // The pixels are upright now: a kept orientation would turn them a second time.
        if (!exif.isEmpty()) JpgZapis::NastavOrientaci(exif, 1);
    }
    PridejAUlozFotku(s, aSlozka, foto, aPopis, aDatum, exif);
}

void Odstran(tFotografieKPrvkuSeznam &s, int Poradi) {
    if (Poradi < 0 || Poradi >= s.Count()) return;
    // The list has no way to take out a single item, so it is refilled from copies. Pointers and
    // references to its items are invalid afterwards, including those to the items that stay.
    std::vector<tFotografieKPrvku> zbyle;
    zbyle.reserve(size_t(s.Count()));
    for (int i = 0; i < s.Count(); ++i)
        if (i != Poradi) zbyle.push_back(s[i]);
    const QString prefix = s.PrefixNazvu;
    s.Clear();
    for (const auto &p : zbyle) s.Add(std::make_unique<tFotografieKPrvku>(p));
    s.PrefixNazvu = prefix;
}

void OdstranAVymazFotku(tFotografieKPrvkuSeznam &s, int Poradi, const QString &aSlozka, bool aOdstranitSoubor) {
    if (Poradi < 0 || Poradi >= s.Count()) return;
    // The name is copied first, because Odstran destroys the item that holds it.
    const QString nazev = s[Poradi].NazevSouboru;
    Odstran(s, Poradi);
    if (!aOdstranitSoubor || !JeProstyNazevSouboru(nazev)) return;
    const QString cesta = QDir(aSlozka).filePath(nazev);
    if (QFileInfo(cesta).isFile()) QFile::remove(cesta);
}

} // namespace FotografieKPrvku
