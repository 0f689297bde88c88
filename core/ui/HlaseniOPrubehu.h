#pragma once
// The progress note of a long operation (a PDF export, a repair): a small framed window
// without title buttons, centred on the main window (on the screen when there is none shown),
// with its text and a picture. It refuses to be closed: only the code that showed it ends it.
// An operation that tells how far it got shows a bar below the text, one that can stop a
// "Storno" button (Esc presses it too); while the operation reports its progress the program's
// windows repaint, and the clicks, keys and closes meant for them are held off.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class THlaseniOPrubehuForm : public QWidget {
    Q_OBJECT
public:
    explicit THlaseniOPrubehuForm(QWidget *hlavni);
    ~THlaseniOPrubehuForm() override;
    // Shows a note with the text, painted at once; none when it cannot be made.
    static THlaseniOPrubehuForm *ZobrazHlaseniADejFormular(QWidget *hlavni, const QString &text);
    void NastavText(const QString &text);
    // The share done (0 to 1) on the bar, "Storno" shown when the operation can stop; answers
    // everything waiting in the event loop (repaints, timers, this note's button). True once
    // the user has pressed "Storno".
    bool NastavPostup(double podil, bool lzeZrusit);
    bool Zruseno() const { return fZruseno; }

    QLabel *eText = nullptr;
    QProgressBar *ePostup = nullptr;
    QPushButton *btnStorno = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool fZruseno = false;
    bool fFiltr = false;
    bool fKurzor = false;
};
