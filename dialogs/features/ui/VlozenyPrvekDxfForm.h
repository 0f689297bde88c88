#pragma once
// The property dialogs of makers' catalogue items: the product picked by its code from the
// maker's catalogue, with a filter, its name, description, details, web page and preview, and
// whether the item is printed, shown in 3D and shows its safety zone.
#include <QString>

#include "dialogs/zaklad/ui/VecForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class tDxfHotoveObjekty;
class tDxfHotovyObjekt;

class TVlozenyPrvekDxfForm : public TVecForm {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxfForm(QWidget *parent = nullptr, tDxfHotoveObjekty *katalog = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    // Whether an address may be handed to the desktop to open: only a web page (http or https
    // with a host), never a local file, a program or a script.
    static bool JeWebovaAdresa(const QString &adresa);
    // Opens the product's web page in the browser when it is one; false when nothing opened.
    bool OtevriWeb();
    // The code a product list item stands for (its text may carry the product name after it).
    QString KodPolozky(int index) const;
    int NajdiKod(const QString &kod) const;

    QComboBox *eIdVyrobce, *eIdVyrobku, *eDopadovaPlocha;
    QCheckBox *eTisknoutVPudorysu, *eZobrazit3D;
    QLineEdit *eNazev, *eFiltr, *eFiltrNalezeno;
    QPlainTextEdit *ePopis, *eVlastnosti;
    QLabel *eWebVyrobce, *imgNahled, *Image1;
    QFrame *pNahled;
    QAction *aPredchoziVyrobek, *aDalsiVyrobek, *aZadatFiltr, *aInformaceOVyrobci;
    QTimer *tmObnovitSeznamVyrobku;
    const tDxfHotovyObjekt *NalezenyHotovyObjekt = nullptr;

    // The product's details, read from the catalogue after a change of maker or product.
    virtual void ObnovInformaceOVyrobku();
    // The product codes for the filter; the base dialog lists none.
    virtual void ObnovSeznamVyrobku();

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void ObnovAkce();
    // The maker's information form, shown modally; nothing for a maker the registry lacks.
    void UkazInformaceOVyrobci(const QString &idRegistru);

    tDxfHotoveObjekty *fKatalog;
    QString fWeb;
    bool fSledujeDpi = false;
};

// A maker's dialog: its product list filled from the catalogue.
class TVlozenyPrvekDxfVyrobceForm : public TVlozenyPrvekDxfForm {
    Q_OBJECT
public:
    TVlozenyPrvekDxfVyrobceForm(const QString &titulek, const QString &idVyrobce, const QString &idRegistru,
                                QWidget *parent = nullptr, tDxfHotoveObjekty *katalog = nullptr);
    void ObnovSeznamVyrobku() override;

private:
    QString fIdVyrobce;
};

class TVlozenyPrvekDxf_SaternusForm : public TVlozenyPrvekDxfVyrobceForm {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxf_SaternusForm(QWidget *parent = nullptr, tDxfHotoveObjekty *katalog = nullptr);
};

class TVlozenyPrvekDxf_HeroldForm : public TVlozenyPrvekDxfVyrobceForm {
    Q_OBJECT
public:
    explicit TVlozenyPrvekDxf_HeroldForm(QWidget *parent = nullptr, tDxfHotoveObjekty *katalog = nullptr);
};
