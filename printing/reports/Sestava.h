#pragma once
// Our band-report layer (in place of a report designer's engine): a user data set fed by
// callbacks, plain-text variables, and bands (title with children, column header on every
// page, group header and footer with sums, master data with children, summary, page footer
// with the page count). The report is laid out once into pages in millimetres and then
// painted with QPainter on any paged device (PDF writer, printer, preview) or exported as
// CSV, HTML, text or a workbook, all from the same laid-out pages.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A user data set: the rows come from the program's own list.
struct tDatovaSada {
    int RangeEndCount = 0;
    // The value of a field in a row; an invalid value leaves the field unset.
    std::function<QVariant(int recNo, const QString &pole)> Hodnota;
};

class tSestava;

// What a band's texts see while the report is laid out.
struct tKontextSestavy {
    const tSestava *Sestava = nullptr;
    // The data set of the sub-report being laid out; the report's own when none.
    const tDatovaSada *Sada = nullptr;
    int RecNo = -1;
    int Strana = 0;       // filled while painting page footers
    int PocetStran = 0;
    QVariant Pole(const QString &pole) const;
    QString Promenna(const QString &nazev) const;
    // Sums of a field over the current group and over the whole report.
    double SoucetSkupiny(const QString &pole) const;
    double SoucetCelkem(const QString &pole) const;
    const QMap<QString, double> *Skupina = nullptr;
    const QMap<QString, double> *Celkem = nullptr;
};

// The look of an item for one row, where it follows the data: invalid colours keep the item's
// own background, black text and no frame; a font size of 0 keeps the item's.
struct tVzhledPolozky {
    QColor Pozadi, Barva, Ramecek;
    double RamecekMm = 0.2;
    double Pismo = 0;
};

// One memo or picture of a band; positions in millimetres within the band.
struct tPolozkaPasu {
    double X = 0, Y = 0, Sirka = 20, Vyska = 5;
    std::function<QString(const tKontextSestavy &)> Text;
    Qt::Alignment Zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
    bool Tucne = false;
    bool Kurziva = false;
    double Pismo = 10;          // points
    bool Roztahovat = false;    // grows downwards with its wrapped text
    QColor Pozadi;              // invalid: none
    std::function<bool(const tKontextSestavy &)> Viditelna;
    std::function<tVzhledPolozky(const tKontextSestavy &)> Vzhled;
    double OdsazeniTextu = 0;   // mm between the text and the item's left and right edges
    // The value a workbook stores where the printed text only stands for it (a count of 0
    // printed as "-"); none: the text as it prints.
    std::function<QVariant(const tKontextSestavy &)> Hodnota;
};

// A picture placed by the program while a band is prepared.
struct tObrazekPasu {
    double X = 0, Y = 0, Sirka = 0, Vyska = 0;   // mm
    QImage Obrazek;
    double Ramecek = 0.2;                        // frame width, mm
    bool Stin = true;                            // a grey shape 1 mm lower right
};

enum class tDruhPasu { Titulek, ZahlaviSloupcu, ZahlaviSkupiny, Data, PatickaSkupiny, Souhrn, PatickaStranky };

struct tPas;

// A sub-report: a band that runs its own data set with its own column header, data band,
// one group over all its rows (or groups by its own field) with their sums, and summary.
// It is laid out in the place of the band that holds it, always whole: with no rows its
// header and group footer still stand there, the sums 0.
struct tPodsestava {
    tDatovaSada Data;
    QString SkupinaPole;
    QStringList SoucetPoli;
    std::vector<tPas> Pasy;
};

struct tPas {
    tDruhPasu Druh = tDruhPasu::Data;
    QString Jmeno;
    double Vyska = 6;   // mm, the least height
    QColor Pozadi;
    std::vector<tPolozkaPasu> Polozky;
    std::function<bool(const tKontextSestavy &)> Viditelny;
    // Called before the band is laid out for a row: pictures to place and the height they need.
    std::function<void(const tKontextSestavy &, std::vector<tObrazekPasu> &, double &vyska)> Priprav;
    std::vector<tPas> Deti;   // child bands, laid out right after this one
    std::shared_ptr<tPodsestava> Podsestava;  // laid out right after this band, before its children
};

// A band laid out on a page: its place and the texts and pictures it shows.
struct tUmistenaPolozka {
    QRectF Obdelnik;   // mm on the page
    QString Text;
    const tPolozkaPasu *Polozka = nullptr;
    tVzhledPolozky Vzhled;
    QVariant Hodnota;  // the item's value for a workbook, where it has one
};
struct tUmistenyPas {
    const tPas *Pas = nullptr;
    double Y = 0, Vyska = 0;   // mm on the page
    std::vector<tUmistenaPolozka> Polozky;
    std::vector<tObrazekPasu> Obrazky;
};
struct tStranaSestavy {
    std::vector<tUmistenyPas> Pasy;
};

class tSestava {
public:
    tSestava();

