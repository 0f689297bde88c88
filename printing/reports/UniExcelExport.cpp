/*
 * Collects a table in memory and turns it into an .xlsx workbook through libxlsxwriter when the
 * export is closed. Pripoj resets the table and writes the heading; the calls that follow only
 * change stored rows, widths, breaks and pictures, so single cells can be filled in any order.
 * Odpoj picks the target, either the named file or a temporary one that is then opened on the
 * desktop, and Zapis writes it. Zapis finishes by rewriting the sheet's numbers in a shorter form,
 * which needs the closed file.
 */
#include "printing/reports/UniExcelExport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QUrl>
#include <cmath>
#include <map>
#include <xlsxwriter.h>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/NavrhSouboru.h"
#include "core/UNIZpravy.h"
#include "core/UNISoubory.h"
#include "core/NahradSouborZCesty.h"
#include "printing/reports/ZipBalik.h"

namespace {

// The function that opens a finished workbook, shared by all exports of the program. As a local
// static it is created on first use, so it can be replaced before any export has run. A false
// result makes Odpoj offer to save the workbook elsewhere.
tExcelExport::tOtevirac &Otevirac() {
    static tExcelExport::tOtevirac o = [](const QString &soubor) { return UNI::OtevriDokument(soubor); };
    return o;
}

// No program took the workbook: where it lies, and a copy where the user wants it.
void NabidniUlozeni(const QString &soubor, const QString &souborProjektu) {
    const int odpoved = UNI::DotazAnoNeStorno(
        QStringLiteral("Tabulku se nepodařilo otevřít: v počítači není program, který otevírá sešity (.xlsx).\n"
                       "Tabulka je uložena v souboru \"%1\".\n\nChcete ji uložit jinam?")
            .arg(QDir::toNativeSeparators(soubor)));
    // Any answer but 1 leaves the workbook where the message said it is.
    if (odpoved != 1) return;
    QString cil = souborProjektu.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                                 .filePath(QStringLiteral("Tabulka.xlsx"))
                                           : NavrhSouboru(souborProjektu, QStringLiteral("xlsx"));
    if (!Dialogy::Aktualni().UlozitJako(QStringLiteral("Uložit tabulku"), QStringLiteral("Sešit (*.xlsx)"), cil)) return;
    // The extension is added before the comparison below, so that both paths are compared in their
    // final form. A name with another suffix is kept as it stands.
    if (QFileInfo(cil).suffix().isEmpty()) cil += QStringLiteral(".xlsx");
    // Choosing the temporary workbook itself needs no copy.
    if (QFileInfo(cil).absoluteFilePath() == QFileInfo(soubor).absoluteFilePath()) return;
    UNI::NahradSouborBezpecneZCesty(cil, [&](const QString &docasny) {
        // QFile::copy refuses to write over an existing file, so whatever stands under the
        // temporary name has to go first.
        QFile::remove(docasny);
        if (!QFile::copy(soubor, docasny))
            throw ExHortana(QStringLiteral("Tabulku nelze uložit do souboru \"%1\".").arg(QDir::toNativeSeparators(cil)));
    }, false);
}

// An Excel colour value (red in the low byte) as red-green-blue.
uint32_t ExcelNaRgb(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// The characters of a number as the sheet shows it, without making its text.
int DelkaCisla(double d) {
    // Whole numbers are counted by dividing by ten: -250 starts at 2 for the sign and one digit,
    // then 250 and 25 add one each, which makes 4. Other numbers go through QString::number with
    // its six significant digits, so 1234.5678 counts as "1234.57", 7 characters.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        int n = d < 0 ? 2 : 1;
        for (double a = std::fabs(d); a >= 10; a /= 10) ++n;
        return n;
    }
    return int(QString::number(d).size());
}

// The UTF-8 bytes of a text, zero-terminated, in a buffer that every cell reuses.
const char *Utf8(QStringView t, QStringEncoder &kodovac, std::string &buf) {
    // One UTF-16 unit takes at most three bytes in UTF-8, and a surrogate pair takes four for its
    // two units, so this size is enough with the terminator. The returned pointer holds only until
    // the next call with the same buffer.
    buf.resize(size_t(t.size()) * 3 + 1);
    char *konec = kodovac.appendToBuffer(buf.data(), t);
    *konec = 0;
    return buf.data();
}

// The letters are compared in upper case, which the constructor sees to. The blank that pads a
// short type string means a column that is not text.
bool JeTextovySloupec(QChar typ) { return typ == u'C' || typ == u'T'; }

// The text a cell shows, for the widths.
int DelkaTextu(const QString &t) {
    // A text of several lines is as wide as its longest line: lines of 3 and 5 characters count as
    // 5.
    if (!t.contains(u'\n')) return int(t.size());
    int nej = 0;
    for (const auto &radek : QStringView(t).split(u'\n')) nej = std::max(nej, int(radek.size()));
    return nej;
}

// Returns one shared format for each distinct look, found by a key made of the raw bytes of the
// properties. Without the sharing, every coloured or bordered cell would add a format to the
// workbook. The formats belong to the workbook and are freed with it, so the cache must not be
// used after the workbook is closed.
lxw_format *Format(lxw_workbook *wb, std::map<QByteArray, lxw_format *> &cache, bool text, bool maBarvu,
                   uint32_t barva, bool tucne, int32_t zarovnani, const void *okraje, size_t velikostOkraju) {
    QByteArray klic;
    klic.append(char(text)).append(char(maBarvu)).append(reinterpret_cast<const char *>(&barva), 4);
    klic.append(char(tucne)).append(reinterpret_cast<const char *>(&zarovnani), 4);
    klic.append(static_cast<const char *>(okraje), qsizetype(velikostOkraju));
    auto it = cache.find(klic);
    if (it != cache.end()) return it->second;
    lxw_format *f = workbook_add_format(wb);
    // The "@" number format marks a cell as text, so a code with leading zeros typed there later
    // stays as typed.
    if (text) format_set_num_format(f, "@");
    if (maBarvu) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, lxw_color_t(barva));
    }
    if (tucne) format_set_bold(f);
    if (zarovnani == tExcelExport::kNaStred) format_set_align(f, LXW_ALIGN_CENTER);
    else if (zarovnani == tExcelExport::kVpravo) format_set_align(f, LXW_ALIGN_RIGHT);
    cache.emplace(klic, f);
    return f;
}

