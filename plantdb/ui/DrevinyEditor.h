#pragma once
// "Vlastnosti rostliny": edits one record of the plant databank with the user's note of the
// plant. On confirmation the record is written into Dreviny.dat at once; the caller's record
// is replaced only after that write succeeded, and a wrong number leaves everything unwritten.
// Also the small "new item" dialog that asks what kind of record to add.
#include <QString>

#include "core/ui/VzorForm.h"
#include "plantdb/DrevinyDat.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TfrVlastniFotkaFrame;
class tDreviny;
class tVlastniUdajeORostlinach;

class TDreviny1Form : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    // Without a databank the program's one databank and notes are used.
    explicit TDreviny1Form(QWidget *parent = nullptr, tDreviny *db = nullptr,
                           tVlastniUdajeORostlinach *poznamky = nullptr);

    // Prepares the form for a record: the index written on save (the record count appends),
    // the index it was copied from (-1 for none) and whether it is a new record.
    void Nastav(tDrevina *ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi, bool aUpravujemeNovouRostlinu);
    // The record with the controls read into it; a wrong number raises with the focus on it.
    void NactiDo(tDrevina &r);
    // The record differs from the caller's (the note does not count).
    bool Zmeneno();
    // OK (0) and the two steps (-1, +1): saves when the record or the note changed.
    void Potvrd(int posun);
    void VratitZmeny();

    // -1 after "&Předchozí rostlina", +1 after "&Následující rostlina", else 0.
    int PosunVDatabance = 0;
    int PoradiVDatabance = 0;
    int PolozkaZkopirovanaZPoradi = -1;
    bool JeDrevina = true;

    QLineEdit *dLat, *dCes, *dAutor;
    QTabWidget *Stranky;
    QWidget *pgZakladni, *pgTrvZakladni, *pgPoznamky;
    QRadioButton *zJehlic, *zList, *zJina, *zStrom, *zKer, *zPop, *zSortiment[3];
    QCheckBox *zStalez;
    QLineEdit *zVyska, *zSirka, *zVek, *zPuvod, *zKveteOd, *zMalyDo;
    QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
    QComboBox *eTrvTyp, *eTrvStalezel;
    QLineEdit *eTrvVyskaOd, *eTrvVyskaDo, *eTrvKsMOd, *eTrvKsMDo, *eTrvPuvod;
    QCheckBox *eKvety[12];
    QPlainTextEdit *ePopis;
    TfrVlastniFotkaFrame *frVlastniFotka;
    QPushButton *bPredchozi, *bNasledujici, *bVratit, *b3DModel;

    // Storno, Escape and the title bar: asks before unsaved record changes are dropped.
    void reject() override;

protected:
    void OKClick() override;

private:
    void Napln();
    void Uloz(const tDrevina &r, const QString &popis);
    QString TextPoznamky() const;

    tDreviny *fDb;
    tVlastniUdajeORostlinach *fPoznamky;
    tDrevina *d = nullptr;
    tDrevina w{}, kopie{};
    QString KopiePopis;
    bool fUpravujemeNovouRostlinu = false;
    bool fNastaveno = false;
};

namespace TDrevinyVyberTypuPolozkyForm {
// "Nová položka": 0 copy of the current plant (only with a source name), 1 a woody plant,
// 2 a perennial; -1 when cancelled.
int Vyber(QWidget *rodic, const QString &zdroj);
} // namespace TDrevinyVyberTypuPolozkyForm
