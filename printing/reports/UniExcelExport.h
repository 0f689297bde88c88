#pragma once
// A table written as an .xlsx workbook (libxlsxwriter in place of spreadsheet automation): a
// header row, data rows, per-column text formatting, cell and row colours, cell borders and
// column widths. The cells are collected first and the workbook is written when the export
// finishes, so cells may be coloured and framed after they were written. With a file name the
// workbook replaces that file safely; without one it goes to the temporary folder under a
// name of its own and is opened in the desktop's spreadsheet program (or, without one, the
// user is told where it is and may save it elsewhere).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Barva.h"

// One value per cell: a string, an integer, a floating-point number, a formula with its
// result (tExcelExport::tVzorec) or empty (invalid).
using tRadekBunek = std::vector<QVariant>;

class tExcelExport {
public:
    static constexpr int kMaxSloupcu = 16384;   // XFD
    static constexpr int kMaxRadku = 1048576;

    // Excel's border weights and alignments, as the callers pass them.
    static constexpr int kTenka = 2;
    static constexpr int kStredni = -4138;
    static constexpr int kNaStred = -4108;
    static constexpr int kVpravo = -4152;

    // A formula ("=D2+E2") stored with the value it gives: a viewer or a script that reads the
    // stored values, not recalculating, shows that value. The spreadsheet still recalculates.
    struct tVzorec {
        QString vzorec;
        double vysledek = 0;
    };

    tExcelExport(const QString &soubor, int32_t pocetPoli, const QString &typyPoli, const tRadekBunek &zahlavi);
    ~tExcelExport();
    tExcelExport(const tExcelExport &) = delete;
    tExcelExport &operator=(const tExcelExport &) = delete;

    // Starts the table and writes the header (yellow) unless it is the single value 1.
    void Pripoj();
    // Writes the row at the current row (with the background when nastavitBarvu: an Excel
    // colour value, red in the low byte) and moves to the next row.
    void ZapisRadek(tRadekBunek bunky, bool nastavitBarvu = false, uint32_t barva = 0);
    void DalsiRadek() { ++fAktY; }
    void RadekTucne();
    // One cell (column and row from 1; a negative row is the current one); a colour other than
    // 0 becomes its background.
    void ZapisBunku(int32_t xx, int32_t yy, const QVariant &hodnota, TAlphaColor barvaBunky = 0);
    void OhranicBunku(int32_t xx, int32_t yy, TAlphaColor barvaRamecku, bool nahore, bool dole, bool vlevo,
                      bool vpravo, int32_t tloustka);
    // A picture with its top-left corner in the cell (a negative row is the current one),
    // shown sirkaPx x vyskaPx screen pixels large; it is stored as PNG.
    void VlozObrazek(int32_t xx, int32_t yy, const QImage &obrazek, double sirkaPx, double vyskaPx);
    // A printed page of the sheet begins at this row (from 2; row 1 always begins one).
    void ZlomStranyPred(int32_t yy);
    // A row at least this high, in points (a row holding a picture grows to show it).
    void NastavVyskuRadku(int32_t yy, double body);
    void AutoSirkySloupcu(int32_t od, int32_t doSloupce);
    void NastavSirkuSloupcu(int32_t od, int32_t doSloupce, double sirka);
    void NastavZarovnaniSloupcu(int32_t od, int32_t doSloupce, int32_t zarovnani);
    double DejSirkuSloupce(int32_t sloupec) const;
    double DejMaxSirkuSloupce(int32_t od, int32_t doSloupce) const;
    // The A1 name of a cell; columns outside 1..16384 raise the program's error.
    QString GetCellName(int32_t xx, int32_t yy, bool abs) const;
    static QString NazevSloupce(int32_t xx);
    // Writes the workbook (or opens it) and ends the export; a second call does nothing.
    void Odpoj();

    int32_t AktY() const { return fAktY; }
    const QString &TypyPoli() const { return fTypyPoli; }
    // The file the last workbook without a name went to.
    const QString &DocasnySoubor() const { return fDocasnySoubor; }

    bool fPriZavreniAutoSirkySloupcu = true;
    // The file of the project the table comes from: a copy of a workbook no program opened is
    // proposed beside the project under its name (without one, among the documents).
    QString SouborProjektu;

    // Opens a workbook written without a file name, true when a program took it; tests
    // install their own. When none did, the user learns where the workbook lies and may save
    // it elsewhere.
    using tOtevirac = std::function<bool(const QString &soubor)>;
    static tOtevirac NastavOtevirac(tOtevirac otevirac);

private:
    struct tOkraj {
        uint32_t barva = 0;  // RGB
        int32_t tloustka = 0;
        bool zapnuto = false;
    };
    struct tBunka {
        QVariant hodnota;
        bool maBarvu = false;
        uint32_t barva = 0;  // RGB
        bool tucne = false;
        // Left, right, top, bottom; kept apart, as few cells have borders and every cell is held.
        std::unique_ptr<std::array<tOkraj, 4>> okraje;
    };
    struct tRadek {
        std::vector<tBunka> bunky;
        bool tucne = false;
        double vyska = 0;  // points, 0 = the default
    };
    struct tObrazek {
        int32_t xx, yy;
        QByteArray png;
        double meritkoX, meritkoY;
    };
    tBunka &Bunka(int32_t xx, int32_t yy);
    void Zapis(const QString &cil);
    int32_t Radek(int32_t yy) const { return yy < 0 ? fAktY : yy; }
    void KontrolujSloupec(int32_t xx) const;
    void KontrolujRadek(int32_t yy) const;

    QString fSoubor;
    int32_t fPocetPoli = 0;
    QString fTypyPoli;
    tRadekBunek fZahlavi;
    int32_t fAktY = 1;
    bool fPripojeno = false;
    bool fBezZahlavi = false;  // the table has no header row to freeze and repeat on every page
    std::vector<tRadek> fRadky;                 // index 0 is row 1
    std::vector<double> fSirky;                 // set widths (0 = default), index 0 is column 1
    std::vector<int32_t> fZarovnani;            // 0 = general
    std::vector<std::pair<int32_t, int32_t>> fAutoSirky;
    QString fDocasnySoubor;
    std::vector<tObrazek> fObrazky;
    std::vector<int32_t> fZlomyStran;  // rows that begin a page, ascending
};

Q_DECLARE_METATYPE(tExcelExport::tVzorec)