// The result is never 0, and Zapis relies on that: a style of 0 there means a side without a
// border.
uint8_t Styl(int32_t tloustka) { return tloustka == tExcelExport::kStredni ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN; }


// The numbers of a sheet's cells in their shortest form. libxlsxwriter writes every number
// with 16 significant digits, so a value rounded to what the list shows (8.96, -742187.104)
// lands in the file as 8.960000000000001 and -742187.1040000001: the same double, yet a
// viewer or a script that shows the stored text shows the noise. Each number is written
// again as the shortest text that reads back as the very same value; texts, shared-string
// indexes and formulas stay as they are.
QByteArray KratkaCislaListu(const QByteArray &xml) {
    QByteArray vystup;
    vystup.reserve(xml.size());
    qsizetype i = 0;
    for (;;) {
        // The blank in the searched text keeps the col and cols tags from matching.
        const qsizetype c = xml.indexOf("<c ", i);
        if (c < 0) break;
        const qsizetype konecZnacky = xml.indexOf('>', c);
        if (konecZnacky < 0) break;
        const QByteArrayView znacka(xml.constData() + c, konecZnacky - c);
        const qsizetype t = znacka.indexOf(QByteArrayView(" t=\""));
        // A cell is numeric when it has no t attribute or has t="n"; a tag that closes itself has
        // no value to shorten. A formula with a numeric result has no t either, so its stored
        // result is shortened too, while the formula text is copied unchanged.
        const bool cislo = !znacka.endsWith('/') && (t < 0 || znacka.sliced(t + 4).startsWith("n\""));
        const qsizetype konecBunky = cislo ? xml.indexOf("</c>", konecZnacky) : -1;
        const qsizetype v = konecBunky > 0 ? xml.indexOf("<v>", konecZnacky) : -1;
        // The value must end inside this cell. Without the comparison with konecBunky, a cell
        // without a value would take the value of a later one.
        const qsizetype konecV = v > 0 && v < konecBunky ? xml.indexOf("</v>", v) : -1;
        if (konecV < 0 || konecV > konecBunky) {
            // Nothing to shorten here: the tag is copied whole and the search goes on behind it,
            // so the loop moves forward and no byte is lost.
            vystup.append(xml.constData() + i, konecZnacky + 1 - i);
            i = konecZnacky + 1;
            continue;
        }
        vystup.append(xml.constData() + i, v + 3 - i);
        const QByteArray text = xml.mid(v + 3, konecV - v - 3);
        bool ok = false;
        const double d = text.toDouble(&ok);
        // Both conversions use the C locale, so the decimal separator stays a point whatever the
        // user's settings. Text that does not read as a finite number goes back byte for byte.
        vystup.append(ok && std::isfinite(d) ? QByteArray::number(d, 'g', QLocale::FloatingPointShortest) : text);
        i = konecV;
    }
    vystup.append(xml.constData() + i, xml.size() - i);
    return vystup;
}

