/*
 * Four of the five dialogs get their 3D controls from one shared base, while the slope hatching
 * dialog sits directly on the general object form. Each concrete dialog takes its selection
 * through Nastav and overrides OKClick for the confirmation. The widget pointers are public, so
 * code outside the classes can reach the fields directly.
 */
#pragma once
// The property dialogs of the drawn segment, circle, arc and curve and of the slope hatching.
#include "dialogs/zaklad/ui/VecForm.h"

// Only pointers to these classes appear below, so declarations are enough; a source file that uses
// their members needs the full headers.
class QCheckBox;
class QLineEdit;
class tBarva;
class TfrSrafovaniFrame;
class TfrZakonceniCary;

// What the four drawn kinds share: shown in 3D and the colour of their 3D line.
class TKresleniForm : public TVecForm {
    Q_OBJECT
public:
    explicit TKresleniForm(QWidget *parent = nullptr);

    // Both start as null, while the widget pointers of the derived dialogs have no initial value
    // and must be assigned before anything reads them.
    QCheckBox *eZobrazitVe3D = nullptr;
    tBarva *eBarva3D = nullptr;

protected:
    // Adds the 3D controls at the end of the dialog's form.
    void Pridej3D(class QFormLayout *f);
    // No parameter mentions T, so the caller has to name it, as in Nastav3D<T>(av); Zapis3D
    // deduces it from cil.
    template <class T> void Nastav3D(tVyber *av);
    template <class T> void Zapis3D(T &cil) const;
};

class TKresleniUseckaForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniUseckaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eZacatekVyska, *eKonecVyska, *eDelka, *eZnackaNaKonciVelikost;
    TfrZakonceniCary *frZnackaNaKonciCary1, *frZnackaNaKonciCary2;

protected:
    void OKClick() override;
};

class TKresleniKruzniceForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKruzniceForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eBase, *ePolomer;
    TfrSrafovaniFrame *frSrafovani;

protected:
    void OKClick() override;
};

class TKresleniKruhovyObloukForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKruhovyObloukForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eBase, *ePolomer, *ePocatecniUhelDeg, *eKoncovyUhelDeg;

protected:
    void OKClick() override;
};

class TKresleniKrivkaForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKrivkaForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eBase, *eZnackaNaKonciVelikost;
    QCheckBox *eUzavrit;
    TfrSrafovaniFrame *frSrafovani;
    TfrZakonceniCary *frZnackaNaKonciCary1, *frZnackaNaKonciCary2;

protected:
    void OKClick() override;
};

class TSrafovaniSvahuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TSrafovaniSvahuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eRozestupDlouhychSraf, *eDlouheSrafyProcent, *eDlouheSrafyMaxDelka, *eKratkeSrafyProcent,
        *eKratkeSrafyMaxDelka;
    QCheckBox *eZobrazitHorniKrivku, *eZobrazitDolniKrivku;

protected:
    void OKClick() override;
    // Qt sends a show event at every showing, so work done here has to bear repeating.
    void showEvent(QShowEvent *e) override;
};
