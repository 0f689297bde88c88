#pragma once
// Three small dialogs of the plan window's selection and text commands: the choice of
// element kinds (and layers) to select, the text search settings, and the text that the
// project attaches to every selected element. They collect the input only.
#include <QColor>
#include <QWidget>
#include <vector>

#include "core/SpolecneTypy.h"
#include "project/Vrstvy.h"
#include "core/ui/VzorForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class tProjekt;
class tViditelnostVrstev;

// The layer chooser: one ticked node per layer, in the order the layer list shows them
// (display order, sleeping layers last and greyed); a hidden or locked layer cannot be ticked.
// Without a visibility set the shown and locked columns toggle the project's layer at once.
// Typing in the list finds the first layer whose name holds the typed text.
class TfrVrstvyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrVrstvyFrame(QWidget *parent = nullptr);
    void Nastav(tProjekt *aProjekt, const tViditelnostVrstev *aViditelnost);
    // The numbers of the ticked layers, in layer order.
    std::vector<int16_t> DejVybraneVrstvy() const;
    void VybratVse();
    void ZrusitVyber();
    // The layer number of a node.
    int VrstvaUzlu(const QTreeWidgetItem *uzel) const;
    // The search typed so far; empty when none runs.
    QString Hledani() const { return fHledani; }
    void UkonciHledani();

    // Columns: the name, the highlight colour, shown and locked.
    enum : int { kSloupecNazev = 0, kSloupecZvyrazneni = 1, kSloupecZobrazit = 2, kSloupecZamknout = 3 };
    // Item data of the shown and locked cells: the name of the picture they show.
    static constexpr int kRoleObrazku = Qt::UserRole + 2;
    // The grey of a sleeping layer's name.
    static inline const QColor kSedaUspane{0x80, 0x80, 0x80};

    QTreeWidget *Strom;
    QWidget *pHledani;
    QLabel *eHledani;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool JeZobrazena(int vrstva) const;
    void ObnovUzel(QTreeWidgetItem *uzel, bool zaskrtnout);
    void KliknutiNaBunku(QTreeWidgetItem *uzel, int sloupec);
    void Hledej(const QString &text);
    tProjekt *fProjekt = nullptr;
    const tViditelnostVrstev *fViditelnost = nullptr;
    tVrstvySeznamSerazeny SeznamVrstev;
    QString fHledani;
    QTimer *fKonecHledani;
};

class TVyberKategoriiPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberKategoriiPrvkuForm(QWidget *parent = nullptr);
    void Nastav(tProjekt *aProjekt, bool aVybiratVrstvy, const tViditelnostVrstev *aViditelnost);
    // One line of the kind list with its code, selected when asked.
    void PridejDruh(const QString &text, int32_t kod, bool vybrany);

    std::vector<int32_t> VybraneKategorie() const { return fVybraneKategorie; }
    std::vector<int16_t> VybraneVrstvy() const { return fVybraneVrstvy; }

    QListWidget *eSeznam;
    QWidget *pVrstvy;
    TfrVrstvyFrame *frVrstvy;

    void setVisible(bool visible) override;

protected:
    void OKClick() override;

private:
    // Sorts the kinds and sizes and centres the dialog, before its window is shown.
    void Priprav();
    void ObnovOk();
    bool fVybiratVrstvy = false;
    std::vector<int32_t> fVybraneKategorie;
    std::vector<int16_t> fVybraneVrstvy;
};

class TNajitTextForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TNajitTextForm(QWidget *parent = nullptr);

    tNajitTextData vyb_Data;

    QLineEdit *eNajit;
    QCheckBox *eRozlisovatMalaAVelka, *eHledatText, *eHledatInventarizacniKody;
    QPushButton *aNajitDalsi;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void NajitDalsi();
};

class TTextKPrvkumForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTextKPrvkumForm(QWidget *parent = nullptr);

    QString vyb_Text;
    double vyb_VelikostPisma = 1;

    QLineEdit *eText, *eVelikostPisma;

protected:
    void OKClick() override;
};