// Reads the whole package into memory, writes a second one beside it with the sheets' numbers
// shortened, and then swaps the files. The original stays in place until the new package has been
// closed.
void ZkratCislaListu(const QString &sesit) {
    const QString chyba = QStringLiteral("Sešit nelze zapsat.");
    auto polozky = ZipBalik::ObsahZipu(sesit, chyba);
    const QString novy = sesit + QStringLiteral(".cisla");
    {
        ZipBalik::tZapisZipu z(novy);
        for (auto &[jmeno, data] : polozky) {
            if (jmeno.startsWith("xl/worksheets/sheet") && jmeno.endsWith(".xml")) data = KratkaCislaListu(data);
            z.Pridej(jmeno.constData(), data, true, true);
        }
        z.Zavri();
    }
    // QFile::rename does not replace an existing file, so the old workbook is removed first.
    QFile::remove(sesit);
    if (!QFile::rename(novy, sesit)) {
        QFile::remove(novy);
        throw ExHortana(chyba);
    }
}

} // namespace

// Returns the previous opener so that the caller can put it back later. An empty function restores
// the desktop's own opener.
tExcelExport::tOtevirac tExcelExport::NastavOtevirac(tOtevirac otevirac) {
    tOtevirac stary = Otevirac();
    Otevirac() = otevirac ? std::move(otevirac) : [](const QString &soubor) { return UNI::OtevriDokument(soubor); };
    return stary;
}

tExcelExport::tExcelExport(const QString &soubor, int32_t pocetPoli, const QString &typyPoli,
                           const tRadekBunek &zahlavi)
    : fSoubor(soubor), fPocetPoli(std::max(0, pocetPoli)), fZahlavi(zahlavi) {
    // Cut or padded to exactly one letter for each column: with four columns, "ct" becomes "CT"
    // followed by two blanks.
    fTypyPoli = typyPoli.left(fPocetPoli).leftJustified(fPocetPoli, u' ').toUpper();
}

// An export still attached is written here. After an explicit Odpoj this does nothing, because
// that call has already cleared fPripojeno.
tExcelExport::~tExcelExport() {
    try {
        Odpoj();
    } catch (...) {
        // A destructor must not throw; callers that care call Odpoj themselves.
    }
}

// Columns and rows count from 1 in this class, while the library counts from 0; Zapis makes the
// shift.
void tExcelExport::KontrolujSloupec(int32_t xx) const {
    if (xx < 1 || xx > kMaxSloupcu)
        throw ExHortana(QStringLiteral("Sloupec %1 leží mimo rozsah listu sešitu (1 až %2).").arg(xx).arg(kMaxSloupcu));
}

void tExcelExport::KontrolujRadek(int32_t yy) const {
    if (yy < 1 || yy > kMaxRadku)
        throw ExHortana(QStringLiteral("Řádek %1 leží mimo rozsah listu sešitu (1 až %2).").arg(yy).arg(kMaxRadku));
}

QString tExcelExport::NazevSloupce(int32_t xx) {
    if (xx < 1 || xx > kMaxSloupcu)
        throw ExHortana(QStringLiteral("Sloupec %1 leží mimo rozsah listu sešitu (1 až %2).").arg(xx).arg(kMaxSloupcu));
    QString jmeno;
    // The letters have no zero, hence the xx - 1 in both the remainder and the division. For 28,
    // 27 % 26 = 1 gives B, then 27 / 26 = 1 gives A in front of it, so AB; 26 gives Z alone.
    while (xx > 0) {
        const int zbytek = (xx - 1) % 26;
        jmeno.prepend(QChar(u'A' + zbytek));
        xx = (xx - 1) / 26;
    }
    return jmeno;
}

