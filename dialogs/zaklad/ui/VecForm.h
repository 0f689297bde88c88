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

class QPushButton;
class QVBoxLayout;
class tObjektHT;
class tOkno;
class tProjekt;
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

    // The project the dialog works in: the window's, else the selection's, else the first
    // edited element's.
    tProjekt *ProjektDialogu() const;

    tVyber *v = nullptr;
    tOkno *Okno = nullptr;
    bool Novy = false;
    bool NovyAkce = false;
    tDalsiParametryPrvku *DalsiParametryPrvku = nullptr;

    // The first control in the Tab order above the OK bar that the user can reach with Tab, no
    // page tab and no button (nullptr: none).
    QWidget *PrvniOvladac() const;
    // The control that takes the focus first: the first of them that takes a typed value,
    // else the first that is not a read-only field (nullptr: none).
    QWidget *PrvniPole() const;

    QWidget *Obsah = nullptr;      // the derived dialog's controls
    QWidget *OKPanel = nullptr;    // the bottom bar
    QWidget *pOkStorno = nullptr;  // its right part with the buttons
    QPushButton *OK = nullptr;
    QPushButton *Storno = nullptr;

protected:
    // The OK handler of the derived dialog: check, write back, done(mrOk).
    virtual void OKClick() {}

    // At its first showing the dialog puts OK and Storno at the end of the Tab order and,
    // unless the derived dialog chose a field itself, gives the focus to its first field,
    // its text selected, so that what the user types goes there.
    void showEvent(QShowEvent *event) override;

    // For the derived dialog's constructor: the caption, the help topic, and a layout of class
    // L (a box or form layout) over Obsah, flush with its edges, for the dialog's controls.
    template <class L> L *ZalozObsah(const QString &titulek, int napoveda) {
        setWindowTitle(titulek);
        setProperty("HelpContext", napoveda);
        auto *l = new L(Obsah);
        l->setContentsMargins(0, 0, 0, 0);
        return l;
    }

    // Writes the dialog's values into every element of the selection, all or none: each
    // element is first copied into a fresh element of the dialog's class (novyPrvek); when
    // the write fails on any element, every element already written is restored from its
    // copy before the error travels on. The change notification reaches every element in
    // any case (Zmenil).
    void ZapisDoVsech(const std::function<std::unique_ptr<tObjektHT>()> &novyPrvek,
                      const std::function<void(tObjektHT *)> &zapis);

private:
    bool fUkazan = false;
};
