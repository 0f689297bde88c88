#pragma once
// The progress note of a long operation (a PDF export, a repair): a small framed window
// without title buttons, centred on the main window (on the screen when there is none shown),
// with its text and a picture. It refuses to be closed: only the code that showed it ends it.
#include <QWidget>

class QLabel;

class THlaseniOPrubehuForm : public QWidget {
    Q_OBJECT
public:
    explicit THlaseniOPrubehuForm(QWidget *hlavni);
    // Shows a note with the text, painted at once; none when it cannot be made.
    static THlaseniOPrubehuForm *ZobrazHlaseniADejFormular(QWidget *hlavni, const QString &text);
    void NastavText(const QString &text);

    QLabel *eText = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
};