QString tExcelExport::GetCellName(int32_t xx, int32_t yy, bool abs) const {
    const QString sloupec = NazevSloupce(xx);
    const QString radek = QString::number(Radek(yy));
    return abs ? QStringLiteral("$%1$%2").arg(sloupec, radek) : sloupec + radek;
}

// Encodes the picture as PNG at once, so the caller's image is not needed later. The wanted size
// is kept as a scale: 400 pixels shown as 100 give 0.25. An empty picture or a size that is not
// positive is skipped without an error.
void tExcelExport::VlozObrazek(int32_t xx, int32_t yy, const QImage &obrazek, double sirkaPx, double vyskaPx) {
    if (obrazek.isNull() || sirkaPx <= 0 || vyskaPx <= 0) return;
    yy = Radek(yy);
    KontrolujSloupec(xx);
    KontrolujRadek(yy);
    tObrazek o{xx, yy, {}, sirkaPx / obrazek.width(), vyskaPx / obrazek.height()};
    QBuffer b(&o.png);
    b.open(QIODevice::WriteOnly);
    if (!obrazek.save(&b, "PNG")) throw ExHortana(QStringLiteral("Obrázek nelze uložit do sešitu."));
    fObrazky.push_back(std::move(o));
}

// Breaks are kept in rising order without duplicates: after a break before row 20, calls for 20 or
// 15 change nothing. Row 1 is ignored, as no page can end before it.
void tExcelExport::ZlomStranyPred(int32_t yy) {
    KontrolujRadek(yy);
    if (yy > 1 && (fZlomyStran.empty() || fZlomyStran.back() < yy)) fZlomyStran.push_back(yy);
}

// The tallest request wins, whatever the order of the calls: 15, 30 and 20 leave 30.
void tExcelExport::NastavVyskuRadku(int32_t yy, double body) {
    KontrolujRadek(yy);
    if (size_t(yy) > fRadky.size()) fRadky.resize(size_t(yy));
    auto &r = fRadky[size_t(yy) - 1];
    r.vyska = std::max(r.vyska, std::min(body, 409.0));  // the tallest row a sheet allows
}

// Rows and cells grow on demand, so rows may differ in length. Growing can move them in memory, so
// a returned reference must not be kept across another call.
tExcelExport::tBunka &tExcelExport::Bunka(int32_t xx, int32_t yy) {
    KontrolujSloupec(xx);
    KontrolujRadek(yy);
    if (size_t(yy) > fRadky.size()) fRadky.resize(size_t(yy));
    auto &r = fRadky[size_t(yy) - 1];
    if (size_t(xx) > r.bunky.size()) r.bunky.resize(size_t(xx));
    return r.bunky[size_t(xx) - 1];
}

// Starts a new table. Widths, alignments and auto-fit requests made earlier are dropped, so they
// have to be set after this call; pictures and page breaks are not touched.
void tExcelExport::Pripoj() {
    fRadky.clear();
    fSirky.assign(size_t(fPocetPoli), 0.0);
    fZarovnani.assign(size_t(fPocetPoli), 0);
    fAutoSirky.clear();
    fAktY = 1;
    fPripojeno = true;
    // A heading made of the single integer 1 is a signal, not a title: no heading row is written
    // and Zapis does not freeze the first row. An empty heading writes no row either, but the
    // first row is still frozen.
    const bool jednicka = fZahlavi.size() == 1 && fZahlavi[0].typeId() == QMetaType::Int && fZahlavi[0].toInt() == 1;
    fBezZahlavi = jednicka;
    if (fZahlavi.size() >= 2 || (fZahlavi.size() == 1 && !jednicka)) {
        tRadekBunek hlavicka(fZahlavi.begin(), fZahlavi.begin() + std::min<size_t>(fZahlavi.size(), size_t(fPocetPoli)));
        // This colour has red in the low byte, so 0x00FFFF is stored as 0xFFFF00, yellow.
        ZapisRadek(std::move(hlavicka), true, 0x00FFFF);
    }
}

