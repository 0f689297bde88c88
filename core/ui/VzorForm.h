#pragma once
// The program's dialog templates: a main panel above a bottom bar whose right part holds
// the OK and Storno buttons (TVzorBezPaneluOkForm), or only Storno (TVzorBezPaneluForm).
// Modal results follow the program's numbering: 1 OK, 2 Storno; Escape and closing the
// window count as Storno.
#include <QDialog>
#include <functional>

class QFrame;
class QKeyEvent;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace ModalniVysledek {
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
} // namespace ModalniVysledek

class TVzorBezPaneluForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzorBezPaneluForm(QWidget *parent = nullptr, bool sOk = false);

    // Escape and the window's close button end with Storno (2), not with Qt's 0.
    void reject() override;

    QWidget *pHlavni = nullptr;
    QFrame *pDolni = nullptr;
    QWidget *pPravyDolni = nullptr;
    QPushButton *btnOk = nullptr;  // nullptr without the OK button
    QPushButton *btnStorno = nullptr;

protected:
    // Runs when OK is pressed; the template ends with 1.
    virtual void OKClick();
    // The small dialogs' way with Enter: it moves the focus on to the next control, so that
    // typing the first value and Enter does not confirm the dialog before the rest is typed.
    // Enter on the dialog's own buttons (OK, Storno) presses them; a button of the content is
    // passed over like a field, so Enter through the fields ends on OK. Escape still cancels.
    void EnterNaDalsiPole() { fEnterNaDalsi = true; }
    void keyPressEvent(QKeyEvent *e) override;
    QVBoxLayout *fHlavniLayout = nullptr;
    QHBoxLayout *fDolniLayout = nullptr;

private:
    bool fEnterNaDalsi = false;
};

class TVzorBezPaneluOkForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TVzorBezPaneluOkForm(QWidget *parent = nullptr) : TVzorBezPaneluForm(parent, true) {}
};

namespace VzorForm {
// The main window the dialogs centre on: the active window or the first top-level main window.
QWidget *HlavniOkno();
// Centres the dialog on the main window (on the screen when there is none).
void VycentrujNaHlavnimOkne(QWidget *dialog);
} // namespace VzorForm

namespace VzorForm {
// Runs an event handler of a dialog the way the application's handler would: the program's
// error is shown in the warning box and written to the event log (the silent abort shows
// nothing) and the dialog goes on.
// Returns false when the handler raised.
bool SpustSOsetrenim(const std::function<void()> &akce);
} // namespace VzorForm
