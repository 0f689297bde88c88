#pragma once
// The property dialogs of row plantings and group plantings: the tree dialog's pages with the
// planting's own kind, spacing and outline controls. The spacing edit and the plants-per-metre
// (or per square metre) list follow each other.
#include <functional>
#include <optional>

#include "dialogs/features/ui/RostlinaForm.h"

class QLabel;
class QRadioButton;

// What both planting dialogs are: the tree dialog with the outline and per-plant controls
// shown, the spacing with its plants-per-unit list, and the fields every planting has, merged
// over the selection and written on OK. A kind adds its own controls and fields and says how
// its spacing and its count per unit relate.
class TVysadbaForm : public TRostlinaForm {
    Q_OBJECT
public:
    QLineEdit *eSpon = nullptr;
    QComboBox *eSpon2 = nullptr;

protected:
    TVysadbaForm(const QString &titulek, int napoveda, int napovedaObecne, QWidget *parent);

    // How a kind's spacing in metres and its count per unit give each other; none where the
    // kind cannot tell (a value out of its range, no grid chosen): the other control then
    // keeps its text.
    struct tPrevodSponu {
        std::function<std::optional<double>(double spon)> PocetZeSponu;
        std::function<std::optional<double>(double pocet)> SponZPoctu;
    };
    // Creates the spacing edit and the count list, in this order for the tab order, and adds
    // their row to the general page; jednotka labels the count ("ks/m:").
    void PridejSpon(const QString &napovedaSponu, const QString &jednotka, const QStringList &pocty,
                    const QString &napovedaPoctu, tPrevodSponu prevod);
    // Puts the count that the typed spacing gives into the list (after the grid changed, too).
    void ZmenaSponu();

    // Fills the dialog from the selection of plantings of class T: slucVlastni(A, B, p) merges
    // the kind's own fields of each further element p, nastavVlastni(A, B) fills the kind's
    // own controls; sede are its own check boxes that may show "mixed".
    template <class T, class SlucVlastni, class NastavVlastni>
    void NastavVysadby(tVyber *av, SlucVlastni slucVlastni, NastavVlastni nastavVlastni,
                       const QList<QCheckBox *> &sede);
    // The OK: checks and reads the controls (the kind's own after the spacing, in nactiVlastni)
    // and writes every element of class T; zapisVlastni(p) writes the kind's own fields and
    // counts its plants again. otazkaMulc is the question asked about a mulch without radius.
    template <class T, class NactiVlastni, class ZapisVlastni>
    void ZapisVysadby(const QString &otazkaMulc, NactiVlastni nactiVlastni, ZapisVlastni zapisVlastni);

private:
    void ZmenaPoctu();
    tPrevodSponu fPrevod;
    bool fPrevadim = false;
    int16_t fSpon = 0;
};

class TRadovaVysadbaForm : public TVysadbaForm {
    Q_OBJECT
public:
    explicit TRadovaVysadbaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // After the taxon pick a shrub makes a free-growing hedge, a climber a climbing planting.
    void PoZobrazeniNovehoPrvku() override;

    QComboBox *eTypVysadby = nullptr;
    QLineEdit *eOmezSirka = nullptr;
    QLabel *lOmezSirka = nullptr;  // says why the width is off

protected:
    void OKClick() override;

private:
    // The width acts only for a clipped hedge: the field follows the kind chosen.
    void PovolOmezSirka();
};

class TSkupinaForm : public TVysadbaForm {
    Q_OBJECT
public:
    explicit TSkupinaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QRadioButton *eTroj1 = nullptr, *eTroj0 = nullptr;
    QCheckBox *ePokryv = nullptr;

protected:
    void OKClick() override;
};