// Fills the row at fAktY and moves on to the next. Values beyond the declared columns are dropped
// and missing ones empty their cells, while borders, and a fill when no colour is given, stay from
// earlier calls.
void tExcelExport::ZapisRadek(tRadekBunek bunky, bool nastavitBarvu, uint32_t barva) {
    KontrolujRadek(fAktY);
    const size_t n = std::min(bunky.size(), size_t(fPocetPoli));
    if (fPocetPoli > 0) Bunka(fPocetPoli, fAktY);  // the row spans every column
    auto &r = fRadky[size_t(fAktY) - 1];
    for (size_t i = 0; i < size_t(fPocetPoli); ++i) {
        auto &b = r.bunky[i];
        if (i < n)
            b.hodnota = std::move(bunky[i]);
        else
            b.hodnota.clear();
        if (nastavitBarvu) {
            b.maBarvu = true;
            b.barva = ExcelNaRgb(barva);
        }
    }
    ++fAktY;
}

// Marks the row that the next ZapisRadek will fill, so it has to be called before it.
void tExcelExport::RadekTucne() {
    KontrolujRadek(fAktY);
    if (size_t(fAktY) > fRadky.size()) fRadky.resize(size_t(fAktY));
    fRadky[size_t(fAktY) - 1].tucne = true;
}

void tExcelExport::ZapisBunku(int32_t xx, int32_t yy, const QVariant &hodnota, TAlphaColor barvaBunky) {
    auto &b = Bunka(xx, Radek(yy));
    b.hodnota = hodnota;
    // Zero means no colour and keeps an earlier fill, whereas opaque black, 0xFF000000, is not
    // zero and does fill. Unlike in ZapisRadek, red and blue are not swapped.
    if (barvaBunky != 0) {
        b.maBarvu = true;
        b.barva = barvaBunky & 0xFFFFFF;
    }
}

void tExcelExport::OhranicBunku(int32_t xx, int32_t yy, TAlphaColor barvaRamecku, bool nahore, bool dole, bool vlevo,
                                bool vpravo, int32_t tloustka) {
    if (barvaRamecku == 0) return;
    auto &b = Bunka(xx, Radek(yy));
    if (!b.okraje) b.okraje = std::make_unique<std::array<tOkraj, 4>>();
    // The order left, right, top, bottom must match the tables of border functions in Zapis. A
    // side passed as false keeps the border an earlier call gave it.
    const bool strany[4] = {vlevo, vpravo, nahore, dole};
    for (int i = 0; i < 4; ++i) {
        if (!strany[i]) continue;
        (*b.okraje)[size_t(i)].zapnuto = true;
        (*b.okraje)[size_t(i)].barva = barvaRamecku & 0xFFFFFF;
        (*b.okraje)[size_t(i)].tloustka = tloustka;
    }
}

// Only records the range; the widths are worked out in Zapis, once all the texts are known.
void tExcelExport::AutoSirkySloupcu(int32_t od, int32_t doSloupce) {
    if (doSloupce < od) return;
    KontrolujSloupec(od);
    KontrolujSloupec(doSloupce);
    fAutoSirky.emplace_back(od, doSloupce);
}

void tExcelExport::NastavSirkuSloupcu(int32_t od, int32_t doSloupce, double sirka) {
    if (doSloupce < od) return;
    KontrolujSloupec(od);
    KontrolujSloupec(doSloupce);
    if (size_t(doSloupce) > fSirky.size()) fSirky.resize(size_t(doSloupce), 0.0);
    // A width of 0 stands for the default one, both in Zapis and in DejSirkuSloupce.
    for (int32_t i = od; i <= doSloupce; ++i) fSirky[size_t(i) - 1] = std::clamp(sirka, 0.0, 255.0);
}

void tExcelExport::NastavZarovnaniSloupcu(int32_t od, int32_t doSloupce, int32_t zarovnani) {
    if (doSloupce < od) return;
    KontrolujSloupec(od);
    KontrolujSloupec(doSloupce);
    if (size_t(doSloupce) > fZarovnani.size()) fZarovnani.resize(size_t(doSloupce), 0);
    for (int32_t i = od; i <= doSloupce; ++i) fZarovnani[size_t(i) - 1] = zarovnani;
}

