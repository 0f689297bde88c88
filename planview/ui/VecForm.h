#pragma once
// The base of every element property dialog: the selection it edits, the window it was
// opened from, the new-element flags and parameters, the OK and Storno buttons, the count of
// edited elements in the caption, and the change notifications to the elements.
//
// Derived dialogs put their controls into Obsah, fill them in their Nastav (calling the
// base's first) and check and write in OKClick, which ends with done(mrOk). An error raised
// by OKClick is shown and the dialog stays open.
#include <QDialog>
#include <functional>
#include <memory>

#include "core/ui/VzorForm.h"

class QListWidget;
class QPushButton;
class QVBoxLayout;
class tObjektHT;
class tOkno;
class tVyber;
struct tDalsiParametryPrvku;

class TVecForm : public QDialog {
    Q_OBJECT
public:
    explicit TVecForm(QWidget *parent = nullptr);
    ~TVecForm() override;

    // Stores the selection, the window and the new-element flags and puts the count of
    // elements into the caption (" [3]"), removing the count of an earlier use.
    virtual void Nastav(tVyber *av, tOkno *aOkno, bool aNovy);
    virtual void NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry);

    // Every element of the selection hears that the dialog changed its properties.
    void Zmenil();
    // Every element of the selection hears that a change begins.
    void ZacinaMenit();

    // Escape and closing the window end with Storno (2).
    void reject() override;

    // Cuts the caption before its first "[" and trims the blanks.
    static QString OdstranPocetZTitulku(const QString &titulek);

    tVyber *v = nullptr;
    tOkno *Okno = nullptr;
    bool Novy = false;
    bool NovyAkce = false;
    tDalsiParametryPrvku *DalsiParametryPrvku = nullptr;

    QWidget *Obsah = nullptr;      // the derived dialog's controls
    QWidget *OKPanel = nullptr;    // the bottom bar
    QWidget *pOkStorno = nullptr;  // its right part with the buttons
    QPushButton *OK = nullptr;
    QPushButton *Storno = nullptr;

protected:
    // The OK handler of the derived dialog: check, write back, done(mrOk).
    virtual void OKClick() {}

    // Writes the dialog's values into every element of the selection, all or none: each
    // element is first copied into a fresh element of the dialog's class (novyPrvek); when
    // the write fails on any element, every element already written is restored from its
    // copy before the error travels on. The change notification reaches every element in
    // any case (Zmenil).
    void ZapisDoVsech(const std::function<std::unique_ptr<tObjektHT>()> &novyPrvek,
                      const std::function<void(tObjektHT *)> &zapis);
};

// Lets the user choose which kind of element of a mixed selection to edit.
class TVyberEditovanehoForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberEditovanehoForm(QWidget *parent = nullptr);

    // One line of the list: its text and the kind code it stands for.
    void PridejDruh(const QString &text, int32_t kod);

    QListWidget *Seznam = nullptr;
    // The kind code chosen on OK, -1 when no line was selected.
    int32_t VybranyDruh = -1;
    int HelpContext = 138;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;
};
