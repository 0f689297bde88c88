#pragma once
// The flowering overview window: which plants are processed, what is shown beside the name,
// the order, the colours of the table and of the flowering frame and the mark written into
// flowering months; a table with a twelve-month chart per plant, printed or written to a
// workbook. OK keeps the settings in the project, Storno leaves them; neither marks the
// project changed.
#include <QStyledItemDelegate>
#include <memory>

#include "core/Barva.h"
#include "core/ui/VzorForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableView;
class tBarva;
class tModelKveteni;
class tPrehledKveteni;
class tPrehledKveteniZaznam;
class tPrehledKveteni_Nastaveni;
class tProjekt;

class TPrehledKveteniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TPrehledKveteniForm(QWidget *parent = nullptr);
    ~TPrehledKveteniForm() override;

    // Copies the project's overview settings into the window's own and builds the overview.
    void Nastav(tProjekt *projekt);
    // Reads the controls and rebuilds the records.
    void Sestav();
    // Reads the controls and repaints only (what is shown, colours, the mark).
    void Prekresli();
    void aExcelExecute(const QString &soubor = QString());
    void aTiskExecute();

    const tPrehledKveteni_Nastaveni &Nastaveni() const { return *fNastaveni; }
    const tPrehledKveteni *Prehled() const { return fPrehled.get(); }
    bool ZobrazitZkratky() const { return fZobrazitZkratky; }

    // One chart cell: the twelve months of the record (the headings "1." to "12." without a
    // record), flowering months framed and filled with their colour, the mark in black or
    // white by the fill's brightness, the other months between table lines.
    static void KresliMesice(QPainter &p, const QRect &bunka, const tPrehledKveteniZaznam *z,
                             const tPrehledKveteni_Nastaveni &n, const QColor &pozadi);
    // Month m (1..12) of a cell.
    static QRect MesicVBunce(const QRect &bunka, int m);

    QRadioButton *eZpracovat[4] = {};  // values 0..3
    QCheckBox *eDreviny = nullptr, *eKvetiny = nullptr;
    QRadioButton *eRazeni[3] = {};     // values 0..2
    QCheckBox *eUvadetCislo = nullptr, *eUvadetVysku = nullptr, *eUvadetOkruhy = nullptr;
    tBarva *eBarvaTabulky = nullptr, *eBarvaOhraniceni = nullptr;
    QComboBox *eZnakKveteni = nullptr;
    QTableView *GrPrehledKveteni = nullptr;
    QAction *aTisk = nullptr, *aExcel = nullptr;
    QPushButton *btnTisk = nullptr, *btnExcel = nullptr;

protected:
    void OKClick() override;

private:
    void CtiOvladace();
    void NaplnOvladace();

    bool Programove = false;
    bool fZobrazitZkratky = false;
    std::unique_ptr<tPrehledKveteni_Nastaveni> fNastaveni;
    std::unique_ptr<tPrehledKveteni> fPrehled;
    tModelKveteni *fModel = nullptr;
    tProjekt *fProjekt = nullptr;
};

namespace PrehledKveteni {
// Opens the overview window of the project, modally (the project's command holds the hourglass).
void Zobraz(tProjekt *projekt);
}  // namespace PrehledKveteni