// Knows only widths set by NastavSirkuSloupcu. A column waiting for auto-fit reports its set or
// default width, since its texts are not measured until Zapis.
double tExcelExport::DejSirkuSloupce(int32_t sloupec) const {
    KontrolujSloupec(sloupec);
    if (size_t(sloupec) <= fSirky.size() && fSirky[size_t(sloupec) - 1] > 0) return fSirky[size_t(sloupec) - 1];
    return LXW_DEF_COL_WIDTH;
}

double tExcelExport::DejMaxSirkuSloupce(int32_t od, int32_t doSloupce) const {
    double nej = 0;
    for (int32_t i = od; i <= doSloupce; ++i) nej = std::max(nej, DejSirkuSloupce(i));
    return nej;
}

void tExcelExport::Odpoj() {
    if (!fPripojeno) return;
    // Cleared before the writing, so that the destructor does not try again after an export that
    // threw.
    fPripojeno = false;
    if (fPriZavreniAutoSirkySloupcu && fPocetPoli > 0) fAutoSirky.emplace_back(1, fPocetPoli);
    if (!fSoubor.isEmpty()) {
        // The workbook is written beside the target and then takes its place, so a failed
        // export never spoils a workbook saved before. The library writes the file itself,
        // straight at the temporary name: no second copy of the bytes.
        UNI::NahradSouborBezpecneZCesty(fSoubor, [this](const QString &docasny) { Zapis(docasny); }, false);
    } else {
        // Each opened workbook gets a name of its own, so an earlier one still open in the
        // spreadsheet program is never overwritten.
        QTemporaryFile docasny(QDir::tempPath() + QStringLiteral("/Hortana-XXXXXX.xlsx"));
        // The object serves only to reserve a unique name. The file must outlast it, because the
        // spreadsheet program reads it afterwards.
        docasny.setAutoRemove(false);
        if (!docasny.open())
            throw ExHortana(QStringLiteral("Dočasný soubor nelze vytvořit (%1).").arg(docasny.errorString()));
        fDocasnySoubor = docasny.fileName();
        docasny.close();
        Zapis(fDocasnySoubor);
        if (!Otevirac()(fDocasnySoubor)) NabidniUlozeni(fDocasnySoubor, SouborProjektu);
    }
}