    // Page A4 portrait by default; margins in millimetres.
    QPageSize Stranka{QPageSize::A4};
    double OkrajVlevo = 25, OkrajVpravo = 20, OkrajNahore = 10, OkrajDole = 15;
    QString Pismo = QStringLiteral("Arial");

    tDatovaSada Data;
    QMap<QString, QString> Promenne;
    QString SkupinaPole;   // group header and footer follow changes of this field
    // The file of the project the report shows, for the export dialogs to start beside it
    // under its name (a project never saved has only its default name, without a folder).
    QString SouborProjektu;
    QStringList SoucetPoli;  // the fields summed per group and over the report

    std::vector<tPas> Pasy;

    // Lays the report out into pages (again after any change).
    void Priprav();
    const std::vector<tStranaSestavy> &Strany() const { return fStrany; }
    int PocetStran() const { return int(fStrany.size()); }

    // Paints every page on the device (a PDF writer, a printer): new pages between them.
    void Vykresli(QPagedPaintDevice &zarizeni) const;
    void VykresliStranu(QPainter &p, int strana, double pixeluNaMm) const;

    // The exports; each raises the program's error when the file cannot be written.
    void ExportPdf(const QString &soubor) const;
    void ExportCsv(const QString &soubor) const;
    void ExportHtml(const QString &soubor) const;
    void ExportText(const QString &soubor) const;
    void ExportXlsx(const QString &soubor) const;
    // Office documents: a text document (each page a table of its bands, a page break
    // between pages), a spreadsheet (one sheet a page) and rich text (a section a page with
    // the page footer as its footer). Pictures go in as PNG, band and item backgrounds as
    // cell backgrounds, page footers are kept.
    void ExportOdt(const QString &soubor) const;
    void ExportOds(const QString &soubor) const;
    void ExportRtf(const QString &soubor) const;
    // The texts of every laid-out band in order, one row per band, for the exports.
    std::vector<QStringList> RadkyTextu() const;

    // One laid-out band as the office exports write it: its texts with the background each
    // shows, the band's own background, its pictures, and whether it is the page footer. Each
    // text stands in the column of its place on the page (the columns of the bands that lay
    // out the same rows: a sum under the heading of what it sums), empty cells between.
    struct tRadekExportu {
        QStringList Texty;
        std::vector<QVariant> Hodnoty;  // a workbook's values of the cells that have one
        std::vector<QColor> Pozadi;
        QColor PozadiPasu;
        std::vector<QImage> Obrazky;
        bool Paticka = false;
    };
    // Every page's rows, the page footer last on each page.
    std::vector<std::vector<tRadekExportu>> RadkyStran() const;

    double SirkaStrankyMm() const { return Stranka.size(QPageSize::Millimeter).width(); }
    double VyskaStrankyMm() const { return Stranka.size(QPageSize::Millimeter).height(); }

private:
    double VyskaPasu(const tPas &pas, const tKontextSestavy &k, std::vector<tUmistenaPolozka> &polozky,
                     std::vector<tObrazekPasu> &obrazky) const;
    QFont Font(const tPolozkaPasu &p) const;
    std::vector<tStranaSestavy> fStrany;
};

namespace FastreportUtil {
// Variables are plain texts: what the user typed prints as typed (O'Brien stays O'Brien).
void NastavPromennouText(tSestava &sestava, const QString &nazev, const QString &text);
void NastavPromennouAnoNe(tSestava &sestava, const QString &nazev, bool hodnota);
// The report tool's language for a code: "DE" German, "PL" Polish, "RO" Romanian, "HU"
// Hungarian, "EN"/"GB" English, "SK" Slovak, anything else Czech.
QString JazykSestav(const QString &kod);
// The report tool's own language, which its preview and dialogs speak. The program keeps
// one, set at start-up and whenever the report language setting changes.
struct tLokalizaceSestav {
    QString Jazyk = QStringLiteral("Czech");
};
tLokalizaceSestav &LokalizaceSestav();
// Sets the controller's language from a code (JazykSestav); nothing happens without one.
void NastavJazykSestav(tLokalizaceSestav *ovladac, const QString &kod);
// The shared controller set from the program settings' report language: "SK" for Slovak,
// else "CS".
void NastavJazykSestavPodleNastaveni();
// The preview's and dialogs' text in the shared controller's language: Slovak and English
// have their own, every other language reads Czech.
QString TextNastroje(const char *cesky, const char *slovensky, const char *anglicky);
// The preview's zoom: the requested zoom (scaled by the monitor's dpi when asked, from 50 dpi
// up), at most what fits the widest page on the work area, limited to 0.25..4. A failure to
// learn the screen leaves the fit at 1.
double SpocitejZvetseni(double sirkaStrankyMm, bool maObrazovku, int sirkaPracovniPlochy, int dpi,
                        int sirkaOsnovy, int sirkaPosuvniku, bool podleDpi, double zvetseni);
} // namespace FastreportUtil