// Writes the stored rows in one pass, measuring the texts on the way, and then sets columns,
// pictures and page breaks. The error branches close the workbook, which also frees it, before
// they delete the partial file and throw.
void tExcelExport::Zapis(const QString &cil) {
    const QByteArray jmeno = QFile::encodeName(cil);
    lxw_workbook *wb = workbook_new(jmeno.constData());
    if (!wb) throw ExHortana(QStringLiteral("Sešit \"%1\" nelze vytvořit.").arg(cil));
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    std::map<QByteArray, lxw_format *> formaty;
    size_t pocetSloupcu = size_t(fPocetPoli);
    // ZapisBunku can reach to the right of the declared columns, so the widest row sets the size
    // of the tables below.
    for (const auto &r : fRadky) pocetSloupcu = std::max(pocetSloupcu, r.bunky.size());
    std::vector<int> delky(pocetSloupcu, 0);
    // Column kinds and alignments looked up once, not per cell.
    std::vector<QChar> typy(pocetSloupcu, QChar(u' '));
    std::vector<int32_t> zarovnaniSloupcu(pocetSloupcu, 0);
    for (size_t x = 0; x < pocetSloupcu; ++x) {
        if (x < size_t(fTypyPoli.size())) typy[x] = fTypyPoli[qsizetype(x)];
        if (x < fZarovnani.size()) zarovnaniSloupcu[x] = fZarovnani[x];
    }
    const auto typ = [&](size_t sloupec) { return typy[sloupec]; };
    const auto zarovnani = [&](size_t sloupec) { return zarovnaniSloupcu[sloupec]; };
    QStringEncoder kodovac(QStringEncoder::Utf8);
    std::string utf8;

    // Its raw bytes become part of the format key, so it must hold no padding: four style bytes
    // and four 32-bit colours make 20 bytes. Unused sides stay zero, so equal borders give equal
    // keys.
    struct tOkrajeKlic {
        uint8_t styl[4];
        uint32_t barva[4];
    };
    lxw_format *textovy = nullptr;
    for (size_t y = 0; y < fRadky.size(); ++y) {
        const auto &r = fRadky[y];
        if (r.tucne) {
            lxw_format *f = Format(wb, formaty, false, false, 0, true, 0, "", 0);
            worksheet_set_row(ws, lxw_row_t(y), r.vyska > 0 ? r.vyska : LXW_DEF_ROW_HEIGHT, f);
        } else if (r.vyska > 0) {
            worksheet_set_row(ws, lxw_row_t(y), r.vyska, nullptr);
        }
        for (size_t x = 0; x < r.bunky.size(); ++x) {
            const auto &b = r.bunky[x];
            const bool text = JeTextovySloupec(typ(x));
            tOkrajeKlic ok{};
            bool maOkraje = false;
            for (int i = 0; b.okraje && i < 4; ++i) {
                const tOkraj &o = (*b.okraje)[size_t(i)];
                if (!o.zapnuto) continue;
                ok.styl[i] = Styl(o.tloustka);
                ok.barva[i] = o.barva;
                maOkraje = true;
            }
            // A cell's own format stands in place of those of its row and column and does not add
            // to them, so the row's bold and the column's alignment have to be merged in here.
            const bool zvlastni = b.maBarvu || b.tucne || r.tucne || maOkraje || zarovnani(x) != 0;
            lxw_format *f = nullptr;
            if (text && !zvlastni) {
                // The plain text format of a column, looked up once.
                if (!textovy) textovy = Format(wb, formaty, true, false, 0, false, 0, "", 0);
                f = textovy;
            } else if (zvlastni) {
                f = Format(wb, formaty, text, b.maBarvu, b.barva, b.tucne || r.tucne, zarovnani(x), &ok,
                           maOkraje ? sizeof ok : 0);
                // The format may come from the cache with its borders already set. Since they are
                // part of the key, this only repeats the same values.
                if (maOkraje) {
                    void (*strany[4])(lxw_format *, uint8_t) = {format_set_left, format_set_right, format_set_top,
                                                                 format_set_bottom};
                    void (*barvy[4])(lxw_format *, lxw_color_t) = {format_set_left_color, format_set_right_color,
                                                                    format_set_top_color, format_set_bottom_color};
                    for (int i = 0; i < 4; ++i) {
                        if (!ok.styl[i]) continue;
                        strany[i](f, ok.styl[i]);
                        barvy[i](f, lxw_color_t(ok.barva[i]));
                    }
                }
            }
            const lxw_row_t row = lxw_row_t(y);
            const lxw_col_t col = lxw_col_t(x);
            const QVariant &v = b.hodnota;
            lxw_error chyba = LXW_NO_ERROR;
            if (!v.isValid() || v.isNull()) {
                // An empty cell is written only when it has a look to carry.
                if (f) chyba = worksheet_write_blank(ws, row, col, f);
            } else {
                // The type of the value decides, not that of the column: a number in a text column
                // is still stored as a number.
                switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::ULongLong:
                case QMetaType::Double:
                case QMetaType::Float:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Bool: {
                    // Sheets hold numbers as doubles, so integers beyond 2^53 may be rounded; a
                    // Bool becomes 1 or 0.
                    const double d = v.toDouble();
                    chyba = worksheet_write_number(ws, row, col, d, f);
                    delky[x] = std::max(delky[x], DelkaCisla(d));
                    break;
                }
                default: {
                    // The id of this type is known only at run time, so it cannot be a case label.
                    if (v.metaType() == QMetaType::fromType<tVzorec>()) {
                        const tVzorec vz = v.value<tVzorec>();
                        chyba = worksheet_write_formula_num(ws, row, col, Utf8(vz.vzorec, kodovac, utf8), f, vz.vysledek);
                        delky[x] = std::max(delky[x], DelkaCisla(vz.vysledek));
                        break;
                    }
                    // A text is text, even one that starts with "=" (a note, a mark): formulas
                    // come only as tVzorec, each with its result.
                    const QString t = v.toString();
                    chyba = worksheet_write_string(ws, row, col, Utf8(t, kodovac, utf8), f);
                    delky[x] = std::max(delky[x], DelkaTextu(t));
                }
                }
            }
            // One refused cell ends the export, for example a text over the sheet's limit of
            // 32,767 characters. The message gives the address as the sheet shows it: x = 1 and y
            // = 4 make B5.
            if (chyba != LXW_NO_ERROR) {
                workbook_close(wb);
                QFile::remove(cil);
                throw ExHortana(QStringLiteral("Do sešitu nelze zapsat buňku %1 (%2).")
                                    .arg(NazevSloupce(int32_t(x) + 1) + QString::number(y + 1),
                                         QString::fromUtf8(lxw_strerror(chyba))));
            }
        }
    }

    // Column formats and widths: an auto-fit column takes the width of its longest text.
    std::vector<double> sirky(pocetSloupcu, 0.0);
    for (size_t x = 0; x < pocetSloupcu; ++x)
        if (x < fSirky.size()) sirky[x] = fSirky[x];
    // Runs after the fixed widths and so overrides them. Twenty characters give 20 * 1.1 + 1 = 23,
    // an empty column gets 2, and a range reaching past the last column is cut.
    for (const auto &[od, doS] : fAutoSirky)
        for (int32_t x = od; x <= doS && size_t(x) <= pocetSloupcu; ++x)
            sirky[size_t(x) - 1] = std::min(255.0, std::max(2.0, delky[size_t(x) - 1] * 1.1 + 1.0));
    for (size_t x = 0; x < pocetSloupcu; ++x) {
        const bool text = JeTextovySloupec(typ(x));
        // The column format also covers the rows below the table, so entries added there later
        // keep the text type and the alignment.
        lxw_format *f = text || zarovnani(x) ? Format(wb, formaty, text, false, 0, false, zarovnani(x), "", 0) : nullptr;
        if (f || sirky[x] > 0)
            worksheet_set_column(ws, lxw_col_t(x), lxw_col_t(x), sirky[x] > 0 ? sirky[x] : LXW_DEF_COL_WIDTH, f);
    }
    // The pictures' bytes stay with the export until the workbook is closed.
    for (const tObrazek &o : fObrazky) {
        lxw_image_options volby{};
        volby.x_scale = o.meritkoX;
        volby.y_scale = o.meritkoY;
        // The picture moves with its cell but keeps its size when rows or columns are resized.
        volby.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
        const lxw_error e = worksheet_insert_image_buffer_opt(ws, lxw_row_t(o.yy - 1), lxw_col_t(o.xx - 1),
                                                              reinterpret_cast<const unsigned char *>(o.png.constData()),
                                                              size_t(o.png.size()), &volby);
        if (e != LXW_NO_ERROR) {
            workbook_close(wb);
            QFile::remove(cil);
            throw ExHortana(QStringLiteral("Do sešitu nelze vložit obrázek (%1).").arg(QString::fromUtf8(lxw_strerror(e))));
        }
    }
    std::vector<lxw_row_t> zlomy;
    // A break before row 21 is 20 for the library. A break before row 1 would give 0 and end the
    // list early, which is why ZlomStranyPred leaves it out.
    for (const int32_t y : fZlomyStran) zlomy.push_back(lxw_row_t(y - 1));
    zlomy.push_back(0);  // the end of the list
    // The library takes at most 1023 page breaks, as the sheet itself does.
    if (zlomy.size() > 1024) {
        // Keeps the first 1023 breaks and puts the closing zero back; later ones are dropped.
        zlomy.resize(1023);
        zlomy.push_back(0);
    }
    if (zlomy.size() > 1) worksheet_set_h_pagebreaks(ws, zlomy.data());
    // A header row stays in view and heads every printed page; a table without one (a report
    // laid out page by page) keeps its first row where it is.
    if (!fBezZahlavi) {
        worksheet_freeze_panes(ws, 1, 0);
        worksheet_repeat_rows(ws, 0, 0);
    }
    // The file is assembled only here, so a full disk or a locked target shows up now. The call
    // frees the workbook even when it fails.
    const lxw_error chyba = workbook_close(wb);
    if (chyba != LXW_NO_ERROR) {
        QFile::remove(cil);
        throw ExHortana(QStringLiteral("Sešit \"%1\" nelze uložit (%2).").arg(cil, QString::fromUtf8(lxw_strerror(chyba))));
    }
    try {
        // Works on the finished package, so it has to follow the close. If it fails, the workbook
        // is removed and the export counts as failed.
        ZkratCislaListu(cil);
    } catch (...) {
        QFile::remove(cil);
        throw;
    }
}
